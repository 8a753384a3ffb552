// A dialog form as the game's dialogs are: a fixed dialog frame that keeps its place between
// showings.
#pragma once

#include <QDialog>
#include <QRgb>

#include "forms/frameplace.h"

namespace kova {

class TDialogForm : public QDialog {
 public:
  // A client area of the given size and colour, in the System font, opening first at first_place.
  TDialogForm(const QSize& client, QRgb background, TFramePlace::TPlaceFn first_place);

  // The outer frame's place and width.
  int Left() const;
  int Top() const;
  int Width() const;
  void SetLeft(int left);
  void SetTop(int top);
  // Pulls the place set last back inside the screen's available area where it would put some of
  // the dialog outside: a modal window the player cannot reach is a stuck game.
  void KeepOnScreen();

 protected:
  // Escape closes nothing: these dialogs have no cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TFramePlace place_;
};

}  // namespace kova

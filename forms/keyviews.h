// What keyboard play shows over the board: the cursor frame, and the solved picture while peeking.
#pragma once

#include <QImage>
#include <QWidget>

#include "forms/windowtexts.h"
#include "platform/zoomedwidget.h"

namespace kova {

// A frame around one cell, light and dark rings so it shows on any picture. The pointer passes
// through it to the board.
class TKeyCursor : public TZoomedWidget {
  Q_OBJECT
 public:
  explicit TKeyCursor(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture over the whole board; the pointer finds nothing under it.
class TPeekView : public TZoomedWidget {
  Q_OBJECT
 public:
  explicit TPeekView(QWidget* parent);
  // Shows this picture from the client origin, one pixel for one at 1×.
  void ShowPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Its name in the language now in use.
  void changeEvent(QEvent* event) override;

 private:
  QImage picture_;
  TWindowTexts texts_;
};

}  // namespace kova

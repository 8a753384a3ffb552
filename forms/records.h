// The records window: the figures of the game in play and the records of its puzzle, beside the
// game, updated as the player moves.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "forms/frameplace.h"
#include "forms/windowtexts.h"

class QFormLayout;

namespace kova {

class TfrmRecords : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmRecords(QWidget* game);
  ~TfrmRecords() override;
  TfrmRecords(const TfrmRecords&) = delete;
  TfrmRecords& operator=(const TfrmRecords&) = delete;

  QLabel* lblMoves = nullptr;
  QLabel* lblTime = nullptr;
  QLabel* lblHints = nullptr;
  QLabel* lblSolved = nullptr;
  QLabel* lblFewest = nullptr;
  QLabel* lblShortest = nullptr;
  QPushButton* btnClose = nullptr;

  // Opens beside the game with the keyboard, or closes when open.
  void Toggle();
  // The figures as they stand now.
  void Refresh();

 protected:
  // Esc and the records key of play close it.
  void keyPressEvent(QKeyEvent* event) override;
  // The figures tick only while they show.
  void showEvent(QShowEvent* event) override;
  // Closed with the keyboard, it gives the keyboard back to the game.
  void hideEvent(QHideEvent* event) override;
  // Its texts and figures in the language now in use.
  void changeEvent(QEvent* event) override;

 private:
  // A caption and its figure, wide enough for the widest figure.
  QLabel* AddRow(QFormLayout& form, msg::TTextId caption);
  // Right of the game's frame when the screen has room there, else left of it, else over its
  // corner; always on the screen.
  void PlaceBesideGame();

  QWidget* game_;
  TFramePlace place_;
  TWindowTexts texts_;
  // The time played goes on between moves.
  QTimer ticks_;
};

// "m:ss", or "h:mm:ss" from an hour on.
QString PlayedTimeText(qint64 ms);

}  // namespace kova

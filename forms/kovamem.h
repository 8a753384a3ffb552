// The message dialog that shows a puzzle's start and finish texts.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "forms/dialogform.h"
#include "play/eventsrunner.h"

namespace kova {

class TdlgMemo : public TDialogForm {
  Q_OBJECT
 public:
  TdlgMemo();

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;

  // Ends the modal wait with the cancel result.
  void Button1Click();
};

// The message dialog of the running game, made hidden at start.
extern TdlgMemo* dlgMemo;

// The last step of every successful load.
void RunStartEvents();
// In place of the start events when a game is continued: only the finish sound is made ready.
void ReadyFinishEvents();
// Runs each time a change leaves the board solved.
void RunFinishEvents();
// After the sound switch: off stops what plays and forgets the finish sound; on makes the loaded
// puzzle's finish sound ready again. With sound off no sound is opened.
void SoundSwitched();

}  // namespace kova

// The message dialog that shows a puzzle's start and finish texts.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "forms/dialogform.h"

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

// The finish sound of the loaded puzzle is open in the player.
extern bool end_wav_ready;
// "No sound output device" has been reported in this run; later sounds are skipped without it.
extern bool no_sound_device_reported;
// The folder of the loaded data file, against which event names are resolved.
extern std::filesystem::path EventFolder;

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

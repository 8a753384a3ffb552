// Our stand-in for the help engine: the game's own help, shown in a window of its own.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

namespace kova {

// The help engine's command for a help file's contents page.
inline constexpr uint16_t HELP_CONTENTS = 3;
// The one help file this engine knows.
inline constexpr char kGameHelpFile[] = "KOVAEH.HLP";

// The part of the application object that deals with help.
struct TApplication {
  std::string HelpFile;
  // The program's main window: help is shown for it and goes with it, modal windows block it.
  QPointer<QWidget> MainForm;

  // Shows what command asks of HelpFile. False, with nothing shown, when it cannot be shown.
  bool HelpCommand(uint16_t command, intptr_t data);
};

extern TApplication Application;

// The help window, made on first use and raised when shown again; null before that.
QWidget* HelpWindow();

}  // namespace kova

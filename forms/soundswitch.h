// Sound on or off, remembered in a settings file of the game's own beside KOVAE.INI.
#pragma once

#include <filesystem>

namespace kova {

// kova100.conf in the windows directory; KOVAE.INI keeps only its own four keys.
std::filesystem::path OwnSettingsFile();
// Reads the switch at start; sound is on unless the file says off. A run of telling begins.
void ReadSoundSwitch();
bool SoundOn();
// Flips the switch and remembers it. A file that cannot be written leaves the switch for this run,
// and the player is told so, the first time in a run.
void SwitchSound();

}  // namespace kova

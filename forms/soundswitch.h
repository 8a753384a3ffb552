// Sound on or off, remembered in a settings file of the game's own beside KOVAE.INI.
#pragma once

#include <filesystem>

namespace kova {

// kova100.conf in the windows directory; KOVAE.INI keeps only its own four keys.
std::filesystem::path OwnSettingsFile();
// Reads the switch at start; sound is on unless the file says off.
void ReadSoundSwitch();
bool SoundOn();
// Flips the switch and remembers it; a file that cannot be written leaves the switch for this run.
void SwitchSound();

}  // namespace kova

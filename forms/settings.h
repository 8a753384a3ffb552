// The settings kept between runs in KOVAE.INI: the window's place and the last folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kova {

// The place of a first start, and of a stored place that is not a number.
inline constexpr int16_t kFirstStartLoc = 20;

struct TSettings {
  std::filesystem::path WindowsDir;
  std::filesystem::path FileName;
  // The main window's outer frame corner, as read at start.
  int16_t Locx = kFirstStartLoc;
  int16_t Locy = kFirstStartLoc;
  // Host paths in UTF-8. BmpDir is only carried from start to exit; the open dialog starts in
  // KoDir.
  std::string BmpDir;
  std::string KoDir;
};

// The settings of the running game.
extern TSettings Settings;

// Fills Settings from the file in the windows directory, or writes the first-start values there
// when the file is missing. Keys the file lacks, and places that are no 16-bit number, take their
// first-start values.
void ReadSettings();
// Writes the four keys, the place being the main window's outer frame corner.
void WriteSettings(int left, int top);

}  // namespace kova

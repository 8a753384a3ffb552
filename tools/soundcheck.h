// Whether the game will be able to play a sound file.
#pragma once

#include <filesystem>

namespace kova {

// Raises EMakeFileError with the decoder's reason when the game's decoder cannot open the file.
void CheckSoundDecodes(const std::filesystem::path& source);

}  // namespace kova

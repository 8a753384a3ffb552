// The puzzle sets bundled with the game.
#pragma once

#include <filesystem>

namespace kova {

// Writes every sample set, its sounds and its texts into `output`, made when missing; the
// texts' UTF-8 sources lie in `texts`. The same sets come out on every build. Raises
// EMakeFileError.
void MakeSampleSets(const std::filesystem::path& output, const std::filesystem::path& texts);

}  // namespace kova

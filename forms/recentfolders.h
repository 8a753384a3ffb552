// The folders puzzles were opened from, newest first, kept in the game's own settings file.
#pragma once

#include <filesystem>
#include <vector>

namespace kova {

inline constexpr int kMaxRecentFolders = 20;

// The folders kept, newest first; one that is no folder any more is left out without a word.
std::vector<std::filesystem::path> RecentFolders();
// Puts the folder first, once, keeping at most kMaxRecentFolders; a file that cannot be written
// leaves the list as it was.
void RememberFolder(const std::filesystem::path& folder);

}  // namespace kova

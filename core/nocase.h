// Names that differ only in case, as Windows file systems ignore case: the one folding the game
// and the maker both look files up by.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kova {

// One name to Windows: Unicode case folding when both are UTF-8, else ASCII letters only,
// stepping over CP932 double-byte characters. Names are the host's raw bytes.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Every entry of the folder whose name matches, in the order of their names.
std::vector<std::filesystem::path> EntriesIgnoringCase(const std::filesystem::path& folder,
                                                       std::string_view name);

// The first of them by name when several match.
std::optional<std::filesystem::path> EntryIgnoringCase(const std::filesystem::path& folder,
                                                       std::string_view name);

// The path itself when it exists, else the entry beside it whose name differs only in case,
// else the path.
std::filesystem::path ExistingIgnoringCase(const std::filesystem::path& path);

}  // namespace kova

// Finding a file whose name differs only in case, as Windows file systems ignore case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kova {

// One name to Windows: Unicode case folding when both are UTF-8, else ASCII letters only,
// stepping over CP932 double-byte characters. Names are the host's raw bytes.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

// The entry of the folder whose name matches, the first by name when several do.
std::optional<std::filesystem::path> EntryIgnoringCase(const std::filesystem::path& folder,
                                                       const std::string& name);

// The path itself when it exists, else the entry beside it whose name differs only in case,
// else the path.
std::filesystem::path ExistingIgnoringCase(const std::filesystem::path& path);

}  // namespace kova

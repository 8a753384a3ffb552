// Whether a name denotes an ordinary file.
#pragma once

#include <filesystem>

namespace kova {

// True only for a regular file, after following links; directories, devices and dangling links are
// missing.
bool FileExists(const std::filesystem::path& name);

}  // namespace kova

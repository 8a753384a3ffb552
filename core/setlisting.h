// The puzzle sets a folder holds, by their data files, as a shelf lists them.
#pragma once

#include <filesystem>
#include <vector>

namespace kova {

// The data files of the folder (the extension in any case) that are regular files after their
// links, in the order of their names. A pipe, a device, a folder, a dangling link or a link loop
// is left out without being opened; a folder that cannot be read lists nothing.
std::vector<std::filesystem::path> DataFilesIn(const std::filesystem::path& folder);

}  // namespace kova

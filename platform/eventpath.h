// Where an event name from a puzzle's event file lies on this host.
#pragma once

#include <filesystem>
#include <string>

namespace kova {

// The host path for a CP932 event name in Windows form, given the folder of the loaded data file.
// A relative name lies in that folder. When the exact path is missing, each of the name's
// components may match an entry that differs only in case, as on Windows. A name with a drive,
// or one that is missing from its root, falls back to its last component in the folder. An empty
// name gives an empty path; a name found nowhere gives its exact path, which does not exist.
std::filesystem::path ResolveEventName(const std::string& cp932_name,
                                       const std::filesystem::path& puzzle_folder);

}  // namespace kova

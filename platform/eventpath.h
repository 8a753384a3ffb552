// Where an event name from a puzzle's event file lies on this host.
#pragma once

#include <filesystem>
#include <string>

namespace kova {

// The host path for a CP932 event name in Windows form, given the folder of the loaded data file.
// A relative name lies in that folder. When the exact path is missing, each of the name's
// components may match an entry that differs only in case, as on Windows, or one whose raw name
// is the component's CP932 bytes. A name with a drive, from the root or with a ".." stands for
// its last component in the folder: nothing outside the folder is ever looked at. An empty name
// gives an empty path; a name found nowhere gives its path in the folder, which does not exist.
std::filesystem::path ResolveEventName(const std::string& cp932_name,
                                       const std::filesystem::path& puzzle_folder);

}  // namespace kova

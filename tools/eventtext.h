// Turns a UTF-8 event text into the CP932 text the game's message dialog shows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kova {

// Drops a leading byte-order mark and converts the rest; line ends stay as they are.
// Raises EMakeFileError naming `source` and the line when a line is not UTF-8 or holds a
// character CP932 cannot write, and then where the game's message dialog would not show the
// converted text whole.
std::string EventTextToCp932(std::string_view utf8, const std::filesystem::path& source);

// A file's bare name as the event file names it: CP932, and nothing the game would read as a
// folder, a drive, an absent event or a line end. Raises EMakeFileError.
std::string EventFileName(const std::filesystem::path& source);

}  // namespace kova

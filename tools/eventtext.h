// Turns a UTF-8 event text into the CP932 text the game's message dialog shows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kova {

// The dialog keeps only the first 255 bytes of a line, so longer lines are refused.
inline constexpr std::size_t kMaxShownLineBytes = 255;

// Drops a leading byte-order mark and converts the rest; line ends stay as they are.
// Raises EMakeFileError naming `source` and the line when a line is not UTF-8, holds a
// character CP932 cannot write, or is too long once converted.
std::string EventTextToCp932(std::string_view utf8, const std::filesystem::path& source);

// A file's bare name as the event file names it: CP932, and nothing the game would read as a
// folder, a drive, an absent event or a line end. Raises EMakeFileError.
std::string EventFileName(const std::filesystem::path& source);

}  // namespace kova

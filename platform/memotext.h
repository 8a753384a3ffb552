// Loads a text file into lines as the message dialog's memo does, in bounded memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/memolines.h"

namespace kova {

// Lines end at CR, LF or CR LF; a Ctrl-Z or a NUL byte ends the text; each line keeps its first
// 255 bytes (CP932, unchanged). EFOpenError when the file cannot be opened or read, EReadError
// when 4096 bytes pass without a line feed.
std::vector<std::string> LoadMemoLines(const std::filesystem::path& name);

// The lines as UTF-8 for the screen, with "\n" between them.
std::string MemoDisplayText(const std::vector<std::string>& cp932_lines);

}  // namespace kova

// The two text files of a puzzle set: the data file and the event file.
#pragma once

#include <filesystem>
#include <string>

#include "core/board.h"
#include "core/eventnames.h"

namespace kova {

// N, S, then each cell's part number and turn code, one decimal number a line, CR LF after each.
// Raises std::invalid_argument when parts_total is negative or above the board's entries.
std::string DataFileText(const TBoard& board);

// The four names (CP932) in order, an empty one as "*", CR LF after each.
std::string EventFileText(const TEventNames& names);

// Both raise EMakeFileError when the file cannot be written.
void WriteDataFile(const TBoard& board, const std::filesystem::path& path);
void WriteEventFile(const TEventNames& names, const std::filesystem::path& path);

}  // namespace kova

// The readers and writers of a puzzle set's data file (.kod) and event file (.koi).
#pragma once

#include <filesystem>
#include <string>

#include "core/board.h"
#include "core/eventnames.h"
#include "core/textlines.h"

namespace kova {

// Fills parts_num, parts_total, parts_step and entries 1 to parts_total of both arrays, each as
// soon as its line is read, so a failure keeps what came before it. A board that cannot be
// played is refused after its second line with EBoardRefused; a bad line raises EConvertError,
// a file that cannot be opened or read EInOutError. Whoever sees its bytes sees the whole file.
void ReadDataFile(const std::filesystem::path& path, TBoard& board, TBytesSeen seen = {});

// Fills the four names from the first four lines; a line starting with "*" means no event.
// Raises EInOutError; names read before a failure stay.
void ReadEventFile(const std::filesystem::path& path, TEventNames& names);

// N, S, then each cell's part number and turn code, one decimal number a line, CR LF after each.
// Raises std::invalid_argument when parts_total is negative or above the board's entries.
std::string DataFileText(const TBoard& board);

// The four names (CP932) in order, an empty one as "*", CR LF after each.
std::string EventFileText(const TEventNames& names);

// Each replaces the file whole or leaves it as it was; raises EFolderWriteError.
void WriteDataFile(const TBoard& board, const std::filesystem::path& path);
void WriteEventFile(const TEventNames& names, const std::filesystem::path& path);

}  // namespace kova

// The readers of a puzzle set's data file (.kod) and event file (.koi).
#pragma once

#include <filesystem>

#include "core/board.h"
#include "core/eventnames.h"

namespace kova {

// Fills parts_num, parts_total, parts_step and entries 1 to parts_total of both arrays, each as
// soon as its line is read, so a failure keeps what came before it. A board that cannot be
// played is refused after its second line with EBoardRefused; a bad line raises EConvertError,
// a file that cannot be opened or read EInOutError.
void ReadDataFile(const std::filesystem::path& path, TBoard& board);

// Fills the four names from the first four lines; a line starting with "*" means no event.
// Raises EInOutError; names read before a failure stay.
void ReadEventFile(const std::filesystem::path& path, TEventNames& names);

}  // namespace kova

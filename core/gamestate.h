// The game in progress as the state file holds it: which puzzle, and every cell as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"

namespace kova {

// One cell as the state file keeps it.
struct TKeptCell {
  std::int16_t part_no = 0;
  std::int16_t part_dir = 0;
  bool operator==(const TKeptCell&) const = default;
};

struct TGameState {
  // The data file's path as the host names it, any bytes.
  std::string data_file;
  // A digest of the puzzle set's bytes, so a set changed since is noticed.
  std::string files_digest;
  std::int16_t parts_num = 0;
  std::int16_t parts_step = 0;
  // Cells 1 to parts_num × parts_num, in order.
  std::vector<TKeptCell> cells;
  bool operator==(const TGameState&) const = default;
};

// The state file's bytes: a text of a few lines ending in a checksum of everything before it.
std::string FormatGameState(const TGameState& state);
// The body of a state file, its checksum line added: what FormatGameState ends with.
std::string SealGameState(std::string_view body);
// The state the bytes hold, or nothing when they are damaged in any way. What it gives is what
// FormatGameState writes for exactly these bytes, and a board a load accepts.
std::optional<TGameState> ParseGameState(std::string_view bytes);
// Whether the state's cells are of this board: a set loaded for it must have its size.
bool StateFitsBoard(const TGameState& state, const TBoard& board);

}  // namespace kova

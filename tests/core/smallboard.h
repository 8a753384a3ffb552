// A 2 x 2 board written out cell by cell, for the headless tests of moves and their history.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/board.h"

namespace kova {

// A 2 x 2 board; parts and codes as each case gives them.
inline TBoard BoardOf(std::array<int16_t, 4> parts, std::array<int16_t, 4> codes) {
  TBoard board;
  board.parts_num = 2;
  board.parts_step = 8;
  board.parts_total = 4;
  for (int k = 1; k <= 4; ++k) {
    board.part_no[k] = parts[k - 1];
    board.part_dir[k] = codes[k - 1];
  }
  return board;
}

// "part/code " for each cell, so a failure shows the whole board.
inline std::string Cells(const TBoard& board) {
  std::string text;
  for (int k = 1; k <= 4; ++k) {
    text += std::to_string(board.part_no[k]) + "/" + std::to_string(board.part_dir[k]) + " ";
  }
  return text;
}

}  // namespace kova

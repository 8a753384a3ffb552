// The one puzzle being played: its size, which part lies where, and the four rules of play.
#pragma once

#include <array>
#include <cstdint>

namespace kova {

// Room for every cell of the largest board (10 x 10) plus one spare; index 0 is never used.
inline constexpr int kBoardEntries = 101;
// The side of the board surface in pixels: every playable board fits on it.
inline constexpr int kBoardSurfaceSize = 1010;

struct TBoard {
  int16_t parts_num = 6;
  int16_t parts_step = 48;
  int16_t parts_total = 36;
  std::array<int16_t, kBoardEntries + 1> part_no{};
  std::array<int16_t, kBoardEntries + 1> part_dir{};
  int16_t cur_cell = 1;
  int16_t drag_from = 0;
  bool drag_on = false;
  int16_t load_count = 0;

  int16_t CellAt(int16_t x, int16_t y) const;
  void SwapCells(int16_t a, int16_t b);
  void TurnCell(int16_t c);
  bool IsSolved() const;
};

// The board of the running game.
extern TBoard Board;

}  // namespace kova

// The one puzzle being played: its size, which part lies where, and the four rules of play.
#pragma once

#include <array>
#include <cstdint>

namespace kova {

// Room for every cell of the largest board (10 x 10) plus one spare; index 0 is never used.
inline constexpr int kBoardEntries = 101;
// The side of the board surface in pixels: every playable board fits on it.
inline constexpr int kBoardSurfaceSize = 1010;

// A cell's square on the board: its top-left pixel and its side.
struct TCellSquare {
  int left = 0;
  int top = 0;
  int side = 0;
};

// Where cell (or part home) k lies on a board of parts_num parts a side, parts_step pixels each.
constexpr TCellSquare CellSquareOf(int k, int parts_num, int parts_step) {
  return {(k - 1) % parts_num * parts_step, (k - 1) / parts_num * parts_step, parts_step};
}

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
  TCellSquare CellSquare(int16_t c) const { return CellSquareOf(c, parts_num, parts_step); }
  void SwapCells(int16_t a, int16_t b);
  void TurnCell(int16_t c);
  bool IsSolved() const;
};

// The board of the running game.
extern TBoard Board;

}  // namespace kova

// The four rules of play, in the board's own 16-bit arithmetic.
#include "core/board.h"

namespace kova {

TBoard Board;

namespace {

int16_t Clamp(int16_t value, int16_t upper, int16_t lower) {
  // The upper bound first: with a board of no size the lower bound must win.
  if (value > upper) value = upper;
  if (value < lower) value = lower;
  return value;
}

}  // namespace

int16_t TBoard::CellAt(int16_t x, int16_t y) const {
  // C++ division truncates toward zero, as the board's division must.
  const auto column = Clamp(static_cast<int16_t>(x / parts_step + 1), parts_num, 1);
  const auto row =
      Clamp(static_cast<int16_t>(y / parts_step), static_cast<int16_t>(parts_num - 1), 0);
  return static_cast<int16_t>(row * parts_num + column);
}

void TBoard::SwapCells(int16_t a, int16_t b) {
  std::swap(part_no[a], part_no[b]);
  std::swap(part_dir[a], part_dir[b]);
}

void TBoard::TurnCell(int16_t c) {
  part_dir[c] = static_cast<int16_t>(part_dir[c] + 1);
  if (part_dir[c] > 4) part_dir[c] = 1;
}

bool TBoard::IsSolved() const {
  if (parts_total <= 0) return true;
  for (int k = 1; k <= parts_total; ++k) {
    if (part_no[k] != k || part_dir[k] > 1) return false;
  }
  return true;
}

}  // namespace kova

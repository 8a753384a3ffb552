// The four rules of play on small boards.
#include "core/board.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

// Sets the sizes alone, leaving the cells at their defaults. The product is an int, hence the cast
// back.
TBoard BoardOf(int16_t n, int16_t s) {
  TBoard board;
  board.parts_num = n;
  board.parts_step = s;
  board.parts_total = static_cast<int16_t>(n * n);
  return board;
}

TEST(CellAt, MapsPositionsOfASixBySixBoard) {
  const TBoard board = BoardOf(6, 48);
  struct Case {
    int16_t x, y, cell;
  };
  // The expected cells count from 1, row by row, with positions off the board pulled to its
  // nearest edge. For (-100, 500) the column is held at 0 and the row at 5, which gives 5 * 6 + 0
  // + 1 = 31.
  for (const Case c : {Case{0, 0, 1},
                       {47, 47, 1},
                       {48, 0, 2},
                       {287, 287, 36},
                       {288, 0, 6},
                       {-1, -1, 1},
                       {-100, 500, 31},
                       {1000, 1000, 36},
                       {-47, 0, 1}}) {
    EXPECT_EQ(board.CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

TEST(CellAt, OnePartBoardAlwaysGivesCellOne) {
  const TBoard board = BoardOf(1, 32);
  for (const int16_t v : {int16_t{-32768}, int16_t{0}, int16_t{31}, int16_t{32767}}) {
    EXPECT_EQ(board.CellAt(v, v), 1);
  }
}

// With no columns the highest index would be -1, below the lowest, 0; the answer must still be
// cell 1.
TEST(CellAt, LowerBoundWinsOnABoardOfNoSize) {
  const TBoard board = BoardOf(0, 16);
  EXPECT_EQ(board.CellAt(500, 500), 1);
}

TEST(TurnCell, AdvancesAndWraps) {
  struct Case {
    int16_t before, after;
  };
  TBoard board;
  // Codes of 4 and above go to 1 and lower ones go up by one, so even codes outside 1 to 4 have a
  // fixed result.
  for (const Case c : {Case{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 1}, {7, 1}, {-2, -1}}) {
    board.part_dir[5] = c.before;
    board.TurnCell(5);
    EXPECT_EQ(board.part_dir[5], c.after) << c.before;
  }
}

TEST(TurnCell, FourTurnsGiveBackTheCode) {
  TBoard board;
  for (int16_t code = 1; code <= 4; ++code) {
    board.part_dir[3] = code;
    for (int i = 0; i < 4; ++i) board.TurnCell(3);
    EXPECT_EQ(board.part_dir[3], code);
  }
}

TEST(SwapCells, ExchangesPartAndTurnAndUndoesItself) {
  TBoard board = BoardOf(3, 16);
  board.part_no[2] = 7;
  board.part_dir[2] = 3;
  board.part_no[8] = 1;
  board.part_dir[8] = 4;
  const TBoard before = board;

  board.SwapCells(2, 8);
  EXPECT_EQ(board.part_no[2], 1);
  EXPECT_EQ(board.part_dir[2], 4);
  EXPECT_EQ(board.part_no[8], 7);
  EXPECT_EQ(board.part_dir[8], 3);

  board.SwapCells(2, 8);
  // Swapping a cell with itself must change nothing. Comparing the whole arrays afterwards also
  // catches writes to cells not named in the swap.
  board.SwapCells(5, 5);
  EXPECT_EQ(board.part_no, before.part_no);
  EXPECT_EQ(board.part_dir, before.part_dir);
}

TEST(IsSolved, NeedsEveryPartHomeAndUpright) {
  TBoard board = BoardOf(2, 16);
  for (int16_t k = 1; k <= 4; ++k) {
    board.part_no[k] = k;
    board.part_dir[k] = 1;
  }
  EXPECT_TRUE(board.IsSolved());

  // Zero and negative codes count as upright just as 1 does; 2, 3 and 4 do not.
  for (const int16_t code : {int16_t{0}, int16_t{-3}}) {
    board.part_dir[4] = code;
    EXPECT_TRUE(board.IsSolved()) << "code " << code << " counts as upright";
  }
  for (const int16_t code : {int16_t{2}, int16_t{3}, int16_t{4}}) {
    board.part_dir[4] = code;
    EXPECT_FALSE(board.IsSolved()) << "code " << code;
  }
  // Turned upright again first, so that the swapped parts alone can make the check fail.
  board.part_dir[4] = 1;
  board.SwapCells(1, 2);
  EXPECT_FALSE(board.IsSolved());
}

TEST(IsSolved, TrueForABoardOfNoCells) {
  TBoard board = BoardOf(0, 16);
  // A part out of place that must go unnoticed, as a total of zero or less leaves no cell to
  // check.
  board.part_no[1] = 9;
  EXPECT_TRUE(board.IsSolved());
  board.parts_total = -4;
  EXPECT_TRUE(board.IsSolved());
}

TEST(TBoard, StartsWithTheCreationDefaults) {
  const TBoard board;
  EXPECT_EQ(board.parts_num, 6);
  EXPECT_EQ(board.parts_step, 48);
  EXPECT_EQ(board.parts_total, 36);
  EXPECT_EQ(board.cur_cell, 1);
  EXPECT_EQ(board.drag_from, 0);
  EXPECT_FALSE(board.drag_on);
  EXPECT_EQ(board.load_count, 0);
  // An index far beyond the 36 cells in use, to show that the spare entries start at zero too.
  EXPECT_EQ(board.part_no[101], 0);
}

}  // namespace
}  // namespace kova

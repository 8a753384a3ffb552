// Moves applied to the board: the cells each writes, the solved test, the history, odd turn codes.
#include "play/moves.h"

#include <gtest/gtest.h>

#include "tests/core/smallboard.h"

#include <array>
#include <string>
#include <vector>

namespace kova {
namespace {

TEST(ApplyMove, EachMoveWritesItsCellsAndTellsSolved) {
  struct Case {
    std::string name;
    TBoard board;
    TPlayMove move;
    std::string after;
    TCellList changed;
    bool solved;
  };
  const TBoard one_swap = BoardOf({2, 1, 3, 4}, {1, 1, 1, 1});
  const TBoard one_turn = BoardOf({1, 2, 3, 4}, {1, 1, 4, 1});
  const std::vector<Case> cases{
      {"turn solves", one_turn, TTurn{3, 1}, "1/1 2/1 3/1 4/1 ", {3}, true},
      {"three quarters in one move", one_turn, TTurn{3, 3}, "1/1 2/1 3/3 4/1 ", {3}, false},
      {"swap solves, codes go along", one_swap, TSwap{2, 1}, "1/1 2/1 3/1 4/1 ", {2, 1}, true},
      {"swap carries the codes", one_turn, TSwap{3, 4}, "1/1 2/1 4/1 3/4 ", {3, 4}, false},
      {"odd code 7 turns to 1",
       BoardOf({1, 2, 3, 4}, {1, 7, 1, 1}),
       TTurn{2, 1},
       "1/1 2/1 3/1 4/1 ",
       {2},
       true},
      {"odd code -2 turns to -1, upright",
       BoardOf({1, 2, 3, 4}, {1, -2, 1, 1}),
       TTurn{2, 1},
       "1/1 2/-1 3/1 4/1 ",
       {2},
       true},
      {"put gives exact values",
       one_swap,
       TPutCells{{{1, 1, 0}, {2, 2, 7}}},
       "1/0 2/7 3/1 4/1 ",
       {1, 2},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBoard board = c.board;
    TMoveHistory history;
    const TMoveResult result = ApplyMove(board, history, c.move);
    EXPECT_TRUE(result.applied);
    EXPECT_EQ(Cells(board), c.after);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(result.solved, c.solved);
    // One move taken back gives every cell back, odd codes included.
    const TMoveResult undone = ApplyMove(board, history, TUndo{});
    EXPECT_TRUE(undone.applied);
    EXPECT_EQ(Cells(board), Cells(c.board));
    EXPECT_EQ(undone.changed, c.changed);
    EXPECT_EQ(ApplyMove(board, history, TRedo{}).solved, c.solved);
    EXPECT_EQ(Cells(board), c.after);
  }
}

// Nothing to take back on a solved board is no change: the finish events must not run again.
TEST(ApplyMove, NothingToUndoOrRedoIsNoMove) {
  TBoard board = BoardOf({1, 2, 3, 4}, {1, 1, 1, 1});
  TMoveHistory history;
  for (const TPlayMove& move : {TPlayMove{TUndo{}}, TPlayMove{TRedo{}}}) {
    const TMoveResult result = ApplyMove(board, history, move);
    EXPECT_FALSE(result.applied);
    EXPECT_FALSE(result.solved);
    EXPECT_TRUE(result.changed.empty());
  }
  EXPECT_EQ(Cells(board), "1/1 2/1 3/1 4/1 ");
}

// Undo and redo are not moves of their own: taking back twice takes back two moves, and a new
// move drops what was taken back.
TEST(ApplyMove, HistoryWalksBothWays) {
  const TBoard start = BoardOf({2, 1, 3, 4}, {1, 1, 4, 2});
  TBoard board = start;
  TMoveHistory history;
  ApplyMove(board, history, TSwap{1, 2});
  const std::string swapped = Cells(board);
  ApplyMove(board, history, TTurn{3, 1});
  EXPECT_TRUE(ApplyMove(board, history, TUndo{}).applied);
  EXPECT_EQ(Cells(board), swapped);
  EXPECT_TRUE(ApplyMove(board, history, TUndo{}).applied);
  EXPECT_EQ(Cells(board), Cells(start));
  EXPECT_FALSE(ApplyMove(board, history, TUndo{}).applied);
  EXPECT_TRUE(ApplyMove(board, history, TRedo{}).applied);
  EXPECT_EQ(Cells(board), swapped);
  ApplyMove(board, history, TTurn{4, 1});
  EXPECT_FALSE(ApplyMove(board, history, TRedo{}).applied);
  EXPECT_EQ(Cells(board), "1/1 2/1 3/4 4/3 ");
}

}  // namespace
}  // namespace kova

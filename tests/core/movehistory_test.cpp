// Taking moves back and doing them again, with the values the cells held, odd turn codes included.
#include "core/movehistory.h"

#include <gtest/gtest.h>

#include "tests/core/smallboard.h"

#include <array>
#include <string>

namespace kova {
namespace {

// A move as the game makes one: note the cells, apply the rule, note them again.
class TPlay {
 public:
  explicit TPlay(TBoard board) : board_(board) {}

  void Turn(int16_t cell) {
    TMove move{.before = StatesOf(board_, {cell}), .after = {}};
    board_.TurnCell(cell);
    move.after = StatesOf(board_, {cell});
    history_.Record(std::move(move));
  }
  void Swap(int16_t a, int16_t b) {
    TMove move{.before = StatesOf(board_, {a, b}), .after = {}};
    board_.SwapCells(a, b);
    move.after = StatesOf(board_, {a, b});
    history_.Record(std::move(move));
  }
  // Whether there was a move to take back or to do again.
  bool Undo() { return Put(history_.Undo()); }
  bool Redo() { return Put(history_.Redo()); }
  void Clear() { history_.Clear(); }

  const TBoard& Board() const { return board_; }

 private:
  bool Put(const std::optional<TCellStates>& states) {
    if (states) PutStates(board_, *states);
    return states.has_value();
  }

  TBoard board_;
  TMoveHistory history_;
};

TEST(MoveHistory, UndoAndRedoWalkTheMovesBothWays) {
  TPlay play(BoardOf({2, 1, 3, 4}, {1, 1, 4, 2}));
  struct Step {
    char op;  // t: turn, s: swap, u: undo, r: redo
    int16_t a, b;
    bool acted;
    const char* cells;
  };
  for (const Step step : {
           Step{'u', 0, 0, false, "2/1 1/1 3/4 4/2 "},
           {'r', 0, 0, false, "2/1 1/1 3/4 4/2 "},
           {'t', 3, 0, true, "2/1 1/1 3/1 4/2 "},
           {'s', 1, 4, true, "4/2 1/1 3/1 2/1 "},
           {'t', 1, 0, true, "4/3 1/1 3/1 2/1 "},
           {'u', 0, 0, true, "4/2 1/1 3/1 2/1 "},
           {'u', 0, 0, true, "2/1 1/1 3/1 4/2 "},
           {'r', 0, 0, true, "4/2 1/1 3/1 2/1 "},
           {'u', 0, 0, true, "2/1 1/1 3/1 4/2 "},
           {'u', 0, 0, true, "2/1 1/1 3/4 4/2 "},
           {'u', 0, 0, false, "2/1 1/1 3/4 4/2 "},
           {'r', 0, 0, true, "2/1 1/1 3/1 4/2 "},
           // A new move drops the moves taken back after it.
           {'s', 1, 2, true, "1/1 2/1 3/1 4/2 "},
           {'r', 0, 0, false, "1/1 2/1 3/1 4/2 "},
           {'u', 0, 0, true, "2/1 1/1 3/1 4/2 "},
           {'u', 0, 0, true, "2/1 1/1 3/4 4/2 "},
           {'u', 0, 0, false, "2/1 1/1 3/4 4/2 "},
       }) {
    bool acted = true;
    switch (step.op) {
      case 't':
        play.Turn(step.a);
        break;
      case 's':
        play.Swap(step.a, step.b);
        break;
      case 'u':
        acted = play.Undo();
        break;
      case 'r':
        acted = play.Redo();
        break;
    }
    EXPECT_EQ(acted, step.acted) << step.op << " before " << step.cells;
    EXPECT_EQ(Cells(play.Board()), step.cells) << step.op;
  }
}

// Three more quarter turns would give 1 back for 0 and 7, never the code itself.
TEST(MoveHistory, UndoGivesBackOddTurnCodesExactly) {
  TPlay play(BoardOf({1, 2, 3, 4}, {0, 7, -1, -32768}));
  for (int16_t cell = 1; cell <= 4; ++cell) play.Turn(cell);
  play.Swap(1, 2);
  EXPECT_EQ(Cells(play.Board()), "2/1 1/1 3/0 4/-32767 ");
  for (int undo = 0; undo < 5; ++undo) ASSERT_TRUE(play.Undo());
  EXPECT_EQ(Cells(play.Board()), "1/0 2/7 3/-1 4/-32768 ");
  for (int redo = 0; redo < 5; ++redo) ASSERT_TRUE(play.Redo());
  EXPECT_EQ(Cells(play.Board()), "2/1 1/1 3/0 4/-32767 ");
}

TEST(MoveHistory, ClearedForANewPuzzle) {
  TPlay play(BoardOf({1, 2, 3, 4}, {1, 1, 1, 1}));
  play.Turn(1);
  play.Turn(2);
  play.Undo();
  play.Clear();
  EXPECT_FALSE(play.Undo());
  EXPECT_FALSE(play.Redo());
  EXPECT_EQ(Cells(play.Board()), "1/2 2/1 3/1 4/1 ");
}

}  // namespace
}  // namespace kova

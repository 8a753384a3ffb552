// Restart, hints and the move count through the keys of play, on the board and its history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/hints.h"
#include "play/playinput.h"
#include "play/puzzleload.h"
#include "play/restart.h"
#include "play/tally.h"

namespace kova {
namespace {

constexpr TKeyPress kF5{.key = FunctionKey(5)};
constexpr TKeyPress kH{.key = LetterKey('H')};
constexpr TKeyPress kShiftH{.key = LetterKey('H'), .mods = kShift};

struct TGame {
  TBoard board;
  TPlayUi ui;
  TMoveHistory history;
  TPlayTally tally;

  // The key handed to play, then its move applied and counted as the window does.
  TPlayStep Press(const TKeyPress& key) {
    const TPlayStep step = KeyPress(board, ui, key);
    if (step.move && ApplyMove(board, history, *step.move).applied) CountMove(tally, *step.move);
    return step;
  }
};

// A board of n x n with these parts and codes, loaded: what a restart goes back to.
TGame Loaded(int16_t n, const std::vector<int16_t>& parts, const std::vector<int16_t>& codes) {
  TGame game;
  game.board.parts_num = n;
  game.board.parts_total = static_cast<int16_t>(n * n);
  for (int16_t k = 1; k <= game.board.parts_total; ++k) {
    game.board.part_no[k] = parts[static_cast<std::size_t>(k - 1)];
    game.board.part_dir[k] = codes[static_cast<std::size_t>(k - 1)];
  }
  PuzzleShown(game.board, game.ui, game.history);
  return game;
}

std::string Cells(const TBoard& board) {
  std::string text;
  for (int k = 1; k <= board.parts_total; ++k) {
    text += std::to_string(board.part_no[k]) + "/" + std::to_string(board.part_dir[k]) + " ";
  }
  return text;
}

// Cells that are not their own part upright, as the solved test sees them.
int Wrong(const TBoard& board) {
  int wrong = 0;
  for (int k = 1; k <= board.parts_total; ++k) {
    if (board.part_no[k] != k || board.part_dir[k] > 1) ++wrong;
  }
  return wrong;
}

TEST(Restart, PutsTheLoadedBoardBackAsOneMoveThatUndoTakesBack) {
  TGame game = Loaded(2, {2, 1, 3, 4}, {3, 1, 7, 1});
  const std::string loaded = Cells(game.board);
  // Cell 1 turned twice, cell 4 once, then the two swapped: cells 2 and 3 as loaded.
  game.Press({.key = LetterKey('R')});
  game.Press({.key = LetterKey('R')});
  game.board.cur_cell = 4;
  game.Press({.key = LetterKey('R')});
  ASSERT_TRUE(ApplyMove(game.board, game.history, TSwap{1, 4}).applied);
  const std::string played = Cells(game.board);

  const TPlayStep restart = game.Press(kF5);
  ASSERT_TRUE(restart.move);
  // Only the cells that differ are put back, so only they are redrawn.
  EXPECT_EQ(std::get<TPutCells>(*restart.move), (TPutCells{{{1, 2, 3}, {4, 4, 1}}}));
  EXPECT_EQ(Cells(game.board), loaded);
  // Already as loaded: nothing to do, nothing recorded.
  EXPECT_FALSE(game.Press(kF5).move);

  game.Press({.key = LetterKey('Z'), .mods = kCtrl});
  EXPECT_EQ(Cells(game.board), played);
  // The rest of the history stays.
  game.Press({.key = LetterKey('Z'), .mods = kCtrl});
  EXPECT_NE(Cells(game.board), played);
}

// A part turned where it lies differs from the loaded board in its code alone.
TEST(Restart, PutsBackAPartThatWasOnlyTurned) {
  TGame game = Loaded(2, {2, 1, 3, 4}, {1, 1, 1, 1});
  const std::string loaded = Cells(game.board);
  game.board.cur_cell = 3;
  game.Press({.key = LetterKey('R')});
  ASSERT_NE(Cells(game.board), loaded);

  const TPlayStep restart = game.Press(kF5);
  ASSERT_TRUE(restart.move);
  EXPECT_EQ(std::get<TPutCells>(*restart.move), (TPutCells{{{3, 3, 1}}}));
  EXPECT_EQ(Cells(game.board), loaded);
}

TEST(Restart, LoadedBoardIsTheDataFilesEvenWhenCellsAreSetAfterTheLoad) {
  // A continue writes its kept cells over the loaded board after the load.
  TGame game = Loaded(2, {1, 2, 3, 4}, {1, 1, 1, 1});
  game.board.SwapCells(1, 2);
  game.Press(kF5);
  EXPECT_EQ(Cells(game.board), "1/1 2/1 3/1 4/1 ");
}

TEST(Hints, DoNothingOnASolvedBoardOrWhileCarrying) {
  TGame solved = Loaded(2, {1, 2, 3, 4}, {1, 0, -3, 1});
  for (const TKeyPress& key : {kH, kShiftH}) {
    const TPlayStep step = solved.Press(key);
    EXPECT_FALSE(step.move);
    EXPECT_FALSE(step.hinted);
    EXPECT_FALSE(solved.ui.hint_home);
  }
  TGame carrying = Loaded(2, {2, 1, 3, 4}, {1, 1, 1, 1});
  carrying.ui.cursor_shown = true;
  carrying.Press({.key = TKey::Space});
  ASSERT_EQ(carrying.ui.carrier, TCarrier::Keys);
  for (const TKeyPress& key : {kH, kShiftH, kF5}) {
    EXPECT_FALSE(carrying.Press(key).move);
    EXPECT_FALSE(carrying.ui.hint_home);
  }
  EXPECT_EQ(Cells(carrying.board), "2/1 1/1 3/1 4/1 ");
}

TEST(Hints, HShowsThePartOnTheCursorAndMarksItsHomeUntilTheNextInput) {
  TGame game = Loaded(2, {1, 4, 3, 2}, {1, 1, 1, 1});
  const TPlayStep step = game.Press(kH);
  EXPECT_TRUE(step.hinted);
  EXPECT_FALSE(step.move);
  EXPECT_TRUE(game.ui.cursor_shown);
  EXPECT_EQ(game.board.cur_cell, 2);
  EXPECT_EQ(game.ui.hint_home, 4);
  game.Press({.key = TKey::Left});
  EXPECT_FALSE(game.ui.hint_home);

  game.Press(kH);
  PointerMove(game.board, game.ui, {.x = 1, .y = 1, .client_width = 20, .client_height = 20});
  EXPECT_FALSE(game.ui.hint_home);
}

// Asking for a hint where none exists is told; while carrying, H and Shift+H ask nothing.
TEST(Hints, NoHintIsToldOnlyWhereNoneExists) {
  for (const TKeyPress& key : {kH, kShiftH}) {
    TGame solved = Loaded(2, {1, 2, 3, 4}, {1, 1, 1, 1});
    EXPECT_TRUE(solved.Press(key).no_hint);
    TGame hinted = Loaded(2, {2, 1, 3, 4}, {1, 1, 1, 1});
    EXPECT_FALSE(hinted.Press(key).no_hint);
    TGame carrying = Loaded(2, {1, 2, 3, 4}, {1, 1, 1, 1});
    carrying.ui.cursor_shown = true;
    carrying.Press({.key = TKey::Space});
    ASSERT_EQ(carrying.ui.carrier, TCarrier::Keys);
    EXPECT_FALSE(carrying.Press(key).no_hint);
  }
}

TEST(Hints, RepeatedShiftHSolvesEveryBoardWithinTheBoundNeverWorsening) {
  struct Case {
    std::string name;
    int16_t n;
    std::vector<int16_t> parts;
    std::vector<int16_t> codes;
  };
  const std::vector<Case> cases{
      {"two swapped, both turned", 2, {2, 1, 3, 4}, {2, 3, 1, 1}},
      {"a cycle of four", 2, {4, 1, 2, 3}, {1, 1, 1, 1}},
      {"home but turned, every code", 2, {1, 2, 3, 4}, {2, 3, 4, 1}},
      {"odd codes: past 4, 0, negative", 2, {3, 2, 1, 4}, {7, 0, -5, 9}},
      {"3 x 3 reversed and turned", 3, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {4, 3, 2, 1, 4, 3, 2, 1, 4}},
      {"3 x 3 some home", 3, {1, 3, 2, 4, 6, 5, 7, 9, 8}, {1, 2, 1, 1, 1, 1, 3, 1, 1}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    TGame game = Loaded(each.n, each.parts, each.codes);
    const int cells = each.n * each.n;
    int swaps = 0;
    int turns = 0;
    while (!game.board.IsSolved() && swaps + turns <= 2 * cells) {
      const int before = Wrong(game.board);
      const TPlayStep step = game.Press(kShiftH);
      ASSERT_TRUE(step.move);
      EXPECT_TRUE(step.hinted);
      std::holds_alternative<TSwap>(*step.move) ? ++swaps : ++turns;
      EXPECT_LE(Wrong(game.board), before);
    }
    EXPECT_TRUE(game.board.IsSolved());
    EXPECT_LE(swaps, cells - 1);
    EXPECT_LE(turns, cells);
    EXPECT_EQ(game.tally.moves, swaps + turns);
  }
}

TEST(Hints, BoardsNoHintCanMendGetNone) {
  // Part 1 twice and part 5 of a 2 x 2 board: no swap brings anything home.
  TBoard board;
  board.parts_num = 2;
  board.parts_total = 4;
  for (const auto& [cell, part] : {std::pair{1, 2}, {2, 1}, {3, 5}, {4, 1}}) {
    board.part_no[cell] = static_cast<int16_t>(part);
    board.part_dir[cell] = 1;
  }
  const std::optional<THint> hint = HintOf(board);
  ASSERT_TRUE(hint);
  EXPECT_EQ(*hint, (THint{1, 2}));
  board.SwapCells(1, 2);
  EXPECT_FALSE(HintOf(board));
  EXPECT_FALSE(HintMoveOf(board));
}

TEST(Tally, CountsMovesUndoRedoAndRestart) {
  TGame game = Loaded(2, {2, 1, 3, 4}, {1, 2, 1, 1});
  game.ui.cursor_shown = true;
  game.board.cur_cell = 3;
  const TKeyPress undo{.key = LetterKey('Z'), .mods = kCtrl};
  const TKeyPress redo{.key = LetterKey('Y'), .mods = kCtrl};
  struct Step {
    TKeyPress key;
    std::int64_t moves;
  };
  const std::vector<Step> steps{
      {{.key = LetterKey('R')}, 1},
      {{.key = LetterKey('R')}, 2},
      {undo, 1},
      {redo, 2},
      {redo, 2},  // nothing left to do again
      {kF5, 3},
      {undo, 2},
      {undo, 1},
      {undo, 0},
      {undo, 0},
  };
  for (const Step& step : steps) {
    game.Press(step.key);
    EXPECT_EQ(game.tally.moves, step.moves);
  }
}

}  // namespace
}  // namespace kova

// Input in each state of play: the move it gives, and how it leaves the cursor, the carry and the
// peek.
#include "play/playinput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/restart.h"

namespace kova {
namespace {

// Cells are numbered from 1, row by row, so on this board cell 6 is the second of row 2. Its
// neighbours are 5 and 7 in the row, 2 above and 10 below, which are the cells the arrow rows
// expect.
constexpr int16_t kParts = 4;
constexpr int16_t kStep = 10;
// The client area At reports is exactly as large as the board, 40 by 40, so a coordinate past 40
// or below 0 is off the board as well as outside the client.
constexpr int kSide = kParts * kStep;

// Holds everything an input may change. It is copied by value, so each test works on its own copy
// and the tables keep their starting states.
struct TState {
  TBoard board;
  TPlayUi ui;
};

// A 4 x 4 board in play, the pointer over cell 6.
TState Idle() {
  // The parts on the cells are not filled in here, since the main table compares the moves given
  // and not the cells' contents. WithWork fills them for the tests that need them. The cursor is
  // hidden because nothing here sets cursor_shown, and the rows named hidden rely on that.
  TState state;
  state.board.parts_num = kParts;
  state.board.parts_step = kStep;
  state.board.parts_total = kParts * kParts;
  state.board.cur_cell = 6;
  state.ui.playing = true;
  return state;
}

TState CursorShown() {
  TState state = Idle();
  state.ui.cursor_shown = true;
  return state;
}

// Picked up on cell 6 by keys, the cursor carried on to cell 7.
TState KeysCarry() {
  TState state = CursorShown();
  state.board.drag_on = true;
  // The cell picked up from stays 6 while the cursor and the tile are on 7. A drop from this state
  // is therefore a swap of 6 and 7, and only a cursor back on 6 makes it a drop without a move.
  state.board.drag_from = 6;
  state.board.cur_cell = 7;
  state.ui.carrier = TCarrier::Keys;
  state.ui.tile_cell = 7;
  return state;
}

// The left button pressed on cell 6 and held.
TState MouseHold() {
  // Built on Idle and not on CursorShown, because a left press hides the cursor, as the press rows
  // of the table expect.
  TState state = Idle();
  state.board.drag_on = true;
  state.board.drag_from = 6;
  state.ui.carrier = TCarrier::Mouse;
  state.ui.tile_cell = 6;
  return state;
}

TState Peeking() {
  // The cursor is shown so that space would pick up a part if the peek did not stop it. From a
  // hidden cursor, space would pick up nothing in any case.
  TState state = CursorShown();
  state.ui.peeking = true;
  return state;
}

TState BeforeAnyLoad() {
  // The board keeps the values TBoard starts with. Nothing of the 4 x 4 size is set, so kParts and
  // kStep do not describe this state.
  TState state;
  state.ui.playing = false;
  return state;
}

using TInput = std::function<TPlayStep(TState&)>;

TInput Key(TKey key, TKeyMods mods = kNoMods, bool repeat = false) {
  // Captures by copy, because the input is stored in a table and runs long after Key has returned.
  return [=](TState& s) { return KeyPress(s.board, s.ui, {key, mods, repeat}); };
}
// The modifiers are fixed to none. The repeat flag is there for the release that belongs to a held
// key's repeat, which must not end a peek.
TInput KeyUp(TKey key, bool repeat = false) {
  return [=](TState& s) { return KeyRelease(s.board, s.ui, {key, kNoMods, repeat}); };
}

// Takes int so that callers can write plain arithmetic and points off the board, such as -1,
// without casts of their own.
TBoardPoint At(int x, int y) {
  return {static_cast<int16_t>(x), static_cast<int16_t>(y), kSide, kSide};
}
TBoardPoint OnCell(int16_t cell) {
  // Gives the middle of the cell. For cell 11, 10 % 4 = 2 gives x = 2 * 10 + 5 = 25, and 10 / 4 =
  // 2 gives y = 25. Half a step from each edge keeps the rows for whole cells apart from those
  // that test the borders.
  return At((cell - 1) % kParts * kStep + kStep / 2, (cell - 1) / kParts * kStep + kStep / 2);
}
TInput Press(TButton button, TBoardPoint at) {
  return [=](TState& s) { return PointerPress(s.board, s.ui, button, at); };
}
TInput Move(TBoardPoint at) {
  return [=](TState& s) { return PointerMove(s.board, s.ui, at); };
}
TInput Release(TButton button, TBoardPoint at) {
  return [=](TState& s) { return PointerRelease(s.board, s.ui, button, at); };
}
TInput Taken() {
  return [](TState& s) {
    // The call's effect is read from the state alone. The empty step returned below lets it fit
    // TInput, which is why its row expects handled to be false and no move.
    KeyCarryTaken(s.board, s.ui);
    return TPlayStep{};
  };
}
TInput Unfocused() {
  return [](TState& s) {
    // Gets only the ui, so it has no way to touch the board. As with Taken, the empty step only
    // fills the return type.
    FocusLost(s.ui);
    return TPlayStep{};
  };
}

// The state as the input should leave it, from the state before.
using TChange = std::function<void(TState&)>;
// Not a skipped check: the row still compares the ui and the three board fields with what they
// were before the input.
const TChange kUnchanged = [](TState&) {};

void ShowCursor(TState& s) { s.ui.cursor_shown = true; }
void HideCursor(TState& s) { s.ui.cursor_shown = false; }
// Clears drag_on and carrier together, since the board and the ui each record the carry. drag_from
// and tile_cell are left alone, so the rows expect them to keep their last values after a drop: 6
// and 7 after the keys' swap.
void EndCarry(TState& s) {
  s.board.drag_on = false;
  s.ui.carrier = TCarrier::None;
}
// Changes the cursor's cell but not tile_cell. A row that uses it alone therefore also demands
// that the tile stays where it was, as when a right press on cell 11 during a hold leaves the tile
// on 6.
TChange OnCellNow(int16_t cell) {
  return [=](TState& s) { s.board.cur_cell = cell; };
}
TChange Then(std::vector<TChange> changes) {
  return [=](TState& s) {
    // Applied in the order listed, so a later change wins if two of them write the same field.
    for (const TChange& change : changes) change(s);
  };
}
// A pick-up starts with the cursor, the origin and the tile on one cell; they part only when the
// carry moves on.
TChange CarryFrom(int16_t cell, TCarrier carrier) {
  return [=](TState& s) {
    s.board.cur_cell = cell;
    s.board.drag_on = true;
    s.board.drag_from = cell;
    s.ui.carrier = carrier;
    s.ui.tile_cell = cell;
  };
}

// One row: from this state, this input must return these three results and leave the state as
// change makes it. The move is only returned by the input and never applied here, so a row with a
// move may still have kUnchanged.
struct TCase {
  std::string name;
  TState state;
  TInput input;
  // False means that play leaves the input to others. A key that play takes but ignores, such as R
  // during a carry, is still true.
  bool handled;
  bool picked_up;
  std::optional<TPlayMove> move;
  TChange change;
};

const std::vector<TCase>& Cases() {
  using enum TKey;
  // Points off the board still set the cursor's cell, to the nearest one, but pick up and swap
  // nothing. A press at (-1, 15) goes to column 1 of row 2, cell 5; a drop at (5, 41) goes to row
  // 4, cell 13. A drop at (40, 15) still counts as inside and takes column 4 of row 2, so it swaps
  // 6 with 8.
  static const std::vector<TCase> cases{
      // The cursor hidden: the first cursor key only shows it; the others act on the pointer's
      // cell.
      {"hidden: arrow shows the cursor", Idle(), Key(Right), true, false, {}, ShowCursor},
      {"hidden: space shows the cursor", Idle(), Key(Space), true, false, {}, ShowCursor},
      {"hidden: R turns the pointer's cell", Idle(), Key(LetterKey('R')), true, false, TTurn{6, 1},
       kUnchanged},
      {"hidden: Shift+R a quarter clockwise", Idle(), Key(LetterKey('R'), kShift), true, false,
       TTurn{6, 3}, kUnchanged},
      {"hidden: Ctrl+Z", Idle(), Key(LetterKey('Z'), kCtrl), true, false, TUndo{}, kUnchanged},
      {"hidden: Ctrl+Y", Idle(), Key(LetterKey('Y'), kCtrl), true, false, TRedo{}, kUnchanged},
      {"hidden: Ctrl+Shift+Z", Idle(), Key(LetterKey('Z'), kCtrl | kShift), true, false, TRedo{},
       kUnchanged},
      {"hidden: P peeks",
       Idle(),
       Key(LetterKey('P')),
       true,
       false,
       {},
       [](TState& s) { s.ui.peeking = true; }},
      {"hidden: Escape does nothing", Idle(), Key(Escape), true, false, {}, kUnchanged},
      {"Ctrl+R is not play's", Idle(), Key(LetterKey('R'), kCtrl), false, false, {}, kUnchanged},
      {"Alt+Right is not play's", CursorShown(), Key(Right, kAlt), false, false, {}, kUnchanged},
      {"an unknown key is not play's", Idle(), Key(Other), false, false, {}, kUnchanged},
      // The cursor shown.
      {"shown: right", CursorShown(), Key(Right), true, false, {}, OnCellNow(7)},
      {"shown: left", CursorShown(), Key(Left), true, false, {}, OnCellNow(5)},
      {"shown: up", CursorShown(), Key(Up), true, false, {}, OnCellNow(2)},
      {"shown: down", CursorShown(), Key(Down, kNoMods, true), true, false, {}, OnCellNow(10)},
      {"shown: space picks up",
       CursorShown(),
       Key(Space),
       true,
       true,
       {},
       CarryFrom(6, TCarrier::Keys)},
      {"shown: return picks up",
       CursorShown(),
       Key(Return),
       true,
       true,
       {},
       CarryFrom(6, TCarrier::Keys)},
      {"shown: a held space acts once",
       CursorShown(),
       Key(Space, kNoMods, true),
       true,
       false,
       {},
       kUnchanged},
      {"shown: a held P peeks once",
       CursorShown(),
       Key(LetterKey('P'), kNoMods, true),
       true,
       false,
       {},
       kUnchanged},
      // Carrying by keys: only carry, drop and put back.
      {"carry: right carries the tile along",
       KeysCarry(),
       Key(Right),
       true,
       false,
       {},
       [](TState& s) {
         // drag_from is not listed because it must stay 6: the next drop would then swap 6 with 8.
         s.board.cur_cell = 8;
         s.ui.tile_cell = 8;
       }},
      {"carry: space drops and swaps", KeysCarry(), Key(Space), true, false, TSwap{6, 7}, EndCarry},
      {"carry: Escape puts back", KeysCarry(), Key(Escape), true, false, {}, EndCarry},
      {"carry: R does nothing", KeysCarry(), Key(LetterKey('R')), true, false, {}, kUnchanged},
      {"carry: Ctrl+Z does nothing",
       KeysCarry(),
       Key(LetterKey('Z'), kCtrl),
       true,
       false,
       {},
       kUnchanged},
      {"carry: no peek", KeysCarry(), Key(LetterKey('P')), true, false, {}, kUnchanged},
      {"carry: a modal window puts back", KeysCarry(), Taken(), false, false, {}, EndCarry},
      {"carry: a left press puts back and starts its own",
       KeysCarry(),
       Press(TButton::Left, OnCell(11)),
       true,
       true,
       {},
       Then({HideCursor, CarryFrom(11, TCarrier::Mouse)})},
      {"carry: a pointer move puts back",
       KeysCarry(),
       Move(OnCell(16)),
       true,
       false,
       {},
       Then({HideCursor, EndCarry, OnCellNow(16), [](TState& s) { s.ui.tile_cell = 16; }})},
      // A mouse hold leaves the keys alone.
      {"hold: arrow does nothing", MouseHold(), Key(Right), true, false, {}, kUnchanged},
      {"hold: R does nothing", MouseHold(), Key(LetterKey('R')), true, false, {}, kUnchanged},
      {"hold: space does nothing", MouseHold(), Key(Space), true, false, {}, kUnchanged},
      {"hold: a right press turns the cell under the pointer", MouseHold(),
       Press(TButton::Right, OnCell(11)), true, false, TTurn{11, 1}, OnCellNow(11)},
      {"hold: the tile follows the pointer",
       MouseHold(),
       Move(OnCell(3)),
       true,
       false,
       {},
       [](TState& s) {
         // The origin stays 6 and the hold goes on; only the release decides whether there is a
         // swap.
         s.board.cur_cell = 3;
         s.ui.tile_cell = 3;
       }},
      {"hold: a drop on another cell swaps", MouseHold(), Release(TButton::Left, OnCell(11)), true,
       false, TSwap{6, 11}, Then({EndCarry, OnCellNow(11)})},
      {"hold: a drop on its own cell changes nothing",
       MouseHold(),
       Release(TButton::Left, OnCell(6)),
       true,
       false,
       {},
       EndCarry},
      {"hold: a cancelled hold never swaps",
       MouseHold(),
       Release(TButton::Left, At(-1, -1)),
       true,
       false,
       {},
       Then({EndCarry, OnCellNow(1)})},
      {"hold: a drop below the board",
       MouseHold(),
       Release(TButton::Left, At(5, kSide + 1)),
       true,
       false,
       {},
       Then({EndCarry, OnCellNow(13)})},
      {"hold: a drop at the client width is inside", MouseHold(),
       Release(TButton::Left, At(kSide, 15)), true, false, TSwap{6, 8},
       Then({EndCarry, OnCellNow(8)})},
      {"hold: a right release changes nothing",
       MouseHold(),
       Release(TButton::Right, OnCell(6)),
       true,
       false,
       {},
       kUnchanged},
      // Peeking: nothing else acts; the peek ends when P is let go.
      {"peek: R does nothing", Peeking(), Key(LetterKey('R')), true, false, {}, kUnchanged},
      {"peek: space does nothing", Peeking(), Key(Space), true, false, {}, kUnchanged},
      {"peek: P let go",
       Peeking(),
       KeyUp(LetterKey('P')),
       true,
       false,
       {},
       [](TState& s) { s.ui.peeking = false; }},
      {"peek: a repeat's release keeps it",
       Peeking(),
       KeyUp(LetterKey('P'), true),
       true,
       false,
       {},
       kUnchanged},
      {"peek: another window takes the keyboard",
       Peeking(),
       Unfocused(),
       false,
       false,
       {},
       [](TState& s) { s.ui.peeking = false; }},
      {"other keys' release is not play's",
       Peeking(),
       KeyUp(LetterKey('R')),
       false,
       false,
       {},
       kUnchanged},
      // The mouse with nothing carried.
      {"idle: left press picks up",
       CursorShown(),
       Press(TButton::Left, OnCell(16)),
       true,
       true,
       {},
       Then({HideCursor, CarryFrom(16, TCarrier::Mouse)})},
      {"idle: right press turns", Idle(), Press(TButton::Right, OnCell(2)), true, false,
       TTurn{2, 1}, OnCellNow(2)},
      {"idle: a press left of the board",
       Idle(),
       Press(TButton::Left, At(-1, 15)),
       true,
       false,
       {},
       OnCellNow(5)},
      {"idle: the middle button does nothing",
       Idle(),
       Press(TButton::Other, OnCell(2)),
       true,
       false,
       {},
       OnCellNow(2)},
      {"idle: a stray left release changes nothing",
       Idle(),
       Release(TButton::Left, OnCell(2)),
       true,
       false,
       {},
       OnCellNow(2)},
      // Before any puzzle, no key plays; the pointer only moves the hidden tile.
      {"no puzzle: arrow", BeforeAnyLoad(), Key(Right), false, false, {}, kUnchanged},
      {"no puzzle: R", BeforeAnyLoad(), Key(LetterKey('R')), false, false, {}, kUnchanged},
      {"no puzzle: a move",
       BeforeAnyLoad(),
       Move(At(100, 60)),
       true,
       false,
       {},
       [](TState& s) {
         // The 9 follows from the board's initial size and not from kParts: on the 4 x 4 board
         // this point would lie past both edges and give cell 16.
         s.board.cur_cell = 9;
         s.ui.tile_cell = 9;
       }},
  };
  return cases;
}

TEST(PlayInput, EachInputInEachState) {
  for (const TCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TState state = c.state;
    TState expected = c.state;
    // The expected state is made from its own copy of the row's state before the input runs, so
    // nothing the input does can leak into it.
    c.change(expected);
    const TPlayStep step = c.input(state);
    EXPECT_EQ(step.handled, c.handled);
    EXPECT_EQ(step.picked_up, c.picked_up);
    EXPECT_EQ(step.move, c.move);
    // The ui is compared as one value, so a change to a field the row does not mention shows up
    // too. Of the board, only the three fields below are compared.
    EXPECT_EQ(state.ui, expected.ui);
    EXPECT_EQ(state.board.cur_cell, expected.board.cur_cell);
    EXPECT_EQ(state.board.drag_on, expected.board.drag_on);
    EXPECT_EQ(state.board.drag_from, expected.board.drag_from);
  }
}

// A carry by keys that ends where it began is said to be put back; a swap and the mouse's own
// drop are not.
TEST(PlayInput, APartPutBackByKeysIsTold) {
  struct Case {
    std::string name;
    TState state;
    TInput input;
    bool put_back;
  };
  // Only the cursor goes back to 6; tile_cell stays 7. The row therefore also shows that the drop
  // is judged by the cursor's cell against drag_from, not by the tile.
  TState on_its_cell = KeysCarry();
  on_its_cell.board.cur_cell = 6;
  // The left arrow row brings the cursor from 7 back to 6, where the carry began. That is still
  // not a put back, because the part has not been let go.
  const std::vector<Case> cases{
      {"Escape", KeysCarry(), Key(TKey::Escape), true},
      {"space on its own cell", on_its_cell, Key(TKey::Space), true},
      {"return on another cell swaps", KeysCarry(), Key(TKey::Return), false},
      {"an arrow carries on", KeysCarry(), Key(TKey::Left), false},
      {"the mouse's drop on its own cell", MouseHold(), Release(TButton::Left, OnCell(6)), false},
      {"Escape with nothing carried", CursorShown(), Key(TKey::Escape), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TState state = c.state;
    // Runs on a copy, since the inputs change the state they are given and the rows are const.
    EXPECT_EQ(c.input(state).put_back, c.put_back);
  }
}

// Cells 1 and 2 swapped since the load, so that a hint, a hint move and a restart each have
// something to do.
TState WithWork(TState state) {
  // Needs parts_total already set, so the state has to come from one of the builders based on
  // Idle. Each cell gets its own part upright, which is a solved board.
  for (int16_t k = 1; k <= state.board.parts_total; ++k) {
    state.board.part_no[k] = k;
    state.board.part_dir[k] = 1;
  }
  // Must come before the swap. Taken after it, the loaded cells would equal the board's, and F5
  // would have nothing to put back even when free.
  state.ui.loaded = AllCellsOf(state.board);
  state.board.SwapCells(1, 2);
  return state;
}

// While a part is carried, by the mouse or by keys, neither the windows' keys nor the hints and the
// restart act; a peek leaves the windows' keys acting and stops the rest.
TEST(PlayInput, WindowsKeysHintsAndRestartWhileSomethingHoldsThePlay) {
  const TKeyPress m{LetterKey('M')};
  const TKeyPress ctrl_h{LetterKey('H'), kCtrl};
  const TKeyPress h{LetterKey('H')};
  const TKeyPress shift_h{LetterKey('H'), kShift};
  const TKeyPress f5{FunctionKey(5)};
  // The request and plays are separate because the windows' keys only ask the caller for
  // something, while the hints and the restart act on the play itself.
  struct THeld {
    std::string name;
    TState state;
    TKeyPress key;
    TPlayRequest request;
    // A move is given or a hint shown.
    bool plays;
  };
  const std::vector<THeld> cases{
      // With nothing held each of them acts, so the rows below that do nothing show the rule.
      {"free: M", WithWork(CursorShown()), m, TPlayRequest::SwitchSound, false},
      {"free: Ctrl+H", WithWork(CursorShown()), ctrl_h, TPlayRequest::Records, false},
      {"free: H", WithWork(CursorShown()), h, TPlayRequest::None, true},
      {"free: Shift+H", WithWork(CursorShown()), shift_h, TPlayRequest::None, true},
      {"free: F5", WithWork(CursorShown()), f5, TPlayRequest::None, true},
      {"hold: M", WithWork(MouseHold()), m, TPlayRequest::None, false},
      {"hold: Ctrl+H", WithWork(MouseHold()), ctrl_h, TPlayRequest::None, false},
      {"hold: H", WithWork(MouseHold()), h, TPlayRequest::None, false},
      {"hold: Shift+H", WithWork(MouseHold()), shift_h, TPlayRequest::None, false},
      {"hold: F5", WithWork(MouseHold()), f5, TPlayRequest::None, false},
      {"peek: M", WithWork(Peeking()), m, TPlayRequest::SwitchSound, false},
      {"peek: Ctrl+H", WithWork(Peeking()), ctrl_h, TPlayRequest::Records, false},
      {"peek: H", WithWork(Peeking()), h, TPlayRequest::None, false},
      {"peek: Shift+H", WithWork(Peeking()), shift_h, TPlayRequest::None, false},
      {"peek: F5", WithWork(Peeking()), f5, TPlayRequest::None, false},
      {"carry: M", WithWork(KeysCarry()), m, TPlayRequest::None, false},
      {"carry: Ctrl+H", WithWork(KeysCarry()), ctrl_h, TPlayRequest::None, false},
      {"carry: H", WithWork(KeysCarry()), h, TPlayRequest::None, false},
      {"carry: Shift+H", WithWork(KeysCarry()), shift_h, TPlayRequest::None, false},
      {"carry: F5", WithWork(KeysCarry()), f5, TPlayRequest::None, false},
  };
  for (const THeld& c : cases) {
    SCOPED_TRACE(c.name);
    TState state = c.state;
    const TPlayStep step = KeyPress(state.board, state.ui, c.key);
    // True also in the rows where nothing happens: a held part or a peek makes play swallow the
    // key, not pass it on.
    EXPECT_TRUE(step.handled);
    EXPECT_EQ(step.request, c.request);
    EXPECT_EQ(step.move.has_value() || step.hinted, c.plays);
    // A hint shown by H moves the cursor and marks a home cell, so the state may differ in these
    // rows. In the others, including the free M and Ctrl+H, nothing may have changed.
    if (c.plays) continue;
    EXPECT_EQ(state.ui, c.state.ui);
    EXPECT_EQ(state.board.cur_cell, c.state.board.cur_cell);
    EXPECT_EQ(state.board.drag_on, c.state.board.drag_on);
    // This comparison can tell something because WithWork gave every cell a different part; a swap
    // or a restart would show here.
    EXPECT_EQ(state.board.part_no, c.state.board.part_no);
  }
}

// The cursor stops at the board's edges instead of wrapping.
TEST(PlayInput, CursorStopsAtTheEdges) {
  struct Edge {
    int16_t from;
    TKey key;
  };
  // Right from cell 4 matters most: 4 + 1 = 5 is a valid cell, the first of row 2, so a check
  // against 1 to 16 alone would let the cursor wrap. The others would leave the range, such as 13
  // + 4 = 17.
  for (const Edge edge : {Edge{1, TKey::Left}, Edge{1, TKey::Up}, Edge{4, TKey::Right},
                          Edge{13, TKey::Down}, Edge{16, TKey::Right}, Edge{16, TKey::Down}}) {
    // The cursor has to be shown first. While it is hidden an arrow only shows it, and the cell
    // would stay the same whatever the edge rule did.
    TState state = CursorShown();
    state.board.cur_cell = edge.from;
    KeyPress(state.board, state.ui, {edge.key, kNoMods, false});
    EXPECT_EQ(state.board.cur_cell, edge.from);
  }
}

// A part carried by keys away and back is put down on its own cell without a move.
TEST(PlayInput, CarriedBackByKeysChangesNothing) {
  TState state = CursorShown();
  // The path is pick up on 6, then 7, 11, 7 and back to 6. Each press, the pick-up included, must
  // give no move.
  for (const TKey key : {TKey::Space, TKey::Right, TKey::Down, TKey::Up, TKey::Left}) {
    EXPECT_FALSE(KeyPress(state.board, state.ui, {key, kNoMods, false}).move);
  }
  // Return puts down what space picked up, so the two keys are interchangeable within one carry.
  const TPlayStep drop = KeyPress(state.board, state.ui, {TKey::Return, kNoMods, false});
  EXPECT_FALSE(drop.move);
  // The carry has to end even though no move is given; otherwise the next arrow would still drag
  // the part along.
  EXPECT_FALSE(state.board.drag_on);
  EXPECT_EQ(state.ui.carrier, TCarrier::None);
}

}  // namespace
}  // namespace kova

// The rules of input: what a key or a pointer event does in each state of play.
#include "play/playinput.h"

#include <algorithm>

#include "play/hints.h"
#include "play/restart.h"

namespace kova {

namespace {

// Counter-clockwise quarters in one turn: a quarter clockwise is three of them.
constexpr int kQuarterLeft = 1;
constexpr int kQuarterRight = 3;

void BeginCarry(TBoard& board, TPlayUi& ui, TCarrier carrier, int16_t cell) {
  ui.carrier = carrier;
  ui.tile_cell = cell;
  board.drag_on = true;
  board.drag_from = cell;
}

// Whether a carry was in progress.
bool EndCarry(TBoard& board, TPlayUi& ui) {
  ui.carrier = TCarrier::None;
  const bool carrying = board.drag_on;
  board.drag_on = false;
  return carrying;
}

// The pointer on the board puts a part carried by keys back and hides the cursor, before it acts.
void PointerTakesOver(TBoard& board, TPlayUi& ui) {
  if (ui.carrier == TCarrier::Keys) EndCarry(board, ui);
  ui.cursor_shown = false;
  ui.hint_home.reset();
}

TPlayStep Handled() {
  TPlayStep step;
  step.handled = true;
  return step;
}

bool MovesCursor(TKeyAction action) {
  using enum TKeyAction;
  return action == Left || action == Right || action == Up || action == Down;
}

// One cell along, stopping at the board's edges; a carried tile goes along.
void MoveCursor(TBoard& board, TPlayUi& ui, TKeyAction action) {
  const int n = board.parts_num;
  int column = (board.cur_cell - 1) % n;
  int row = (board.cur_cell - 1) / n;
  if (action == TKeyAction::Left) --column;
  if (action == TKeyAction::Right) ++column;
  if (action == TKeyAction::Up) --row;
  if (action == TKeyAction::Down) ++row;
  column = std::clamp(column, 0, n - 1);
  row = std::clamp(row, 0, n - 1);
  board.cur_cell = static_cast<int16_t>(row * n + column + 1);
  if (ui.carrier == TCarrier::Keys) ui.tile_cell = board.cur_cell;
}

// While carrying, the keys only carry, drop and put back. On the part's own cell the drop
// changes nothing.
void CarryKey(TBoard& board, TPlayUi& ui, TKeyAction action, TPlayStep& step) {
  if (MovesCursor(action)) MoveCursor(board, ui, action);
  if (action == TKeyAction::Cancel) {
    EndCarry(board, ui);
    step.put_back = true;
  }
  if (action == TKeyAction::PickOrDrop) {
    EndCarry(board, ui);
    if (board.cur_cell != board.drag_from) {
      step.move = TSwap{board.drag_from, board.cur_cell};
    } else {
      step.put_back = true;
    }
  }
}

void IdleKey(TBoard& board, TPlayUi& ui, TKeyAction action, TPlayStep& step) {
  // The first cursor key shows the cursor where it is, without acting.
  if ((MovesCursor(action) || action == TKeyAction::PickOrDrop) && !ui.cursor_shown) {
    ui.cursor_shown = true;
    return;
  }
  switch (action) {
    case TKeyAction::PickOrDrop:
      BeginCarry(board, ui, TCarrier::Keys, board.cur_cell);
      step.picked_up = true;
      break;
    case TKeyAction::TurnLeft:
      step.move = TTurn{board.cur_cell, kQuarterLeft};
      break;
    case TKeyAction::TurnRight:
      step.move = TTurn{board.cur_cell, kQuarterRight};
      break;
    case TKeyAction::Undo:
      step.move = TUndo{};
      break;
    case TKeyAction::Redo:
      step.move = TRedo{};
      break;
    case TKeyAction::Peek:
      ui.peeking = true;
      break;
    case TKeyAction::Left:
    case TKeyAction::Right:
    case TKeyAction::Up:
    case TKeyAction::Down:
      MoveCursor(board, ui, action);
      break;
    case TKeyAction::Restart:
      if (std::optional<TPutCells> restart = RestartMoveOf(board, ui.loaded)) step.move = *restart;
      break;
    case TKeyAction::Hint:
      if (const std::optional<THint> hint = HintOf(board)) {
        board.cur_cell = hint->cell;
        ui.cursor_shown = true;
        ui.hint_home = hint->home;
        step.hinted = true;
      }
      step.no_hint = !step.hinted;
      break;
    case TKeyAction::HintMove:
      step.move = HintMoveOf(board);
      step.hinted = step.move.has_value();
      step.no_hint = !step.hinted;
      break;
    case TKeyAction::SwitchSound:
    case TKeyAction::Records:
    case TKeyAction::Help:
    case TKeyAction::Shelf:
    case TKeyAction::Preferences:
    case TKeyAction::Cancel:
      break;
  }
}

// Keys for the game's windows, which work with no puzzle shown too.
std::optional<TPlayRequest> RequestOf(TKeyAction action) {
  if (action == TKeyAction::SwitchSound) return TPlayRequest::SwitchSound;
  if (action == TKeyAction::Records) return TPlayRequest::Records;
  if (action == TKeyAction::Help) return TPlayRequest::Help;
  if (action == TKeyAction::Shelf) return TPlayRequest::Shelf;
  if (action == TKeyAction::Preferences) return TPlayRequest::Preferences;
  return std::nullopt;
}

}  // namespace

bool InsideClient(const TBoardPoint& at) {
  return at.x >= 0 && at.x <= at.client_width && at.y >= 0 && at.y <= at.client_height;
}

TPlayStep PointerPress(TBoard& board, TPlayUi& ui, TButton button, const TBoardPoint& at) {
  PointerTakesOver(board, ui);
  board.cur_cell = board.CellAt(at.x, at.y);
  TPlayStep step = Handled();
  if (!InsideClient(at)) return step;
  if (button == TButton::Left) {
    BeginCarry(board, ui, TCarrier::Mouse, board.cur_cell);
    step.picked_up = true;
  } else if (button == TButton::Right) {
    step.move = TTurn{board.cur_cell, kQuarterLeft};
  }
  return step;
}

// The floating tile follows the pointer from cell to cell, seen or not.
TPlayStep PointerMove(TBoard& board, TPlayUi& ui, const TBoardPoint& at) {
  PointerTakesOver(board, ui);
  board.cur_cell = board.CellAt(at.x, at.y);
  ui.tile_cell = board.cur_cell;
  return Handled();
}

TPlayStep PointerRelease(TBoard& board, TPlayUi& ui, TButton button, const TBoardPoint& at) {
  PointerTakesOver(board, ui);
  board.cur_cell = board.CellAt(at.x, at.y);
  TPlayStep step = Handled();
  if (button != TButton::Left) return step;
  if (!EndCarry(board, ui) || !InsideClient(at)) return step;
  if (board.cur_cell != board.drag_from) step.move = TSwap{board.drag_from, board.cur_cell};
  return step;
}

TPlayStep KeyPress(TBoard& board, TPlayUi& ui, const TKeyPress& key) {
  const std::optional<TKeyRow> row = KeyRowOf(key.key, key.mods);
  // Any key press ends the mark of a hint; a hint's key marks afresh.
  if (!key.auto_repeat) ui.hint_home.reset();
  if (!row) return {};
  const std::optional<TPlayRequest> request = RequestOf(row->action);
  if (!ui.playing && !request) return {};
  TPlayStep step = Handled();
  if (key.auto_repeat && !row->repeats) return step;
  if (request) {
    // While a part is carried only the carry's keys act.
    if (ui.carrier == TCarrier::None) step.request = *request;
    return step;
  }
  // A part held by the mouse, or a peek, leaves the keys of play alone.
  if (ui.peeking || ui.carrier == TCarrier::Mouse) return step;
  if (ui.carrier == TCarrier::Keys) {
    CarryKey(board, ui, row->action, step);
  } else {
    IdleKey(board, ui, row->action, step);
  }
  return step;
}

// Letting go of the peek's key, with whatever modifiers, ends the peek; a repeat's release does
// not.
TPlayStep KeyRelease(TBoard&, TPlayUi& ui, const TKeyPress& key) {
  const bool peek_key = std::ranges::any_of(KeyTable(), [&](const TKeyRow& row) {
    return row.key == key.key && row.action == TKeyAction::Peek;
  });
  if (!peek_key) return {};
  if (!key.auto_repeat) ui.peeking = false;
  return Handled();
}

void KeyCarryTaken(TBoard& board, TPlayUi& ui) {
  if (ui.carrier == TCarrier::Keys) EndCarry(board, ui);
}

void FocusLost(TPlayUi& ui) { ui.peeking = false; }

}  // namespace kova

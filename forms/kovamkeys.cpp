// Keyboard play on the main window: the cursor, carrying a part, turns, undo and redo, the peek.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "core/board.h"
#include "core/movehistory.h"
#include "forms/keyviews.h"
#include "forms/kovam.h"
#include "imaging/picturebuffers.h"
#include "platform/reporter.h"

namespace kova {

namespace {

// Counter-clockwise quarters in one turn: a quarter clockwise is three of them.
constexpr int kQuarterLeft = 1;
constexpr int kQuarterRight = 3;

// The action a key asks for; the keypad's keys count as the main ones.
std::optional<TKeyAction> ActionOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers() & ~Qt::KeypadModifier;
  const bool plain = keys == Qt::NoModifier;
  switch (event.key()) {
    case Qt::Key_Left:
      return plain ? std::optional(TKeyAction::Left) : std::nullopt;
    case Qt::Key_Right:
      return plain ? std::optional(TKeyAction::Right) : std::nullopt;
    case Qt::Key_Up:
      return plain ? std::optional(TKeyAction::Up) : std::nullopt;
    case Qt::Key_Down:
      return plain ? std::optional(TKeyAction::Down) : std::nullopt;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return plain ? std::optional(TKeyAction::PickOrDrop) : std::nullopt;
    case Qt::Key_Escape:
      return plain ? std::optional(TKeyAction::Cancel) : std::nullopt;
    case Qt::Key_P:
      return plain ? std::optional(TKeyAction::Peek) : std::nullopt;
    case Qt::Key_R:
      if (plain) return TKeyAction::TurnLeft;
      if (keys == Qt::ShiftModifier) return TKeyAction::TurnRight;
      return std::nullopt;
    case Qt::Key_Z:
      if (keys == Qt::ControlModifier) return TKeyAction::Undo;
      if (keys == (Qt::ControlModifier | Qt::ShiftModifier)) return TKeyAction::Redo;
      return std::nullopt;
    case Qt::Key_Y:
      return keys == Qt::ControlModifier ? std::optional(TKeyAction::Redo) : std::nullopt;
    default:
      return std::nullopt;
  }
}

bool MovesCursor(TKeyAction action) {
  return action == TKeyAction::Left || action == TKeyAction::Right || action == TKeyAction::Up ||
         action == TKeyAction::Down;
}

}  // namespace

void TfrmKOVAM::CreateKeyControls() {
  KeyCursor = new TKeyCursor(client_);
  KeyCursor->stackUnder(Panel1);
  PeekView = new TPeekView(client_);
  // P released in another window never reaches this one.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (focus != windowHandle()) EndPeek();
  });
}

void TfrmKOVAM::keyPressEvent(QKeyEvent* event) {
  const std::optional<TKeyAction> action = ActionOf(*event);
  // Without a puzzle the board is hidden and there is nothing to play.
  if (!action || Image1->isHidden()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  // A held key repeats; a held P or Space acts once, so the peek does not flicker and a part is
  // not picked up and dropped over and over.
  const bool once = *action == TKeyAction::Peek || *action == TKeyAction::PickOrDrop;
  if (event->isAutoRepeat() && once) return;
  Guarded([&] { KeyAction(*action); });
}

void TfrmKOVAM::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_P) {
    QMainWindow::keyReleaseEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) EndPeek();
}

void TfrmKOVAM::KeyAction(TKeyAction action) {
  // A part held by the mouse, or a peek, leaves the keys of play alone.
  if (peeking_ || (Board.drag_on && !key_carry_.On())) return;
  if (key_carry_.On()) {
    // While carrying, the keys only carry, drop and put back.
    if (MovesCursor(action)) MoveKeyCursor(action);
    if (action == TKeyAction::PickOrDrop) DropKeyCarry();
    if (action == TKeyAction::Cancel) CancelKeyCarry();
    return;
  }
  // The first cursor key shows the cursor where it is, without acting.
  if ((MovesCursor(action) || action == TKeyAction::PickOrDrop) && KeyCursor->isHidden()) {
    ShowKeyCursor();
    return;
  }
  switch (action) {
    case TKeyAction::PickOrDrop:
      key_carry_.Begin();
      PickUp(Board.cur_cell);
      break;
    case TKeyAction::TurnLeft:
      TurnPart(Board.cur_cell, kQuarterLeft);
      break;
    case TKeyAction::TurnRight:
      TurnPart(Board.cur_cell, kQuarterRight);
      break;
    case TKeyAction::Undo:
      UndoMove();
      break;
    case TKeyAction::Redo:
      RedoMove();
      break;
    case TKeyAction::Peek:
      StartPeek();
      break;
    case TKeyAction::Left:
    case TKeyAction::Right:
    case TKeyAction::Up:
    case TKeyAction::Down:
      MoveKeyCursor(action);
      break;
    case TKeyAction::Cancel:
      break;
  }
}

void TfrmKOVAM::ShowKeyCursor() {
  KeyCursor->setGeometry(CellRect(Board.cur_cell));
  KeyCursor->show();
}

// One cell along, stopping at the board's edges; a carried tile goes along.
void TfrmKOVAM::MoveKeyCursor(TKeyAction action) {
  const int n = Board.parts_num;
  int column = (Board.cur_cell - 1) % n;
  int row = (Board.cur_cell - 1) / n;
  if (action == TKeyAction::Left) --column;
  if (action == TKeyAction::Right) ++column;
  if (action == TKeyAction::Up) --row;
  if (action == TKeyAction::Down) ++row;
  column = std::clamp(column, 0, n - 1);
  row = std::clamp(row, 0, n - 1);
  Board.cur_cell = static_cast<std::int16_t>(row * n + column + 1);
  ShowKeyCursor();
  if (key_carry_.On()) Panel2->move(CellRect(Board.cur_cell).topLeft());
}

// As a left release on the cursor's cell; on the part's own cell nothing changes.
void TfrmKOVAM::DropKeyCarry() {
  key_carry_.End();
  if (PutDown() && Board.cur_cell != Board.drag_from) SwapParts(Board.drag_from, Board.cur_cell);
}

void TfrmKOVAM::CancelKeyCarry() {
  key_carry_.End();
  PutDown();
}

void TfrmKOVAM::StartPeek() {
  const TBitmap* whole = PictureBuffers.whole_bmp();
  if (whole == nullptr) return;
  peeking_ = true;
  PeekView->ShowPicture(whole->Image());
}

void TfrmKOVAM::EndPeek() {
  peeking_ = false;
  PeekView->hide();
}

void TfrmKOVAM::HideKeyCursor() {
  if (key_carry_.On()) CancelKeyCarry();
  KeyCursor->hide();
}

void TfrmKOVAM::ResetKeyPlay() {
  HideKeyCursor();
  EndPeek();
  MoveHistory.Clear();
}

}  // namespace kova

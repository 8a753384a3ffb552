// The board's pointer handlers: carrying a part onto another cell, and turning a part.
#include <QEvent>
#include <QMouseEvent>

#include "core/board.h"
#include "forms/kovam.h"
#include "imaging/picturebuffers.h"
#include "platform/capture.h"
#include "platform/pixelat.h"
#include "platform/reporter.h"

namespace kova {

namespace {

// A control's own coordinate moved by its place, as the board's 16-bit position.
std::int16_t BoardCoordinate(int own, int place) { return static_cast<std::int16_t>(own + place); }

// A cancelled hold's release stays at its own (-1, -1), outside the board, so it never swaps
// whichever control held the pointer: moved by the floating tile's place it would land inside.
std::int16_t ReleaseCoordinate(int own, int place) {
  return CancellingHold() ? static_cast<std::int16_t>(own) : BoardCoordinate(own, place);
}

// A handler as a slot whose failures are reported, so the event loop goes on.
template <typename... Args>
auto GuardedSlot(TfrmKOVAM* form, void (TfrmKOVAM::*handler)(Args...)) {
  return [form, handler](Args... args) { Guarded([&] { (form->*handler)(args...); }); };
}

}  // namespace

void TfrmKOVAM::BindMouse() {
  connect(Image1, &TImage::MouseDown, this, GuardedSlot(this, &TfrmKOVAM::Image1MouseDown));
  connect(Image1, &TImage::MouseMove, this, GuardedSlot(this, &TfrmKOVAM::Image1MouseMove));
  connect(Image1, &TImage::MouseUp, this, GuardedSlot(this, &TfrmKOVAM::Image1MouseUp));
  connect(Panel2, &TPanel::MouseDown, this, GuardedSlot(this, &TfrmKOVAM::Panel2MouseDown));
  connect(Panel2, &TPanel::MouseUp, this, GuardedSlot(this, &TfrmKOVAM::Panel2MouseUp));
  // Moves over the client area that no control covers belong to the window itself.
  client_->setMouseTracking(true);
  client_->installEventFilter(this);
}

bool TfrmKOVAM::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::MouseMove) {
    const QPoint at = PixelAt(*client_, *static_cast<QMouseEvent*>(event));
    Guarded([&] { FormMouseMove(at.x(), at.y()); });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmKOVAM::Image1MouseDown(Qt::MouseButton button, int x, int y) {
  BoardPress(button, BoardCoordinate(x, Image1->x()), BoardCoordinate(y, Image1->y()));
}

void TfrmKOVAM::Image1MouseMove(int x, int y) {
  BoardMove(BoardCoordinate(x, Image1->x()), BoardCoordinate(y, Image1->y()));
}

void TfrmKOVAM::Image1MouseUp(Qt::MouseButton button, int x, int y) {
  BoardRelease(button, ReleaseCoordinate(x, Image1->x()), ReleaseCoordinate(y, Image1->y()));
}

void TfrmKOVAM::Panel2MouseDown(Qt::MouseButton button, int x, int y) {
  BoardPress(button, BoardCoordinate(x, Panel2->x()), BoardCoordinate(y, Panel2->y()));
}

void TfrmKOVAM::Panel2MouseUp(Qt::MouseButton button, int x, int y) {
  BoardRelease(button, ReleaseCoordinate(x, Panel2->x()), ReleaseCoordinate(y, Panel2->y()));
}

void TfrmKOVAM::FormMouseMove(int x, int y) {
  BoardMove(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

bool TfrmKOVAM::InsideClient(std::int16_t x, std::int16_t y) const {
  return x >= 0 && x <= ClientWidth() && y >= 0 && y <= ClientHeight();
}

void TfrmKOVAM::BoardPress(Qt::MouseButton button, std::int16_t x, std::int16_t y) {
  HideKeyCursor();
  Board.cur_cell = Board.CellAt(x, y);
  if (!InsideClient(x, y)) return;
  const std::int16_t cell = Board.cur_cell;
  if (button == Qt::LeftButton) {
    PickUp(cell);
  } else if (button == Qt::RightButton) {
    TurnPart(cell);
  }
}

void TfrmKOVAM::PickUp(std::int16_t cell) {
  const QPoint origin = CellRect(cell).topLeft();
  Panel1->move(origin);
  Panel1->show();
  Panel2->move(origin);
  Panel2->show();
  PictureBuffers.DrawDragTile(Image3->Canvas(), Board.part_no[cell], Board.part_dir[cell]);
  Image3->show();
  Board.drag_on = true;
  Board.drag_from = cell;
}

void TfrmKOVAM::BoardMove(std::int16_t x, std::int16_t y) {
  HideKeyCursor();
  Board.cur_cell = Board.CellAt(x, y);
  Panel2->move(CellRect(Board.cur_cell).topLeft());
}

void TfrmKOVAM::BoardRelease(Qt::MouseButton button, std::int16_t x, std::int16_t y) {
  HideKeyCursor();
  Board.cur_cell = Board.CellAt(x, y);
  if (button != Qt::LeftButton) return;
  const bool dragging = PutDown();
  if (!dragging || !InsideClient(x, y)) return;
  const std::int16_t from = Board.drag_from;
  const std::int16_t to = Board.cur_cell;
  if (to == from) return;
  SwapParts(from, to);
}

bool TfrmKOVAM::PutDown() {
  Panel1->hide();
  Image3->hide();
  Panel2->hide();
  const bool dragging = Board.drag_on;
  Board.drag_on = false;
  return dragging;
}

}  // namespace kova

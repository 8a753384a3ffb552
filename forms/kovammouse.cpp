// The board's pointer handlers: each pointer event on the board handed to the engine at its board
// position.
#include <QEvent>
#include <QMouseEvent>

#include "forms/kovam.h"
#include "platform/capture.h"
#include "platform/pixelat.h"
#include "platform/reporter.h"

namespace kova {

namespace {

// A control's own coordinate moved by its place, in the client area.
int ClientCoordinate(int own, int place) { return own + place; }

// A cancelled hold's release stays at its own (-1, -1), outside the board, so it never swaps
// whichever control held the pointer: moved by the floating tile's place it would land inside.
int ReleaseCoordinate(int own, int place) {
  return CancellingHold() ? own : ClientCoordinate(own, place);
}

TButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return TButton::Left;
  if (button == Qt::RightButton) return TButton::Right;
  return TButton::Other;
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
  Engine().Press(ButtonOf(button),
                 BoardPoint(ClientCoordinate(x, Image1->x()), ClientCoordinate(y, Image1->y())));
}

void TfrmKOVAM::Image1MouseMove(int x, int y) {
  Engine().Move(BoardPoint(ClientCoordinate(x, Image1->x()), ClientCoordinate(y, Image1->y())));
}

void TfrmKOVAM::Image1MouseUp(Qt::MouseButton button, int x, int y) {
  Engine().Release(ButtonOf(button), BoardPoint(ReleaseCoordinate(x, Image1->x()),
                                                ReleaseCoordinate(y, Image1->y())));
}

void TfrmKOVAM::Panel2MouseDown(Qt::MouseButton button, int x, int y) {
  Engine().Press(ButtonOf(button),
                 BoardPoint(ClientCoordinate(x, Panel2->x()), ClientCoordinate(y, Panel2->y())));
}

void TfrmKOVAM::Panel2MouseUp(Qt::MouseButton button, int x, int y) {
  Engine().Release(ButtonOf(button), BoardPoint(ReleaseCoordinate(x, Panel2->x()),
                                                ReleaseCoordinate(y, Panel2->y())));
}

void TfrmKOVAM::FormMouseMove(int x, int y) { Engine().Move(BoardPoint(x, y)); }

// The zoom taken off first, so the board's 16-bit position is the one the pointer has at 1×.
TBoardPoint TfrmKOVAM::BoardPoint(int x, int y) const {
  return {.x = static_cast<std::int16_t>(zoom_.Unscaled(x)),
          .y = static_cast<std::int16_t>(zoom_.Unscaled(y)),
          .client_width = zoom_.Unscaled(ClientWidth()),
          .client_height = zoom_.Unscaled(ClientHeight())};
}

}  // namespace kova

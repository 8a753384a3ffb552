// The hint's frame: square dashes of two colours, inside the room the cursor's rings take.
#include "forms/hintframe.h"

#include <QPainter>

namespace kova {

namespace {
constexpr QRgb kDashDark = qRgb(0, 0, 160);
constexpr QRgb kDashLight = qRgb(255, 255, 255);
// Inside the cursor's four pixels, so a cell with both shows both.
constexpr int kInset = 5;
constexpr int kDash = 4;
}  // namespace

THintFrame::THintFrame(QWidget* parent) : TZoomedWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// Filled squares along the four edges, alternating colours.
void THintFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ZoomPainter(painter, Zoom());
  const QRect ring = BoardRect().adjusted(kInset, kInset, -kInset, -kInset);
  if (ring.width() < 2 * kDash || ring.height() < 2 * kDash) return;
  // Coloured by place, so the dashes alternate along every edge.
  const auto dash = [&](int x, int y) {
    const bool dark = ((x - ring.left()) / kDash + (y - ring.top()) / kDash) % 2 == 0;
    painter.fillRect(QRect(x, y, kDash, kDash), QColor(dark ? kDashDark : kDashLight));
  };
  for (int x = ring.left(); x + kDash <= ring.right() + 1; x += kDash) {
    dash(x, ring.top());
    dash(x, ring.bottom() + 1 - kDash);
  }
  for (int y = ring.top() + kDash; y + 2 * kDash <= ring.bottom() + 1; y += kDash) {
    dash(ring.left(), y);
    dash(ring.right() + 1 - kDash, y);
  }
}

}  // namespace kova

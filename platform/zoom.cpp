// Scaling board geometry by a zoom step.
#include "platform/zoom.h"

#include <QPainter>

namespace kova {

namespace {
// Division taken towards minus infinity, so a place left of or above the board stays outside it.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }
// Rounds up by flooring the negated value: for 7 by 3, FloorDiv(-7, 3) is -3, so the result is 3.
int CeilDiv(int value, int by) { return -FloorDiv(-value, by); }
}  // namespace

int TZoom::Scaled(int length) const { return FloorDiv(length * times, parts); }

QRect TZoom::Scaled(const QRect& rect) const {
  // This QRect constructor takes an inclusive bottom right corner, hence the - 1. At {1, 3} a cell
  // at 4, 4 wide, runs from 1 up to 8 / 3 = 2, exclusive, and the next cell starts at 2.
  return QRect(
      QPoint(Scaled(rect.left()), Scaled(rect.top())),
      QPoint(Scaled(rect.left() + rect.width()) - 1, Scaled(rect.top() + rect.height()) - 1));
}

QSize TZoom::Scaled(const QSize& size) const {
  return {Scaled(size.width()), Scaled(size.height())};
}

int TZoom::Unscaled(int shown) const { return FloorDiv(shown * parts, times); }

QPoint TZoom::Unscaled(const QPoint& shown) const {
  return {Unscaled(shown.x()), Unscaled(shown.y())};
}

QRect TZoom::Covering(const QRect& shown) const {
  const QPoint first = Unscaled(shown.topLeft());
  // The far edges round up while the near ones round down, so a partly shown board pixel is
  // included: 10 shown pixels from 0 at 3× need 4 board pixels.
  const int right = CeilDiv((shown.left() + shown.width()) * parts, times);
  const int bottom = CeilDiv((shown.top() + shown.height()) * parts, times);
  return QRect(first, QPoint(right - 1, bottom - 1));
}

void ZoomPainter(QPainter& painter, const TZoom& zoom) {
  if (zoom.IsOne()) return;
  const qreal factor = static_cast<qreal>(zoom.times) / zoom.parts;
  painter.scale(factor, factor);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom.Shrinks());
}

}  // namespace kova

// Pointer positions taken down to their pixel.
#include "platform/pixelat.h"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace kova {

namespace {
QPoint TakenDown(const QPointF& position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}
}  // namespace

QPoint PixelAt(const QWidget& receiver, const QMouseEvent& event) {
  // Qt hands a widget its position rounded; the position in the window keeps the fraction.
  const QPointF exact = receiver.mapFrom(receiver.window(), event.scenePosition());
  // An event made for the control itself carries its own position as the window's, a whole
  // control's place away from the rounded one: then its own position is the exact one.
  const QPointF gap = exact - event.position();
  if (std::abs(gap.x()) >= 1 || std::abs(gap.y()) >= 1) return TakenDown(event.position());
  return TakenDown(exact);
}

}  // namespace kova

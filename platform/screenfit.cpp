// Frames kept on the screen.
#include "platform/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace kova {

namespace {
// The edge moved back over the far side first, so the near side wins when both are out.
int PulledEdge(int edge, int length, int area_start, int area_length) {
  return std::max(area_start, std::min(edge, area_start + area_length - length));
}
}  // namespace

QPoint PulledInside(const QRect& frame, const QRect& area) {
  return {PulledEdge(frame.left(), frame.width(), area.left(), area.width()),
          PulledEdge(frame.top(), frame.height(), area.top(), area.height())};
}

QRect AvailableAreaFor(const QRect& frame, const QScreen* fallback) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = fallback;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : frame;
}

}  // namespace kova

// Keeping a window's frame within the available area of the screen it stands on.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

namespace kova {

// The frame's corner moved as little as puts the whole frame inside the area; a frame larger than
// the area keeps its top and left edges inside.
QPoint PulledInside(const QRect& frame, const QRect& area);

// The available area of the screen under the frame's centre, else of the fallback screen.
QRect AvailableAreaFor(const QRect& frame, const QScreen* fallback);

}  // namespace kova

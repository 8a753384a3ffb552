// The pixel of a control that a pointer event lies in, exact under any scale factor.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace kova {

// Taken down, not rounded, from the event's unrounded place in its window: under a scale factor
// the last physical pixels of a logical pixel still belong to it.
QPoint PixelAt(const QWidget& receiver, const QMouseEvent& event);

}  // namespace kova

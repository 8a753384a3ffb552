// A board cell's square as Qt geometry.
#pragma once

#include <QRect>

#include "core/board.h"

namespace kova {

inline QPoint CellOriginPoint(const TCellSquare& square) { return {square.left, square.top}; }

inline QRect CellRectOf(const TCellSquare& square) {
  return {square.left, square.top, square.side, square.side};
}

}  // namespace kova

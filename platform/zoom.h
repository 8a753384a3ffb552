// A whole-step zoom of the board: k× or 1/k×, and the scaling of board geometry by it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <compare>

class QPainter;

namespace kova {

// times / parts, one of them 1: 3× is {3, 1}, ⅓ is {1, 3}.
struct TZoom {
  int times = 1;
  int parts = 1;

  bool IsOne() const { return times == 1 && parts == 1; }
  bool Shrinks() const { return parts > 1; }
  // Ordered by size, so ⅓ < ½ < 1× < 2×.
  std::strong_ordering operator<=>(const TZoom& other) const {
    return times * other.parts <=> other.times * parts;
  }
  bool operator==(const TZoom& other) const = default;

  // A board length or coordinate as shown, taken down.
  int Scaled(int length) const;
  // Edges scaled on their own, so neighbouring cells meet without a gap.
  QRect Scaled(const QRect& rect) const;
  QSize Scaled(const QSize& size) const;
  // A shown position as the board position it lies on, taken down.
  int Unscaled(int shown) const;
  QPoint Unscaled(const QPoint& shown) const;
  // The board rectangle whose scaled pixels cover this shown rectangle.
  QRect Covering(const QRect& shown) const;
};

// Sets the painter to draw board geometry at this zoom: whole steps pixel for pixel, steps below
// one smoothly.
void ZoomPainter(QPainter& painter, const TZoom& zoom);

}  // namespace kova

// Small drawing pieces the sample pictures share: the unit square, clouds and birds.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace kova {

// Antialiased drawing in units of the picture's side: (0, 0) top left, (1, 1) bottom right.
void UseUnitSquare(QPainter& painter);

// A cloud of overlapping puffs, `width` wide, its flat base through `centre`.
void DrawCloud(QPainter& painter, QPointF centre, double width, const QBrush& brush);

// A bird in flight seen from afar: two curved wing strokes meeting at `centre`.
void DrawBird(QPainter& painter, QPointF centre, double span, const QColor& colour);

}  // namespace kova

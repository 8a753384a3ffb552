// Shared drawing pieces in the picture's units: the unit square, clouds of puffs, birds.
#include "samples/drawing.h"

#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <array>

namespace kova {

namespace {

// One puff of a cloud: its centre and radius as shares of the cloud's width.
struct TPuff {
  double x;
  double y;
  double radius;
};

// Uneven puffs, so a cloud looks different turned than upright.
constexpr std::array kPuffs{
    TPuff{-0.32, -0.06, 0.16}, TPuff{-0.12, -0.16, 0.22}, TPuff{0.12, -0.2, 0.26},
    TPuff{0.33, -0.08, 0.17},  TPuff{0.0, -0.06, 0.2},
};
// The base is cut flat so the cloud sits on a line.
constexpr double kBaseHalfWidth = 0.48;
constexpr double kBaseHeight = 0.1;

constexpr double kWingLift = 0.35;
constexpr double kWingPenShare = 0.12;

}  // namespace

void UseUnitSquare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = painter.device()->width();
  painter.scale(side, side);
}

void DrawCloud(QPainter& painter, QPointF centre, double width, const QBrush& brush) {
  painter.save();
  painter.setClipRect(QRectF(centre.x() - width, centre.y() - width, 2 * width, width));
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  for (const TPuff& puff : kPuffs) {
    const QPointF middle = centre + QPointF(puff.x, puff.y) * width;
    painter.drawEllipse(middle, puff.radius * width, puff.radius * width);
  }
  painter.drawRect(QRectF(centre.x() - kBaseHalfWidth * width, centre.y() - kBaseHeight * width,
                          2 * kBaseHalfWidth * width, kBaseHeight * width));
  painter.restore();
}

void DrawBird(QPainter& painter, QPointF centre, double span, const QColor& colour) {
  const double half = span / 2;
  const double lift = span * kWingLift;
  QPainterPath wings(centre + QPointF(-half, -lift));
  wings.quadTo(centre + QPointF(-half / 2, -lift), centre);
  wings.quadTo(centre + QPointF(half / 2, -lift), centre + QPointF(half, -lift));
  painter.save();
  QPen pen(colour, span * kWingPenShare);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(wings);
  painter.restore();
}

}  // namespace kova

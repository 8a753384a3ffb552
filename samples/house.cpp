// The house: a cottage with a red roof under a sunny sky, an apple tree, a kite, a fence and a
// flowery meadow with a path to the door.
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "samples/drawing.h"
#include "samples/pictures.h"

namespace kova {

namespace {

// Positions and sizes are shares of the picture's side, y growing downwards. The sky fill ends at
// this height and the grass fill starts there; together they cover the whole picture, so a change
// here moves both and opens no gap.
constexpr double kMeadowTop = 0.66;
// The walls and the door both end at y = 0.8, below the meadow's top at 0.66, so the house stands
// in the grass and not on the horizon. Move the two together.
constexpr QRectF kWalls(0.12, 0.44, 0.46, 0.36);
constexpr QRectF kDoor(0.3, 0.62, 0.1, 0.18);
constexpr QPointF kSunCentre(0.85, 0.13);
constexpr double kSunRadius = 0.075;
constexpr QPointF kCrownCentre(0.78, 0.42);
constexpr double kCrownRadius = 0.13;

void DrawSky(QPainter& painter) {
  // The gradient runs aslant, so the blue changes across the picture as well as down it and plain
  // sky differs from side to side.
  QLinearGradient sky(0, 0, 0.3, kMeadowTop);
  sky.setColorAt(0.0, QColor(0x2f, 0x7f, 0xd8));
  sky.setColorAt(1.0, QColor(0xc8, 0xec, 0xff));
  painter.fillRect(QRectF(0, 0, 1, kMeadowTop), sky);

  constexpr int kRays = 12;
  constexpr double kRayStart = 0.1;
  constexpr double kRayEnd = 0.16;
  // The pen's width is in picture units too, because the painter is scaled: 0.012 on a side of 320
  // pixels is nearly 4 pixels.
  QPen ray(QColor(0xff, 0xd8, 0x30), 0.012);
  ray.setCapStyle(Qt::RoundCap);
  painter.setPen(ray);
  // The rays are spaced evenly round the sun and start 0.025 outside its disc. Ray 3 has an angle
  // of 90 degrees, which points down as y grows downwards: it runs from (0.85, 0.23) to (0.85,
  // 0.29).
  for (int i = 0; i < kRays; ++i) {
    const double radians = 2 * std::numbers::pi * i / kRays;
    const QPointF direction(std::cos(radians), std::sin(radians));
    painter.drawLine(kSunCentre + direction * kRayStart, kSunCentre + direction * kRayEnd);
  }
  // Without this the disc would get the thick ray pen as its outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xff, 0xd0, 0x20));
  painter.drawEllipse(kSunCentre, kSunRadius, kSunRadius);

  const QBrush white(QColor(0xff, 0xff, 0xff));
  DrawCloud(painter, {0.26, 0.14}, 0.26, white);
  DrawCloud(painter, {0.1, 0.36}, 0.16, white);
  DrawBird(painter, {0.52, 0.08}, 0.05, QColor(0x30, 0x30, 0x50));
  DrawBird(painter, {0.6, 0.13}, 0.04, QColor(0x30, 0x30, 0x50));
}

// Comes before the meadow and the tree on purpose: the string ends at y = 0.7, so the grass hides
// its last stretch below 0.66, and the crown covers part of it higher up.
void DrawKite(QPainter& painter) {
  const QPointF top(0.92, 0.24);
  const QPointF left(0.87, 0.3);
  const QPointF right(0.97, 0.29);
  const QPointF tail(0.925, 0.38);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.004));
  painter.drawLine(tail, QPointF(0.84, 0.7));
  painter.setBrush(QColor(0xff, 0x40, 0x80));
  // The corners go round the edge in order; with top and tail next to each other the outline would
  // cross itself.
  painter.drawPolygon(QPolygonF{top, right, tail, left});
  painter.setBrush(QColor(0x50, 0x30, 0xd0));
  // This triangle lies over the right half of the kite and shares its top and right corners, so
  // those must move with it.
  painter.drawPolygon(QPolygonF{top, right, QPointF(0.922, 0.3)});
}

void DrawMeadow(QPainter& painter) {
  QLinearGradient grass(0, kMeadowTop, 0.2, 1);
  grass.setColorAt(0.0, QColor(0x7c, 0xc8, 0x4a));
  grass.setColorAt(1.0, QColor(0x2e, 0x8a, 0x2e));
  // The pen stays off for the rest of the method. DrawKite leaves its grey pen set, which would
  // otherwise outline the path, the fence and the flowers.
  painter.setPen(Qt::NoPen);
  painter.fillRect(QRectF(0, kMeadowTop, 1, 1 - kMeadowTop), grass);

  painter.setBrush(QColor(0xd8, 0xb8, 0x80));
  // The path starts at the door's bottom corners, 0.1 wide, and widens to 0.46 at the picture's
  // lower edge, so it seems to come towards the viewer. Being tied to kDoor, it follows when the
  // door moves.
  painter.drawPolygon(QPolygonF{kDoor.bottomLeft(), kDoor.bottomRight(), {0.62, 1}, {0.16, 1}});

  // The fence runs from the tree to the right edge.
  const QColor wood(0xf0, 0xe8, 0xd8);
  painter.setBrush(wood);
  constexpr int kPickets = 5;
  constexpr double kPicketGap = 0.04;
  // Pickets start at x = 0.83, 0.87 and so on to 0.99, each 0.024 wide with a gap of 0.016. The
  // last would reach 1.014, so the picture's edge cuts it and the fence seems to go on.
  for (int i = 0; i < kPickets; ++i) {
    const double x = 0.83 + kPicketGap * i;
    painter.drawPolygon(
        QPolygonF{{x, 0.7}, {x + 0.012, 0.685}, {x + 0.024, 0.7}, {x + 0.024, 0.8}, {x, 0.8}});
  }
  painter.drawRect(QRectF(0.82, 0.72, 0.18, 0.014));
  painter.drawRect(QRectF(0.82, 0.77, 0.18, 0.014));

  struct TFlower {
    QPointF centre;
    QColor colour;
  };
  const std::array flowers{
      TFlower{{0.05, 0.84}, QColor(0xff, 0x50, 0x50)},
      TFlower{{0.1, 0.94}, QColor(0xff, 0xe0, 0x40)},
      TFlower{{0.68, 0.86}, QColor(0xb0, 0x60, 0xff)},
      TFlower{{0.76, 0.95}, QColor(0xff, 0x80, 0xc0)},
      TFlower{{0.88, 0.9}, QColor(0xff, 0xe0, 0x40)},
      TFlower{{0.95, 0.97}, QColor(0xff, 0x50, 0x50)},
      TFlower{{0.6, 0.76}, QColor(0xff, 0xff, 0xff)},
      TFlower{{0.03, 0.72}, QColor(0xb0, 0x60, 0xff)},
  };
  constexpr double kPetalRadius = 0.012;
  constexpr double kPetalOffset = 0.012;
  // The petals' offset equals their radius, so each petal's rim touches the flower's centre. The
  // orange disc goes on last to cover where they meet.
  for (const TFlower& flower : flowers) {
    painter.setBrush(flower.colour);
    for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
      painter.drawEllipse(flower.centre + offset * kPetalOffset, kPetalRadius, kPetalRadius);
    }
    painter.setBrush(QColor(0xff, 0xa0, 0x00));
    painter.drawEllipse(flower.centre, kPetalRadius, kPetalRadius);
  }
}

// One white pen draws both the frame and the crossbars, centred on the edge, so the frame sticks
// out 0.006 beyond the given rectangle. The pen is still set on return; the caller has to put it
// off before drawing shapes without outlines.
void DrawWindow(QPainter& painter, const QRectF& frame) {
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 0.012));
  painter.setBrush(QColor(0x90, 0xd0, 0xff));
  painter.drawRect(frame);
  painter.drawLine(QPointF(frame.center().x(), frame.top()),
                   QPointF(frame.center().x(), frame.bottom()));
  painter.drawLine(QPointF(frame.left(), frame.center().y()),
                   QPointF(frame.right(), frame.center().y()));
}

// Paints from back to front, as later shapes hide earlier ones. The chimney reaches down to y =
// 0.37, while the roof's slope passes its sides at about 0.29 and 0.35, so the roof painted
// afterwards hides its foot.
void DrawHouseItself(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x9a, 0x4a, 0x2a));
  painter.drawRect(QRectF(0.45, 0.25, 0.06, 0.12));
  painter.setBrush(QColor(0xe8, 0xe8, 0xf0));
  // Each puff is further right, higher and bigger than the last: the first is centred at (0.49,
  // 0.22), the third at (0.56, 0.12) with a half-width of 0.032.
  for (const double step : {0.0, 1.0, 2.0}) {
    painter.drawEllipse(QPointF(0.49 + 0.035 * step, 0.22 - 0.05 * step), 0.02 + 0.006 * step,
                        0.016 + 0.005 * step);
  }

  painter.setBrush(QColor(0xff, 0xe6, 0xa8));
  painter.drawRect(kWalls);
  painter.setBrush(QColor(0xd8, 0x2a, 0x2a));
  // The roof overhangs the walls by 0.05 on either side, and its base lies 0.02 below their top,
  // so no sky shows between them.
  painter.drawPolygon(QPolygonF{{0.07, 0.46}, {0.35, 0.2}, {0.63, 0.46}});
  painter.setBrush(QColor(0xa0, 0x18, 0x18));
  painter.drawRect(QRectF(0.07, 0.455, 0.56, 0.02));

  DrawWindow(painter, QRectF(0.16, 0.52, 0.1, 0.09));
  DrawWindow(painter, QRectF(0.44, 0.52, 0.1, 0.09));
  // This window lies within the roof, so it has to come after the roof is painted.
  DrawWindow(painter, QRectF(0.31, 0.34, 0.08, 0.07));
  // DrawWindow left its white pen set, which would frame the door and the knob.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x7a, 0x44, 0x1e));
  painter.drawRect(kDoor);
  painter.setBrush(QColor(0xff, 0xd0, 0x40));
  painter.drawEllipse(QPointF(kDoor.right() - 0.02, kDoor.center().y()), 0.008, 0.008);
}

// The trunk goes first so that the crown covers its top end.
void DrawTree(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x7a, 0x4a, 0x22));
  painter.drawPolygon(QPolygonF{{0.75, 0.82}, {0.765, 0.45}, {0.795, 0.45}, {0.81, 0.82}});
  // The gradient is placed in the picture, not in each ellipse, so the shading runs unbroken over
  // all three parts of the crown. Past its radius of 0.182 the leaves keep the darkest green.
  QRadialGradient leaves(kCrownCentre - QPointF(0.04, 0.05), kCrownRadius * 1.4);
  leaves.setColorAt(0.0, QColor(0x6c, 0xd0, 0x50));
  leaves.setColorAt(1.0, QColor(0x1e, 0x70, 0x28));
  painter.setBrush(leaves);
  painter.drawEllipse(kCrownCentre, kCrownRadius, kCrownRadius * 0.9);
  painter.drawEllipse(kCrownCentre + QPointF(-0.08, 0.05), 0.07, 0.06);
  painter.drawEllipse(kCrownCentre + QPointF(0.09, 0.06), 0.065, 0.055);
  painter.setBrush(QColor(0xe8, 0x20, 0x20));
  constexpr std::array kApples{QPointF(0.72, 0.4), QPointF(0.8, 0.35), QPointF(0.86, 0.46),
                               QPointF(0.76, 0.49), QPointF(0.7, 0.47)};
  for (const QPointF& apple : kApples) painter.drawEllipse(apple, 0.014, 0.014);
}

}  // namespace

// A new QImage holds undefined pixels, and the sky and the meadow between them overwrite every
// one. The unit square must be set before any drawing, and the order of the calls decides what
// hides what: the house covers the top of the path, and the tree stands in front of the kite's
// string.
QImage DrawHouse(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  QPainter painter(&picture);
  UseUnitSquare(painter);
  DrawSky(painter);
  DrawKite(painter);
  DrawMeadow(painter);
  DrawHouseItself(painter);
  DrawTree(painter);
  return picture;
}

}  // namespace kova

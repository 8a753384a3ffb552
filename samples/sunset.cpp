// The sunset: a glowing sky with clouds and birds, the sun sinking behind two mountain ranges,
// and a lake that mirrors its light.
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>

#include "samples/drawing.h"
#include "samples/pictures.h"

namespace kova {

namespace {

// The sky fill, the feet of both mountain ranges and the top of the lake all meet at this height,
// so they must keep using the same constant to leave no gap.
constexpr double kShore = 0.74;
// The glow, the sun's disc and the stripes on the water all take their place from this point, so
// the reflection stays under the sun when it moves.
constexpr QPointF kSunCentre(0.64, 0.6);
constexpr double kSunRadius = 0.13;
constexpr double kGlowRadius = 0.6;

void DrawSky(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, kShore);
  sky.setColorAt(0.0, QColor(0x1d, 0x0b, 0x3f));
  sky.setColorAt(0.35, QColor(0x6b, 0x2c, 0x7a));
  sky.setColorAt(0.65, QColor(0xd9, 0x48, 0x6b));
  sky.setColorAt(0.85, QColor(0xf7, 0x89, 0x4a));
  sky.setColorAt(1.0, QColor(0xfd, 0xd4, 0x6b));
  painter.fillRect(QRectF(0, 0, 1, kShore), sky);

  // Both stops have the same colour and differ in opacity alone, so the glow fades without
  // changing tint. Beyond 0.6 from the sun, as in the top left corner, it adds nothing. Without it
  // each row of the sky would be one colour from side to side.
  QRadialGradient glow(kSunCentre, kGlowRadius);
  glow.setColorAt(0.0, QColor(255, 236, 160, 200));
  glow.setColorAt(1.0, QColor(255, 236, 160, 0));
  painter.fillRect(QRectF(0, 0, 1, kShore), glow);
}

void DrawSun(QPainter& painter) {
  // The gradient's radius equals the disc's, so the last stop falls exactly on the rim.
  QRadialGradient sun(kSunCentre, kSunRadius);
  sun.setColorAt(0.0, QColor(0xff, 0xf6, 0xc8));
  sun.setColorAt(0.7, QColor(0xff, 0xd2, 0x4a));
  sun.setColorAt(1.0, QColor(0xff, 0x9a, 0x2e));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sun);
  painter.drawEllipse(kSunCentre, kSunRadius, kSunRadius);
}

void DrawCloudsAndBirds(QPainter& painter) {
  struct TCloud {
    // The middle of the flat underside, not of the cloud: the puffs rise above this point.
    QPointF base;
    double width;
  };
  constexpr std::array kClouds{TCloud{{0.18, 0.2}, 0.3}, TCloud{{0.74, 0.13}, 0.24},
                               TCloud{{0.42, 0.4}, 0.26}, TCloud{{0.9, 0.42}, 0.16}};
  // One gradient in picture coordinates serves all the clouds, so their tint depends on their
  // height. At y = 0.13 the colour is a fifth of the way from violet to pink, at 0.42 more than
  // nine tenths.
  QLinearGradient lit(0, 0.05, 0, 0.45);
  lit.setColorAt(0.0, QColor(0xb8, 0x8c, 0xd8));
  lit.setColorAt(1.0, QColor(0xff, 0xb0, 0x9a));
  for (const TCloud& cloud : kClouds) DrawCloud(painter, cloud.base, cloud.width, lit);

  struct TBird {
    QPointF centre;
    double span;
  };
  constexpr std::array kBirds{TBird{{0.38, 0.1}, 0.06}, TBird{{0.46, 0.15}, 0.045},
                              TBird{{0.9, 0.26}, 0.05}, TBird{{0.07, 0.36}, 0.04}};
  const QColor silhouette(0x2a, 0x12, 0x30);
  for (const TBird& bird : kBirds) DrawBird(painter, bird.centre, bird.span, silhouette);
}

// The far range goes first and the near one over it. Both outlines start and end on the shore at
// the picture's sides, so they close along the waterline. They also hide the lower sun: at x =
// 0.64 the far ridge lies at 0.535, while the disc reaches from 0.47 to 0.73.
void DrawMountains(QPainter& painter) {
  const QPolygonF far{{0, kShore},  {0, 0.55},    {0.12, 0.46}, {0.22, 0.52},
                      {0.36, 0.4},  {0.5, 0.53},  {0.58, 0.49}, {0.7, 0.58},
                      {0.84, 0.47}, {0.94, 0.53}, {1, 0.5},     {1, kShore}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x9a, 0x4f, 0x8e));
  painter.drawPolygon(far);

  const QPolygonF near{{0, kShore},  {0, 0.62},    {0.1, 0.58}, {0.27, 0.36},
                       {0.4, 0.6},   {0.48, 0.66}, {0.6, 0.69}, {0.78, 0.55},
                       {0.88, 0.62}, {1, 0.66},    {1, kShore}};
  painter.setBrush(QColor(0x3b, 0x1f, 0x4f));
  painter.drawPolygon(near);

  // The first corner is the near range's highest peak, so the two must move together; the others
  // make the jagged lower edge.
  const QPolygonF snow{{0.27, 0.36},  {0.31, 0.42},   {0.285, 0.415},
                       {0.265, 0.44}, {0.245, 0.415}, {0.225, 0.43}};
  painter.setBrush(QColor(0xf4, 0xd6, 0xe4));
  painter.drawPolygon(snow);
}

// Expects the pen to be off, as DrawMountains leaves it; otherwise the stripes, the hull and the
// figure above it would be outlined.
void DrawLake(QPainter& painter) {
  QLinearGradient water(0, kShore, 0, 1);
  water.setColorAt(0.0, QColor(0x7a, 0x3a, 0x78));
  water.setColorAt(1.0, QColor(0x14, 0x0a, 0x2e));
  painter.fillRect(QRectF(0, kShore, 1, 1 - kShore), water);

  // The sun's path on the water: bright stripes that narrow away from the shore.
  constexpr int kStripes = 8;
  constexpr double kStripeGap = 0.03;
  constexpr double kStripeHeight = 0.012;
  constexpr double kWidestStripe = 0.34;
  // Half the height, which rounds the ends of each stripe fully.
  constexpr double kStripeCorner = kStripeHeight / 2;
  constexpr int kNearestAlpha = 230;
  constexpr int kAlphaFadePerStripe = 20;
  // Stripe 0 is 0.34 wide at y = 0.755 with alpha 230; stripe 7 is 0.0425 wide at y = 0.965 with
  // alpha 90. Dividing by kStripes keeps the last width above zero. More stripes would soon pass
  // the lower edge, and from the thirteenth on the alpha would be negative.
  for (int i = 0; i < kStripes; ++i) {
    const double width = kWidestStripe * (1.0 - static_cast<double>(i) / kStripes);
    const double y = kShore + kStripeGap * (i + 0.5);
    painter.setBrush(QColor(0xff, 0xc8, 0x5a, kNearestAlpha - kAlphaFadePerStripe * i));
    painter.drawRoundedRect(QRectF(kSunCentre.x() - width / 2, y, width, kStripeHeight),
                            kStripeCorner, kStripeCorner);
  }

  // A rowing boat on the left and reeds in the bottom right corner.
  const QColor silhouette(0x1a, 0x0a, 0x22);
  painter.setBrush(silhouette);
  const QPolygonF hull{{0.08, 0.86}, {0.32, 0.86}, {0.28, 0.9}, {0.12, 0.9}};
  painter.drawPolygon(hull);
  // Reaches down to 0.863, just past the hull's top at 0.86, so the two join into one silhouette.
  painter.drawEllipse(QPointF(0.2, 0.835), 0.022, 0.028);
  QPen oar(silhouette, 0.008);
  painter.setPen(oar);
  painter.drawLine(QPointF(0.14, 0.82), QPointF(0.3, 0.94));
  oar.setWidthF(0.01);
  oar.setCapStyle(Qt::RoundCap);
  // The painter keeps its own copy of the pen, so the new width and cap need a second setPen to
  // take effect.
  painter.setPen(oar);
  // Each reed starts on the picture's lower edge, so it seems to grow from below it.
  constexpr std::array kReeds{QLineF(0.86, 1, 0.84, 0.84), QLineF(0.9, 1, 0.9, 0.8),
                              QLineF(0.94, 1, 0.97, 0.86), QLineF(0.98, 1, 1.0, 0.9)};
  for (const QLineF& reed : kReeds) painter.drawLine(reed);
  painter.setPen(Qt::NoPen);
}

}  // namespace

// The sky and the lake together fill every pixel of the new, undefined image. The mountains must
// follow the sun to hide its lower part, and the lake must follow the mountains because it relies
// on the pen they leave.
QImage DrawSunset(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  QPainter painter(&picture);
  UseUnitSquare(painter);
  DrawSky(painter);
  DrawCloudsAndBirds(painter);
  DrawSun(painter);
  DrawMountains(painter);
  DrawLake(painter);
  return picture;
}

}  // namespace kova

// The mosaic: tesserae coloured round the colour wheel behind a mandala of rainbow petals, so
// each part carries its own hues and the rings show which way it faces.
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "samples/drawing.h"
#include "samples/pictures.h"

namespace kova {

namespace {

constexpr QPointF kCentre(0.5, 0.5);
constexpr int kTesseraeAcross = 16;
constexpr double kGroutShare = 0.14;
constexpr int kFullTurn = 360;

constexpr double kOuterRing = 0.47;
constexpr double kPetalRing = 0.31;
constexpr int kPetals = 12;
constexpr double kInnerDisc = 0.17;
constexpr int kStarPoints = 8;
const QColor kGold(0xff, 0xe0, 0x7a);
// The petals and the star's points: brighter and more saturated than the tesserae.
constexpr int kBoldSaturation = 215;
constexpr int kBoldValue = 245;

// The hue of a point is its angle round the centre, so no two directions share a colour.
int HueAt(QPointF point) {
  const QLineF ray(kCentre, point);
  return static_cast<int>(ray.angle()) % kFullTurn;
}

void DrawTesserae(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, 1, 1), QColor(0x24, 0x1e, 0x2e));
  constexpr double kSize = 1.0 / kTesseraeAcross;
  constexpr double kGrout = kSize * kGroutShare;
  // Half the diagonal: the corners lie this far from the centre.
  constexpr double kMaxDistance = 0.71;
  constexpr int kSaturation = 170;
  constexpr int kBrightest = 255;
  constexpr int kCornerDarkening = 110;
  constexpr int kAlternateShade = 18;
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < kTesseraeAcross; ++row) {
    for (int column = 0; column < kTesseraeAcross; ++column) {
      const QRectF square(column * kSize + kGrout / 2, row * kSize + kGrout / 2, kSize - kGrout,
                          kSize - kGrout);
      const double distance = QLineF(kCentre, square.center()).length() / kMaxDistance;
      // Darker towards the corners, and every other tessera a shade lighter, as laid by hand.
      const int value = static_cast<int>(kBrightest - kCornerDarkening * distance) -
                        kAlternateShade * ((row + column) % 2);
      painter.setBrush(QColor::fromHsv(HueAt(square.center()), kSaturation, value));
      painter.drawRect(square);
    }
  }
}

void DrawRing(QPainter& painter, double radius, double width, const QColor& colour) {
  painter.setPen(QPen(colour, width));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(kCentre, radius, radius);
}

QPointF OnCircle(double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / (kFullTurn / 2);
  return kCentre + QPointF(std::cos(radians), -std::sin(radians)) * radius;
}

void DrawPetals(QPainter& painter) {
  constexpr double kPetalLength = 0.15;
  constexpr double kPetalWidth = 0.055;
  const QColor outline(0xff, 0xf4, 0xd0);
  for (int i = 0; i < kPetals; ++i) {
    const double degrees = static_cast<double>(kFullTurn) * i / kPetals;
    const QPointF middle = OnCircle(kPetalRing, degrees);
    painter.save();
    painter.translate(middle);
    painter.rotate(-degrees);
    painter.setPen(QPen(outline, 0.008));
    // The petal's colour is the opposite of the tesserae behind it, so it stands out.
    painter.setBrush(
        QColor::fromHsv((HueAt(middle) + kFullTurn / 2) % kFullTurn, kBoldSaturation, kBoldValue));
    painter.drawEllipse(QPointF(0, 0), kPetalLength, kPetalWidth);
    painter.setBrush(outline);
    painter.drawEllipse(QPointF(kPetalLength / 2, 0), 0.016, 0.016);
    painter.restore();
  }
}

void DrawStar(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1c, 0x2c, 0x6e));
  painter.drawEllipse(kCentre, kInnerDisc, kInnerDisc);

  constexpr double kTip = 0.15;
  constexpr double kWaist = 0.06;
  constexpr double kHalfPoint = static_cast<double>(kFullTurn) / kStarPoints / 2;
  painter.setPen(QPen(kGold, 0.006));
  // Each point in its own colour, so the centre part too has only one right way up.
  for (int i = 0; i < kStarPoints; ++i) {
    const double degrees = static_cast<double>(kFullTurn) * i / kStarPoints;
    const QPolygonF point{kCentre, OnCircle(kWaist, degrees - kHalfPoint), OnCircle(kTip, degrees),
                          OnCircle(kWaist, degrees + kHalfPoint)};
    painter.setBrush(QColor::fromHsv(static_cast<int>(degrees), kBoldSaturation, kBoldValue));
    painter.drawPolygon(point);
  }
  painter.setBrush(QColor(0xe0, 0x30, 0x40));
  painter.drawEllipse(kCentre, 0.025, 0.025);
}

}  // namespace

QImage DrawMosaic(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  QPainter painter(&picture);
  UseUnitSquare(painter);
  DrawTesserae(painter);
  DrawRing(painter, kOuterRing, 0.018, kGold);
  DrawRing(painter, kOuterRing - 0.03, 0.006, QColor(0xff, 0xff, 0xff));
  DrawPetals(painter);
  DrawRing(painter, kInnerDisc + 0.02, 0.012, kGold);
  DrawStar(painter);
  return picture;
}

}  // namespace kova

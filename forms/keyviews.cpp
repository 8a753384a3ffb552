// The keyboard cursor frame and the peek at the solved picture.
#include "forms/keyviews.h"

#include <QPaintEvent>
#include <QPainter>

namespace kova {

namespace {
constexpr QRgb kCursorDark = qRgb(0, 0, 0);
constexpr QRgb kCursorLight = qRgb(255, 255, 0);
constexpr int kDarkRing = 1;
constexpr int kLightRing = 2;
}  // namespace

TKeyCursor::TKeyCursor(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// Dark, light, dark from the cell's edge inwards.
void TKeyCursor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect ring = rect();
  for (const auto& [colour, width] :
       {std::pair{kCursorDark, kDarkRing}, std::pair{kCursorLight, kLightRing},
        std::pair{kCursorDark, kDarkRing}}) {
    for (int line = 0; line < width && ring.isValid(); ++line) {
      painter.setPen(QColor(colour));
      painter.drawRect(ring.adjusted(0, 0, -1, -1));
      ring.adjust(1, 1, -1, -1);
    }
  }
}

TPeekView::TPeekView(QWidget* parent) : QWidget(parent) { hide(); }

void TPeekView::ShowPicture(const QImage& picture) {
  picture_ = picture;
  setGeometry(QRect(QPoint(0, 0), picture.size()));
  raise();
  show();
  update();
}

void TPeekView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

}  // namespace kova

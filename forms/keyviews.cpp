// The keyboard cursor frame and the peek at the solved picture.
#include "forms/keyviews.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "core/messages.h"

namespace kova {

namespace {
constexpr QRgb kCursorDark = qRgb(0, 0, 0);
constexpr QRgb kCursorLight = qRgb(255, 255, 0);
constexpr int kDarkRing = 1;
constexpr int kLightRing = 2;
}  // namespace

TKeyCursor::TKeyCursor(QWidget* parent) : TZoomedWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// Dark, light, dark from the cell's edge inwards. Filled, not stroked: under a scale factor a
// filled pixel covers the very device pixels the board's pixel under it does, where a pen's line
// is rounded its own way and lands a device pixel off.
void TKeyCursor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ZoomPainter(painter, Zoom());
  QRect ring = BoardRect();
  for (const auto& [colour, width] :
       {std::pair{kCursorDark, kDarkRing}, std::pair{kCursorLight, kLightRing},
        std::pair{kCursorDark, kDarkRing}}) {
    if (ring.width() <= 2 * width || ring.height() <= 2 * width) {
      painter.fillRect(ring, QColor(colour));
      return;
    }
    const QRect inner = ring.adjusted(width, width, -width, -width);
    for (const QRect& strip : QRegion(ring).subtracted(inner))
      painter.fillRect(strip, QColor(colour));
    ring = inner;
  }
}

TPeekView::TPeekView(QWidget* parent) : TZoomedWidget(parent) {
  // What the peek shows, for assistive technologies.
  texts_.AddAccessibleName(*this, msg::kPeekName);
  hide();
}

void TPeekView::changeEvent(QEvent* event) {
  texts_.ApplyOn(*event);
  TZoomedWidget::changeEvent(event);
}

void TPeekView::ShowPicture(const QImage& picture) {
  picture_ = picture;
  setGeometry(Zoom().Scaled(QRect(QPoint(0, 0), picture.size())));
  raise();
  show();
  update();
}

void TPeekView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  ZoomPainter(painter, Zoom());
  const QRect area = Zoom().Covering(event->rect());
  painter.drawImage(area.topLeft(), picture_, area);
}

}  // namespace kova

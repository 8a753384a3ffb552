// The image control and its canvas.
#include "platform/timage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "platform/pixelat.h"
#include "platform/tbitmap.h"

namespace kova {

namespace {
// Where the control gives no position, as for a hold cancelled by a modal window.
constexpr int kNoPosition = -1;
}  // namespace

QImage& TCanvas::Surface() {
  const QSize control = owner_.Zoom().Covering(owner_.rect()).size();
  const bool stale =
      owner_.Policy() == TImage::SurfaceSize::FollowsControl && surface_.size() != control;
  if (surface_.isNull() || stale) {
    surface_ = QImage(control, kBitmapFormat);
    surface_.fill(kBlankPixel);
  }
  return surface_;
}

void TCanvas::Changed(const QRect& rect) { owner_.SurfaceChanged(rect); }

void TCanvas::Draw(int x, int y, const QImage& picture) {
  QImage& surface = Surface();
  const QRect target = QRect(QPoint(x, y), picture.size()) & surface.rect();
  if (target.isEmpty()) return;
  // Row by row in the surface's own format: a painter costs more to set up than a load's picture
  // takes to copy.
  const QImage source =
      picture.format() == kBitmapFormat ? picture : picture.convertToFormat(kBitmapFormat);
  const auto row_bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
  for (int row = target.top(); row <= target.bottom(); ++row) {
    std::memcpy(reinterpret_cast<QRgb*>(surface.scanLine(row)) + target.left(),
                reinterpret_cast<const QRgb*>(source.constScanLine(row - y)) + (target.left() - x),
                row_bytes);
  }
  Changed(target);
}

TImage::TImage(QWidget* parent, SurfaceSize policy)
    : QWidget(parent), policy_(policy), canvas_(*this) {
  setMouseTracking(true);
}

void TImage::SetZoom(const TZoom& zoom) {
  zoom_ = zoom;
  update();
}

void TImage::SurfaceChanged(const QRect& rect) {
  // A smoothed pixel at a step below one reaches into its neighbours.
  update(zoom_.Shrinks() ? zoom_.Scaled(rect).adjusted(-1, -1, 1, 1) : zoom_.Scaled(rect));
}

void TImage::CancelHold() { Q_EMIT MouseUp(Qt::LeftButton, kNoPosition, kNoPosition); }

void TImage::paintEvent(QPaintEvent* event) {
  const QImage& surface = canvas_.Made();
  const QRect area = zoom_.Covering(event->rect()) & surface.rect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  ZoomPainter(painter, zoom_);
  painter.drawImage(area.topLeft(), surface, area);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = PixelAt(*this, *event);
  // The hold starts before the handler runs, so a window the handler shows cancels it.
  if (event->button() == Qt::LeftButton) HoldPointer(this);
  Q_EMIT MouseDown(event->button(), at.x(), at.y());
}

// A window reports the second press of a double click as a press.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TImage::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = PixelAt(*this, *event);
  Q_EMIT MouseMove(at.x(), at.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = PixelAt(*this, *event);
  if (event->button() == Qt::LeftButton) ReleasePointer(this);
  Q_EMIT MouseUp(event->button(), at.x(), at.y());
}

}  // namespace kova

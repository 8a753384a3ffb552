// The panel control.
#include "platform/tpanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/pixelat.h"

namespace kova {

namespace {
// Where the control gives no position, as for a hold cancelled by a modal window.
constexpr int kNoPosition = -1;
constexpr int kBorderLineWidth = 1;

// Draws width nested one-pixel frames, light on the top and left, dark on the bottom and right.
void Frame3D(QPainter& painter, QRect rect, QColor top_left, QColor bottom_right, int width) {
  for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, top_left);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, top_left);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottom_right);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottom_right);
    rect.adjust(1, 1, -1, -1);
  }
}

void PaintBevel(QPainter& painter, const QRect& rect, TPanel::TBevel bevel, int width) {
  if (bevel == TPanel::TBevel::None) return;
  const bool raised = bevel == TPanel::TBevel::Raised;
  Frame3D(painter, rect, QColor(raised ? kBtnHighlight : kBtnShadow),
          QColor(raised ? kBtnShadow : kBtnHighlight), width);
}

int BevelRoom(TPanel::TBevel bevel, int width) { return bevel == TPanel::TBevel::None ? 0 : width; }

QRect Shrunk(const QRect& rect, int by) { return rect.adjusted(by, by, -by, -by); }
}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
  // Pointer events end here, as they would at a window of its own.
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
}

TPanel::~TPanel() { ReleasePointer(this); }

void TPanel::SetBevelOuter(TBevel bevel) {
  bevel_outer_ = bevel;
  FrameChanged();
}

void TPanel::SetBevelInner(TBevel bevel) {
  bevel_inner_ = bevel;
  FrameChanged();
}

void TPanel::SetBevelWidth(int width) {
  bevel_width_ = width;
  FrameChanged();
}

void TPanel::SetBorderWidth(int width) {
  border_width_ = width;
  FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
  border_style_ = style;
  FrameChanged();
}

void TPanel::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TPanel::SetZoom(const TZoom& zoom) {
  zoom_ = zoom;
  FrameChanged();
}

QRect TPanel::InsideRect() const {
  const int line = border_style_ == TBorderStyle::Single ? kBorderLineWidth : 0;
  const int room = line + BevelRoom(bevel_outer_, bevel_width_) + border_width_ +
                   BevelRoom(bevel_inner_, bevel_width_);
  const QRect inside = Shrunk(zoom_.Covering(rect()), room);
  return zoom_.Scaled(QRect(inside.topLeft(), inside.size().expandedTo(QSize(0, 0))));
}

void TPanel::AlignClient(QWidget& child) {
  client_ = &child;
  child.setGeometry(InsideRect());
}

void TPanel::SetBounds(const QRect& bounds) {
  setGeometry(bounds);
  FrameChanged();
}

void TPanel::CancelHold() { Q_EMIT MouseUp(Qt::LeftButton, kNoPosition, kNoPosition); }

void TPanel::FrameChanged() {
  if (client_) client_->setGeometry(InsideRect());
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ZoomPainter(painter, zoom_);
  QRect frame = zoom_.Covering(rect());
  painter.fillRect(frame, color_);
  if (border_style_ == TBorderStyle::Single) {
    Frame3D(painter, frame, QColor(kWindowFrame), QColor(kWindowFrame), kBorderLineWidth);
    frame = Shrunk(frame, kBorderLineWidth);
  }
  PaintBevel(painter, frame, bevel_outer_, bevel_width_);
  frame = Shrunk(frame, BevelRoom(bevel_outer_, bevel_width_) + border_width_);
  PaintBevel(painter, frame, bevel_inner_, bevel_width_);
}

void TPanel::resizeEvent(QResizeEvent*) { FrameChanged(); }

void TPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = PixelAt(*this, *event);
  // The hold starts before the handler runs, so a window the handler shows cancels it.
  if (event->button() == Qt::LeftButton) HoldPointer(this);
  Q_EMIT MouseDown(event->button(), at.x(), at.y());
}

// A window reports the second press of a double click as a press.
void TPanel::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TPanel::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = PixelAt(*this, *event);
  if (event->button() == Qt::LeftButton) ReleasePointer(this);
  Q_EMIT MouseUp(event->button(), at.x(), at.y());
}

}  // namespace kova

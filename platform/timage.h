// The image control: a widget showing its own bitmap surface, reporting the pointer in its own
// coordinates.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/capture.h"
#include "platform/zoom.h"

namespace kova {

class TImage;

class TCanvas {
 public:
  explicit TCanvas(TImage& owner) : owner_(owner) {}
  // The control's surface: made on first use at the control's size at that moment, unzoomed.
  QImage& Surface();
  // The surface as made so far, without making it; null before the first use.
  const QImage& Made() const { return surface_; }
  // Has this rectangle of the surface brought to the screen when control returns to the event loop.
  void Changed(const QRect& rect);
  // Copies the picture unscaled with its top-left at (x, y), cut off at the surface's edges, and
  // repaints.
  void Draw(int x, int y, const QImage& picture);

 private:
  TImage& owner_;
  QImage surface_;
};

class TImage : public QWidget, public TPointerHolder {
  Q_OBJECT
 public:
  // Fixed: the surface keeps the size it was made at. FollowsControl: it is made anew when the
  // control's size changes.
  enum class SurfaceSize { Fixed, FollowsControl };
  explicit TImage(QWidget* parent, SurfaceSize policy = SurfaceSize::Fixed);
  // A control that goes while it holds the pointer must not stay named as its holder.
  ~TImage() override { ReleasePointer(this); }

  TCanvas& Canvas() { return canvas_; }
  SurfaceSize Policy() const { return policy_; }
  // The surface shown at this zoom; the control's geometry is its owner's to scale.
  void SetZoom(const TZoom& zoom);
  const TZoom& Zoom() const { return zoom_; }
  // Has this rectangle of the surface repainted where it shows.
  void SurfaceChanged(const QRect& rect);

  void CancelHold() override;

 Q_SIGNALS:
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  SurfaceSize policy_;
  TZoom zoom_;
  TCanvas canvas_;
};

}  // namespace kova

// A widget over the board that paints board geometry at the board's zoom.
#pragma once

#include <QWidget>

#include "platform/zoom.h"

namespace kova {

class TZoomedWidget : public QWidget {
 public:
  using QWidget::QWidget;

  // Painted at this zoom from now on; the widget's geometry is its owner's to scale.
  void SetZoom(const TZoom& zoom) {
    zoom_ = zoom;
    update();
  }
  const TZoom& Zoom() const { return zoom_; }

 protected:
  // The widget's own rectangle in board pixels.
  QRect BoardRect() const { return zoom_.Covering(rect()); }

 private:
  TZoom zoom_;
};

}  // namespace kova

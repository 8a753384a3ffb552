// Pictures and a board surface for the imaging tests: distinct pixels, a board image whose paints
// are recorded.
#pragma once

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <vector>

#include "platform/tbitmap.h"
#include "platform/timage.h"

namespace kova::test {

inline constexpr int kBoardSurfaceSide = 1010;

// Every pixel different, so a pixel out of place shows.
inline QImage Distinct(int width, int height) {
  QImage picture(width, height, kBitmapFormat);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x80));
  }
  return picture;
}

inline TBitmap Bitmap(const QImage& picture) {
  TBitmap bitmap;
  bitmap.Image() = picture;
  return bitmap;
}

struct TBoardImage {
  TBoardImage() { image.resize(kBoardSurfaceSide, kBoardSurfaceSide); }
  TImage image{nullptr};
  TCanvas& canvas() { return image.Canvas(); }
  const QImage& surface() { return image.Canvas().Surface(); }
};

class TPaintRecorder : public QObject {
 public:
  std::vector<QRect> painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
};

}  // namespace kova::test

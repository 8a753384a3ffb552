// A picture as a zoomed board must show it: each pixel a block of the zoom's side.
#pragma once

#include <QImage>

namespace kova::test {

inline QImage Repeated(const QImage& picture, int zoom) {
  QImage blocks(picture.size() * zoom, QImage::Format_RGB32);
  for (int y = 0; y < blocks.height(); ++y) {
    for (int x = 0; x < blocks.width(); ++x)
      blocks.setPixel(x, y, picture.pixel(x / zoom, y / zoom));
  }
  return blocks;
}

}  // namespace kova::test

// Picture files written byte by byte, in the layouts a loader meets.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace kova::test {

enum class TPixelLayout { k24Bit, k8Bit, kRle8 };

struct TBmpLayout {
  std::uint32_t info_size = 40;  // 12, 40, 108 or 124
  TPixelLayout pixels = TPixelLayout::k24Bit;
};

// A picture of few colours, so an 8-bit palette holds them all.
QImage FewColours(int width, int height);
// The picture as a bitmap file; 8-bit layouts take the palette from the picture's colours.
QByteArray BmpFile(const QImage& picture, TBmpLayout layout);
// A file whose 40-byte header declares a picture of this size but holds only the end of a stream.
QByteArray DeclaredOnly(std::int32_t width, std::int32_t height, TPixelLayout pixels);

}  // namespace kova::test

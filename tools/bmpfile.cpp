// Lays out the 14-byte file header, the 40-byte information header and the pixel rows.
#include "tools/bmpfile.h"

#include <QtEndian>
#include <cstdint>

namespace kova {

namespace {

// Builds a whole uncompressed 24-bit bitmap in memory and returns its bytes. BmpBytes brings the
// picture to one pixel layout, works out the sizes and then appends headers and rows strictly in
// file order through Put16 and Put32. Nothing is patched afterwards, so the sizes must be known
// before the first field, and a field added, dropped or widened shifts all that follows.
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kPixelOffset = kFileHeaderBytes + kInfoHeaderBytes;
constexpr int kBytesPerPixel = 3;
constexpr int kRowAlignment = 4;
constexpr uint16_t kPlanes = 1;
constexpr uint16_t kBitsPerPixel = 24;
constexpr uint32_t kNoCompression = 0;      // BI_RGB
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put16(QByteArray& bytes, uint16_t value) {
  char le[sizeof value];
  // Converted explicitly, so a big-endian host writes the same bytes.
  qToLittleEndian(value, le);
  bytes.append(le, sizeof le);
}

void Put32(QByteArray& bytes, uint32_t value) {
  char le[sizeof value];
  qToLittleEndian(value, le);
  bytes.append(le, sizeof le);
}

int RowBytes(int width) {
  // Rounds up to a multiple of 4: width 3 gives (9 + 3) / 4 * 4 = 12, and width 4 stays at 12.
  return (width * kBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

}  // namespace

QByteArray BmpBytes(const QImage& picture) {
  // Lets the loop below read rows as QRgb whatever format came in.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int height = rgb.height();
  const int row_bytes = RowBytes(width);
  const auto pixel_bytes = static_cast<uint32_t>(row_bytes * height);

  QByteArray bytes;
  bytes.reserve(kPixelOffset + static_cast<qsizetype>(pixel_bytes));
  bytes.append("BM");
  // Size of the whole file: 3 by 2 pixels give 54 + 24 = 78.
  Put32(bytes, kPixelOffset + pixel_bytes);
  Put16(bytes, 0);  // two reserved words
  Put16(bytes, 0);
  Put32(bytes, kPixelOffset);

  Put32(bytes, kInfoHeaderBytes);
  Put32(bytes, static_cast<uint32_t>(width));
  Put32(bytes, static_cast<uint32_t>(height));  // positive: rows run bottom-up
  Put16(bytes, kPlanes);
  Put16(bytes, kBitsPerPixel);
  Put32(bytes, kNoCompression);
  Put32(bytes, pixel_bytes);
  Put32(bytes, kPixelsPerMetre);
  Put32(bytes, kPixelsPerMetre);
  Put32(bytes, 0);  // colours used: none, no palette
  Put32(bytes, 0);  // important colours: all

  // Zero to three bytes; width 3 needs 12 - 9 = 3.
  const QByteArray padding(row_bytes - width * kBytesPerPixel, '\0');
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      bytes.append(static_cast<char>(qBlue(row[x])));
      bytes.append(static_cast<char>(qGreen(row[x])));
      bytes.append(static_cast<char>(qRed(row[x])));
    }
    bytes.append(padding);
  }
  return bytes;
}

}  // namespace kova

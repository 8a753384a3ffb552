// Writing the test picture files.
#include "tests/imaging/bmpfiles.h"

#include <QList>
#include <QRgb>

namespace kova::test {

namespace {

// Headers of this size hold 16-bit dimensions and stop after the bit depth; their palette entries
// take three bytes, not four.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kRle8 = 1;
constexpr int kPaletteSize = 256;
// A run's length is stored in a single byte.
constexpr int kMaxRun = 255;

// Low byte first, whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(QByteArray& bytes, std::uint32_t value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>(value >> 8 & 0xFF));
}

void Put32(QByteArray& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// Counts from the row's own start, since the buffer already holds earlier rows. Three 24-bit
// pixels make 9 bytes and get 3 zeros.
void PadRow(QByteArray& bytes, qsizetype row_start) {
  while ((bytes.size() - row_start) % 4 != 0) bytes.append('\0');
}

// Lists colours in order of first appearance; the position is the index PixelBytes writes. That
// index is one byte, so an 8-bit picture must have at most 256 colours.
QList<QRgb> Palette(const QImage& picture) {
  QList<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (!colours.contains(pixel)) colours.append(pixel);
    }
  }
  return colours;
}

QByteArray InfoHeader(const QImage& picture, TBmpLayout layout, int colours,
                      std::uint32_t pixel_bytes) {
  const bool eight_bit = layout.pixels != TPixelLayout::k24Bit;
  const std::uint32_t bits = eight_bit ? 8 : 24;
  QByteArray header;
  Put32(header, layout.info_size);
  if (layout.info_size == kCoreHeaderSize) {
    Put16(header, static_cast<std::uint32_t>(picture.width()));
    Put16(header, static_cast<std::uint32_t>(picture.height()));
    Put16(header, 1);
    Put16(header, bits);
    return header;
  }
  Put32(header, static_cast<std::uint32_t>(picture.width()));
  // A positive height means the bottom row is stored first, which is the order PixelBytes uses.
  Put32(header, static_cast<std::uint32_t>(picture.height()));
  Put16(header, 1);
  Put16(header, bits);
  Put32(header, layout.pixels == TPixelLayout::kRle8 ? kRle8 : 0);
  Put32(header, pixel_bytes);
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, eight_bit ? static_cast<std::uint32_t>(colours) : 0);
  // The 40-byte form is complete here; a larger info_size is filled up with zeros.
  Put32(header, 0);
  while (header.size() < static_cast<qsizetype>(layout.info_size)) header.append('\0');
  return header;
}

QByteArray PaletteBytes(const QList<QRgb>& colours, TBmpLayout layout) {
  const bool core = layout.info_size == kCoreHeaderSize;
  QByteArray bytes;
  // A core header has no colour count: its palette always has all 256 entries.
  const int entries = core ? kPaletteSize : static_cast<int>(colours.size());
  for (int i = 0; i < entries; ++i) {
    // Entries beyond the picture's colours are black filler, needed only for the core header's
    // fixed 256.
    const QRgb colour = i < colours.size() ? colours[i] : 0;
    bytes.append(static_cast<char>(qBlue(colour)));
    bytes.append(static_cast<char>(qGreen(colour)));
    bytes.append(static_cast<char>(qRed(colour)));
    if (!core) bytes.append('\0');
  }
  return bytes;
}

QByteArray PixelBytes(const QImage& picture, TBmpLayout layout, const QList<QRgb>& colours) {
  QByteArray bytes;
  for (int y = picture.height() - 1; y >= 0; --y) {
    const qsizetype row_start = bytes.size();
    int x = 0;
    while (x < picture.width()) {
      const QRgb pixel = picture.pixel(x, y);
      if (layout.pixels == TPixelLayout::k24Bit) {
        bytes.append(static_cast<char>(qBlue(pixel)));
        bytes.append(static_cast<char>(qGreen(pixel)));
        bytes.append(static_cast<char>(qRed(pixel)));
        ++x;
        continue;
      }
      // Always found, because both callers build the palette from this same picture.
      const char index = static_cast<char>(colours.indexOf(pixel));
      if (layout.pixels == TPixelLayout::k8Bit) {
        bytes.append(index);
        ++x;
        continue;
      }
      int run = 1;
      // A run stops at the row's end and at 255, so a plain row 600 pixels wide becomes runs of
      // 255, 255 and 90.
      while (x + run < picture.width() && run < kMaxRun && picture.pixel(x + run, y) == pixel) {
        ++run;
      }
      bytes.append(static_cast<char>(run));
      bytes.append(index);
      x += run;
    }
    // Run-length rows end with a marker instead of padding. The last row gets one too, before the
    // end-of-bitmap pair.
    if (layout.pixels == TPixelLayout::kRle8) {
      bytes.append('\0');
      bytes.append('\0');  // end of line
    } else {
      PadRow(bytes, row_start);
    }
  }
  if (layout.pixels == TPixelLayout::kRle8) {
    bytes.append('\0');
    bytes.append('\1');  // end of bitmap
  }
  return bytes;
}

QByteArray Assemble(const QByteArray& info, const QByteArray& palette, const QByteArray& pixels) {
  // Where the pixels begin: with a 40-byte header and four colours, 14 + 40 + 16 = 70.
  const auto offset = static_cast<std::uint32_t>(kFileHeaderSize + info.size() + palette.size());
  QByteArray file("BM");
  Put32(file, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(file, 0);
  Put32(file, offset);
  return file + info + palette + pixels;
}

}  // namespace

QImage FewColours(int width, int height) {
  const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                          qRgb(250, 250, 0)};
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Colours come in runs of three and shift by one each row: row 0 starts with red, row 1 with
    // green. This gives the run-length form real runs, and swapped neighbouring rows show.
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, colours[(x / 3 + y) % 4]);
  }
  return picture;
}

QByteArray BmpFile(const QImage& picture, TBmpLayout layout) {
  const QList<QRgb> colours =
      layout.pixels == TPixelLayout::k24Bit ? QList<QRgb>() : Palette(picture);
  // Encoded before the header, which records their byte count.
  const QByteArray pixels = PixelBytes(picture, layout, colours);
  const QByteArray info = InfoHeader(picture, layout, static_cast<int>(colours.size()),
                                     static_cast<std::uint32_t>(pixels.size()));
  return Assemble(info, PaletteBytes(colours, layout), pixels);
}

// Builds a valid 1x1 file, then overwrites only the declared size, so very large dimensions cost
// no memory here. Negative values keep their bit pattern: -1 is written as FF FF FF FF.
QByteArray DeclaredOnly(std::int32_t width, std::int32_t height, TPixelLayout pixels) {
  QImage tiny = FewColours(1, 1);
  const QList<QRgb> colours = pixels == TPixelLayout::k24Bit ? QList<QRgb>() : Palette(tiny);
  const TBmpLayout layout{40, pixels};
  QByteArray info = InfoHeader(tiny, layout, static_cast<int>(colours.size()), 0);
  QByteArray size;
  Put32(size, static_cast<std::uint32_t>(width));
  Put32(size, static_cast<std::uint32_t>(height));
  // Width and height are the eight bytes after the 4-byte header size. This holds for the 40-byte
  // layout fixed above, not for the core header with its 16-bit fields.
  info.replace(4, size.size(), size);
  return Assemble(info, PaletteBytes(colours, layout), PixelBytes(tiny, layout, colours));
}

}  // namespace kova::test

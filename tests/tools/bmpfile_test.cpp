// The picture file's bytes: headers, bottom-up rows, padding, and what a reader makes of them.
#include "tools/bmpfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdint>

namespace kova {
namespace {

// Every pixel its own colour, so a swapped row, column or channel shows.
QImage Distinct(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, qRgb(10 + x * 20, 100 + y * 30, 7 * x + y));
  }
  return picture;
}

uint32_t U32(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<uint32_t>(bytes.constData() + offset);
}

uint16_t U16(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<uint16_t>(bytes.constData() + offset);
}

TEST(BmpFile, HeadersDescribeABottomUp24BitPictureWithPaddedRows) {
  // Width 3: 9 bytes of pixels, padded to 12.
  const QByteArray bytes = BmpBytes(Distinct(3, 2));
  constexpr int kRowBytes = 12;
  ASSERT_EQ(bytes.size(), 54 + 2 * kRowBytes);
  EXPECT_EQ(bytes.left(2), "BM");
  EXPECT_EQ(U32(bytes, 2), static_cast<uint32_t>(bytes.size()));
  EXPECT_EQ(U16(bytes, 6), 0);
  EXPECT_EQ(U16(bytes, 8), 0);
  EXPECT_EQ(U32(bytes, 10), 54u);
  EXPECT_EQ(U32(bytes, 14), 40u);
  EXPECT_EQ(static_cast<int32_t>(U32(bytes, 18)), 3);
  EXPECT_EQ(static_cast<int32_t>(U32(bytes, 22)), 2);
  EXPECT_EQ(U16(bytes, 26), 1);   // planes
  EXPECT_EQ(U16(bytes, 28), 24);  // bits per pixel
  EXPECT_EQ(U32(bytes, 30), 0u);  // no compression
  EXPECT_EQ(U32(bytes, 34), static_cast<uint32_t>(2 * kRowBytes));
  EXPECT_EQ(U32(bytes, 46), 0u);  // no palette

  // The first row stored is the picture's bottom row, blue first.
  const QRgb bottom_left = qRgb(10, 130, 1);
  EXPECT_EQ(static_cast<uint8_t>(bytes[54]), qBlue(bottom_left));
  EXPECT_EQ(static_cast<uint8_t>(bytes[55]), qGreen(bottom_left));
  EXPECT_EQ(static_cast<uint8_t>(bytes[56]), qRed(bottom_left));
  for (const int pad : {54 + 9, 54 + 10, 54 + 11, 54 + kRowBytes + 9, 54 + kRowBytes + 11}) {
    EXPECT_EQ(bytes[pad], '\0') << "padding byte at " << pad;
  }
}

TEST(BmpFile, ReadsBackAsThePictureForEveryRowPadding) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const int width : {1, 2, 3, 4, 5}) {
    const QImage picture = Distinct(width, 3);
    const std::filesystem::path path = dir.filePath(QStringLiteral("p.kog")).toStdString();
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BmpBytes(picture));
    file.close();
    QImage read(QString::fromStdString(path.string()), "BMP");
    ASSERT_FALSE(read.isNull()) << "width " << width;
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture) << "width " << width;
  }
}

}  // namespace
}  // namespace kova

// The picture file: a 24-bit Windows bitmap, written byte by byte so its layout is fixed.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kova {

// "BM" file header, 40-byte information header, bottom-up BGR rows padded to 4 bytes.
QByteArray BmpBytes(const QImage& picture);

}  // namespace kova

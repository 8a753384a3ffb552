// Copies of one S x S square between bitmaps, unturned or turned by one, two or three quarters.
#pragma once

#include <QImage>

namespace kova {

// Each copies the square of source whose top-left pixel is (x0, y0) onto the square of target whose
// top-left pixel is (x1, y1). Every copy is cut off at both bitmaps: a target pixel outside the
// target is not written, and a target pixel whose source lies outside the source becomes
// kBlankPixel. A bitmap of another format than kBitmapFormat is converted first.

// Unturned: source pixel (x0 + u, y0 + v) lands on (x1 + u, y1 + v).
void CopySquare(const QImage& source, int x0, int y0, QImage& target, int x1, int y1, int step);
// Turned a quarter counter-clockwise: source pixel (x0 + j, y0 + i) lands on
// (x1 + i, y1 + step - 1 - j).
void CopyQuarterTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1,
                     int step);
// Turned three quarters counter-clockwise, that is a quarter clockwise: source pixel
// (x0 + j, y0 + i) lands on (x1 + step - 1 - i, y1 + j).
void CopyThreeQuarterTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1,
                          int step);
// Turned half a turn: source pixel (x0 + u, y0 + v) lands on
// (x1 + step - 1 - u, y1 + step - 1 - v).
void CopyHalfTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1, int step);

}  // namespace kova

// What the game's forms share in looks: the program icon and the "System" font.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRgb>

namespace kova {

inline constexpr QRgb kWindowText = qRgb(0, 0, 0);

// The program's own 32 x 32 icon in 16 colours.
QPixmap ProgramIconPixmap();
// The desktop's UI font, which falls back to a CJK face for Japanese, at 13-pixel characters.
QFont SystemFont();

}  // namespace kova

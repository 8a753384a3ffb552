// The program icon and the forms' font.
#include "forms/formlook.h"

#include <QApplication>

// The icon is compiled in: read from its picture in memory, it needs no image reader, whose first
// use scans the image format plugins.
#include "../resources/icons/kova100.xpm"

namespace kova {

namespace {
constexpr int kSystemFontPixels = 13;
}  // namespace

QPixmap ProgramIconPixmap() { return QPixmap(kova100_xpm); }

QFont SystemFont() {
  QFont font = QApplication::font();
  font.setPixelSize(kSystemFontPixels);
  return font;
}

}  // namespace kova

// The program icon and the forms' font.
#include "forms/formlook.h"

#include <QApplication>

namespace kova {

namespace {
constexpr char kIconResource[] = ":/icons/kova100.xpm";
constexpr int kSystemFontPixels = 13;
}  // namespace

QPixmap ProgramIconPixmap() { return QPixmap(QString::fromUtf8(kIconResource)); }

QFont SystemFont() {
  QFont font = QApplication::font();
  font.setPixelSize(kSystemFontPixels);
  return font;
}

}  // namespace kova

// makeicons: draws the program icon at the desktop's icon sizes from the 32 x 32 XPM, at build
// time.
#include <QImage>
#include <QString>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitFileError = 1;
constexpr int kFirstSizeArgument = 3;
constexpr int kLargestSize = 1024;

// A size from the command line, or 0 when it is not a usable one.
int ParseSize(const char* text) {
  int size = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, size);
  if (error != std::errc() || stop != end || size <= 0 || size > kLargestSize) return 0;
  return size;
}

// Enlarging repeats pixels so the drawing stays crisp; shrinking blends them, since dropping
// whole rows of a 32-pixel drawing loses its lines.
QImage Scaled(const QImage& source, int size) {
  const Qt::TransformationMode mode =
      size < source.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
  return source.scaled(size, size, Qt::IgnoreAspectRatio, mode);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc <= kFirstSizeArgument) {
    std::fprintf(stderr, "usage: makeicons ICON.xpm OUTPUT_FOLDER SIZE...\n");
    return kExitBadArguments;
  }
  const QImage source =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (source.isNull()) {
    std::fprintf(stderr, "makeicons: cannot read %s\n", argv[1]);
    return kExitFileError;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  for (int i = kFirstSizeArgument; i < argc; ++i) {
    const int size = ParseSize(argv[i]);
    if (size == 0) {
      std::fprintf(stderr, "makeicons: not an icon size: %s\n", argv[i]);
      return kExitBadArguments;
    }
    const QString path = QStringLiteral("%1/kova100-%2.png").arg(folder).arg(size);
    if (!Scaled(source, size).save(path, "PNG")) {
      std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(path));
      return kExitFileError;
    }
  }
  return 0;
}

// kova100-thumbnailer -s SIZE INPUT OUTPUT: a puzzle set's solved picture as a PNG thumbnail, run
// by file managers through share/thumbnailers/kova100.thumbnailer.
#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QUrl>
#include <cstdio>
#include <exception>

#include "imaging/solvedpicture.h"
#include "platform/thumbnails.h"

namespace {

constexpr int kUsageExit = 2;
constexpr int kFailedExit = 1;
constexpr int kLargestSize = 1024;

// A file manager hands over a path or a file:// URI, as its entry asks.
QString LocalPath(const QString& input) {
  const QUrl url(input);
  return url.isLocalFile() ? url.toLocalFile() : input;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  bool number = false;
  const int size = args.size() == 5 && args[1] == u"-s" ? args[2].toInt(&number) : 0;
  if (!number || size < 1 || size > kLargestSize) {
    std::fputs("usage: kova100-thumbnailer -s SIZE INPUT OUTPUT\n", stderr);
    return kUsageExit;
  }
  const std::filesystem::path input = LocalPath(args[3]).toStdString();
  try {
    const QImage picture = kova::SolvedPictureOf(input, size).picture;
    if (kova::TaggedThumbnail(picture, size, input).save(args[4], "PNG")) return 0;
    std::fputs("kova100-thumbnailer: the thumbnail could not be written\n", stderr);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kova100-thumbnailer: %s\n", error.what());
  }
  return kFailedExit;
}

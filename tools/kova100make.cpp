// kova100-make: makes a puzzle set from a picture; runs without a display.
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>
#include <string>

#include "tools/makeargs.h"
#include "tools/makeerrors.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitFileError = 1;
constexpr char kProgramName[] = "kova100-make";

QImage ReadPicture(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    throw kova::EMakeFileError("no such picture: '" + path.toStdString() + "'");
  }
  QImageReader reader(path);
  // Photographs stand as the camera held them.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    throw kova::EMakeFileError("cannot read the picture '" + path.toStdString() +
                               "': " + reader.errorString().toStdString());
  }
  return picture;
}

void PrintOut(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

int Run() {
  const auto clock_seed = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
  const kova::TMakeRequest request =
      kova::ParseMakeArguments(QCoreApplication::arguments(), clock_seed);
  if (request.show_help) {
    PrintOut(kova::MakeHelpText());
    return 0;
  }
  if (request.show_version) {
    PrintOut(QStringLiteral("%1 %2\n").arg(kProgramName, QCoreApplication::applicationVersion()));
    return 0;
  }
  const kova::TMadePuzzle puzzle = kova::MakePuzzle(ReadPicture(request.picture), request.options);
  kova::WritePuzzleSet(puzzle, request.base, request.events);
  PrintOut(QStringLiteral("%1: %2 × %2 parts of %3 pixels, seed %4\n")
               .arg(QString::fromStdString(kova::SetFilePath(request.base, ".kod").string()))
               .arg(request.options.parts_num)
               .arg(request.options.parts_step)
               .arg(request.options.seed));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QCoreApplication::setApplicationVersion(QStringLiteral(KOVA_VERSION));
  try {
    return Run();
  } catch (const kova::EMakeArgumentError& error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", kProgramName, error.what(), kProgramName);
    return kExitBadArguments;
  } catch (const kova::EKovaError& error) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, error.what());
    return kExitFileError;
  }
}

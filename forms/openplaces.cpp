// The open dialog's side panel: folders a new player can find the puzzles in.
#include "forms/openplaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QUrl>

namespace kova {

namespace {
// Where the build puts the sets beside the program it runs from.
constexpr char kBuildTreeSamples[] = "samples";
constexpr char kPlayerPuzzles[] = "kova100/puzzles";
}  // namespace

QString SampleFolder(const QString& program_dir) {
  const QDir dir(program_dir);
  for (const char* relative : {KOVA_SAMPLES_FROM_BINDIR, kBuildTreeSamples}) {
    const QString folder = QDir::cleanPath(dir.filePath(QString::fromUtf8(relative)));
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QString();
}

QString PlayerPuzzleFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QString::fromUtf8(kPlayerPuzzles));
}

void OfferPlayerPlaces(QFileDialog& dialog) {
  const QString folders[] = {
      SampleFolder(QCoreApplication::applicationDirPath()),
      PlayerPuzzleFolder(),
      QDir::homePath(),
      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
  };
  QList<QUrl> places;
  for (const QString& folder : folders) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) continue;
    const QUrl place = QUrl::fromLocalFile(folder);
    if (!places.contains(place)) places.append(place);
  }
  dialog.setSidebarUrls(places);
}

}  // namespace kova

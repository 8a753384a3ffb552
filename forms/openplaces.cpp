// The open dialog's side panel: folders a new player can find the puzzles in; its size.
#include "forms/openplaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QList>
#include <QListView>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

#include "platform/modal.h"

namespace kova {

namespace {
// Where the build puts the sets beside the program it runs from.
constexpr char kBuildTreeSamples[] = "samples";
constexpr char kPlayerPuzzles[] = "kova100/puzzles";

// Room for the side panel, a long name and the other columns whole; within a 1024 x 600 screen.
constexpr QSize kOpenDialogSize(840, 500);
// The dialog's side panel, its list of entries and their columns.
constexpr char kSidePanel[] = "sidebar";
constexpr char kEntryList[] = "treeView";
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The side panel never narrower than its places' names.
void FitSidePanel(QFileDialog& dialog) {
  auto* panel = dialog.findChild<QListView*>(QString::fromUtf8(kSidePanel));
  if (panel == nullptr) return;
  const QAbstractItemView& places = *panel;
  panel->setMinimumWidth(places.sizeHintForColumn(0) + 2 * panel->frameWidth());
}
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

// The dialog's own widths cut sizes in bytes, type names and dates in the desktop's long format:
// those columns follow what they show, and the names take the room that is left.
void FitOpenDialog(QFileDialog& dialog) {
  dialog.resize(kOpenDialogSize);
  FitSidePanel(dialog);
  if (auto* entries = dialog.findChild<QTreeView*>(QString::fromUtf8(kEntryList))) {
    QHeaderView& header = *entries->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    for (const int column : {kSizeColumn, kTypeColumn, kDateColumn})
      header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  CentreOverMainWindow(dialog);
}

}  // namespace kova

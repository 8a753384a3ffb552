// Finding the shelf's groups; only names are read here, so a folder of many sets lists quickly.
#include "forms/shelfgroups.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QStandardPaths>
#include <algorithm>
#include <set>
#include <system_error>

#include "core/messages.h"
#include "core/setlisting.h"
#include "forms/openplaces.h"
#include "forms/recentfolders.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWallpaperFolders[] = {"/usr/share/backgrounds", "/usr/share/wallpapers"};

QString Shown(msg::TTextId id) { return QString::fromUtf8(msg::Text(id)); }
QString Native(const fs::path& folder) { return QString::fromStdString(folder.string()); }

fs::path PicturesFolder() {
  // An unset variable and an empty one are alike here: both fall through to Qt's own location.
  const QString named = qEnvironmentVariable("XDG_PICTURES_DIR");
  if (!named.isEmpty()) return named.toStdString();
  return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

// The same folder by any way of writing it.
fs::path Identity(const fs::path& folder) {
  // The error code keeps a folder that cannot be resolved from throwing; it then stands for itself
  // as written. Parts that do not exist are allowed, and "/a/b/../b" gives the same key as "/a/b"
  // when b is a plain folder.
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(folder, error);
  return error ? folder : canonical;
}

// Regular files only, links not followed into other folders, so a loop cannot hold the walk.
std::vector<fs::path> PicturesIn(const std::vector<fs::path>& folders) {
  const QStringList patterns = PicturePatterns();
  std::vector<fs::path> found;
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    QDirIterator walk(Native(folder), patterns, QDir::Files | QDir::Readable,
                      QDirIterator::Subdirectories);
    std::vector<fs::path> here;
    while (walk.hasNext()) here.emplace_back(walk.next().toStdString());
    // The walk promises no order, so each folder's files are sorted by path. Sorting them apart
    // keeps the folders in the order given, the pictures folder before the wallpapers.
    std::ranges::sort(here);
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}

}  // namespace

QStringList PicturePatterns() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  }
  return patterns;
}

TShelfPlaces CurrentShelfPlaces() {
  TShelfPlaces places;
  places.samples = SampleFolder(QCoreApplication::applicationDirPath()).toStdString();
  places.made = PlayerPuzzleFolder().toStdString();
  places.recent = RecentFolders();
  // This must stay the first entry: the shelf's picture dialog starts in the front one.
  places.pictures.push_back(PicturesFolder());
  for (const char* folder : kWallpaperFolders) places.pictures.emplace_back(folder);
  return places;
}

std::vector<TShelfGroup> ShelfGroups(const TShelfPlaces& places) {
  std::vector<TShelfGroup> groups;
  std::set<fs::path> shown;
  const auto add_sets = [&](const fs::path& folder, const QString& title) {
    // The insert both asks and records: it fails when the folder was taken before, under whatever
    // spelling. The order of the calls below therefore decides the title. When the player's own
    // puzzle folder is also a recent one, it shows once, under the title for made puzzles.
    if (folder.empty() || !shown.insert(Identity(folder)).second) return;
    std::vector<fs::path> files = DataFilesIn(folder);
    if (!files.empty()) groups.push_back({TShelfKind::Sets, title, std::move(files)});
  };
  add_sets(places.samples, Shown(msg::kShelfSamplesGroup));
  add_sets(places.made, Shown(msg::kShelfMadeGroup));
  for (const fs::path& folder : places.recent) add_sets(folder, Native(folder));
  // Pictures do not pass through the shown set, so a folder holding both sets and pictures can
  // appear in a group of each kind. All picture folders share this one group, which comes last so
  // that puzzles are listed first.
  std::vector<fs::path> pictures = PicturesIn(places.pictures);
  if (!pictures.empty()) {
    groups.push_back({TShelfKind::Pictures, Shown(msg::kShelfPicturesGroup), std::move(pictures)});
  }
  return groups;
}

}  // namespace kova

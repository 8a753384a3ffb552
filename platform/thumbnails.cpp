// The thumbnail cache: names by MD5 of the URI, freshness by the files' times and sizes.
#include "platform/thumbnails.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QStandardPaths>
#include <QUrl>
#include <system_error>

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr char kUriKey[] = "Thumb::URI";
constexpr char kMTimeKey[] = "Thumb::MTime";
constexpr char kSizeKey[] = "Thumb::Size";
// Ours, in the standard's room for private keys: the times and sizes of the set's other files.
constexpr char kMadeFromKey[] = "X-KOVA100::Made-From";
// A cached thumbnail is small; anything bigger is no thumbnail of ours to read.
constexpr qint64 kMaxThumbnailBytes = 4 << 20;
// Light compression: a thumbnail is small either way, and made while the player waits.
constexpr int kPngQuality = 80;

QString FileName(const fs::path& file) { return QString::fromStdString(file.string()); }

// Seconds since the epoch and bytes, as the standard writes them; empty for a missing file.
QString Stamp(const QFileInfo& info) {
  if (!info.exists()) return {};
  return QString::number(info.lastModified().toSecsSinceEpoch()) + u':' +
         QString::number(info.size());
}

QString MadeFromStamp(const std::vector<fs::path>& made_from) {
  QStringList stamps;
  for (const fs::path& file : made_from) stamps << Stamp(QFileInfo(FileName(file)));
  return stamps.join(u' ');
}

QImage FreshCached(const fs::path& thumbnail, const fs::path& file,
                   const std::vector<fs::path>& made_from) {
  const QFileInfo cached(FileName(thumbnail));
  // Only a regular file of ours is read: never a pipe or a device left in the cache.
  if (!cached.isFile() || cached.size() > kMaxThumbnailBytes) return {};
  const QFileInfo info(FileName(file));
  // Read whole: before it is, the reader gives keys cut at their first ":".
  QImage image(cached.filePath(), "png");
  if (image.text(kUriKey) != ThumbnailUri(file) ||
      image.text(kMTimeKey) != QString::number(info.lastModified().toSecsSinceEpoch()) ||
      image.text(kSizeKey) != QString::number(info.size()) ||
      image.text(kMadeFromKey) != MadeFromStamp(made_from)) {
    return {};
  }
  return image;
}

// The folders private to the user, the file replaced whole, as the standard asks. A cache is
// not worth a wait for the disk: the file is renamed into place unsynced.
void Store(const QImage& thumbnail, const fs::path& path) {
  const QString folder = FileName(path.parent_path());
  QTemporaryFile out(folder + QStringLiteral("/kova100-XXXXXX.png"));
  // The folders are made at the first thumbnail only.
  if (!out.open()) {
    if (!QDir().mkpath(folder)) return;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
    if (!out.open()) return;
  }
  // The tags go with the image: the writer's own text option would split "Thumb::URI" at ":".
  QImageWriter writer(&out, "png");
  writer.setQuality(kPngQuality);
  if (!writer.write(thumbnail) || !out.flush()) return;
  std::error_code error;
  fs::rename(out.fileName().toStdString(), path, error);
  if (!error) out.setAutoRemove(false);
}

}  // namespace

fs::path ThumbnailFolder(TThumbSize size) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  const char* name = size == TThumbSize::Large ? "large" : "normal";
  return fs::path(cache.toStdString()) / "thumbnails" / name;
}

QString ThumbnailUri(const fs::path& file) {
  const QString absolute = QFileInfo(FileName(file)).absoluteFilePath();
  return QString::fromLatin1(QUrl::fromLocalFile(absolute).toEncoded());
}

fs::path ThumbnailPathOf(const fs::path& file, TThumbSize size) {
  const QByteArray md5 =
      QCryptographicHash::hash(ThumbnailUri(file).toUtf8(), QCryptographicHash::Md5).toHex();
  return ThumbnailFolder(size) / (md5.toStdString() + ".png");
}

QImage TaggedThumbnail(const QImage& picture, int longest_side, const fs::path& file,
                       const std::vector<fs::path>& made_from) {
  QImage thumbnail = picture;
  if (picture.width() > longest_side || picture.height() > longest_side) {
    thumbnail =
        picture.scaled(longest_side, longest_side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  const QFileInfo info(FileName(file));
  thumbnail.setText(kUriKey, ThumbnailUri(file));
  thumbnail.setText(kMTimeKey, QString::number(info.lastModified().toSecsSinceEpoch()));
  thumbnail.setText(kSizeKey, QString::number(info.size()));
  if (!made_from.empty()) thumbnail.setText(kMadeFromKey, MadeFromStamp(made_from));
  return thumbnail;
}

QImage ThumbnailOf(const fs::path& file, TThumbSize size, const std::vector<fs::path>& made_from,
                   const std::function<QImage()>& render) {
  const fs::path path = ThumbnailPathOf(file, size);
  if (QImage cached = FreshCached(path, file, made_from); !cached.isNull()) return cached;
  const QImage picture = render();
  if (picture.isNull()) return {};
  QImage thumbnail = TaggedThumbnail(picture, static_cast<int>(size), file, made_from);
  Store(thumbnail, path);
  return thumbnail;
}

}  // namespace kova

// Photographs carry their orientation apart from their pixels; both callers must honour it alike.
#include "tools/pictureread.h"

#include <QFileInfo>
#include <QImageReader>

namespace kova {

namespace {

msg::TMessage NotReadMessage(const QString& path, const QString& reason) {
  if (reason.isEmpty()) return {msg::kMakeNoSuchPicture, {path.toStdString()}};
  return {msg::kMakeUnreadablePicture, {path.toStdString(), reason.toStdString()}};
}

}  // namespace

EPictureNotRead::EPictureNotRead(const QString& path, const QString& reason)
    : EMakeFileError(NotReadMessage(path, reason)), reason_(reason) {}

QImage ReadPicture(const QString& path) {
  if (!QFileInfo(path).isFile()) throw EPictureNotRead(path, QString());
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) throw EPictureNotRead(path, reader.errorString());
  return picture;
}

}  // namespace kova

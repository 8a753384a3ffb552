// Photographs carry their orientation apart from their pixels; both callers must honour it alike.
#include "tools/pictureread.h"

#include <QFileInfo>
#include <QImageReader>

namespace kova {

namespace {

// Loads a picture for the maker, upright, or throws an EPictureNotRead that tells a missing path,
// a non-file and a failed decode apart. Only the failed decode puts the reader's reason into the
// message.
msg::TMessage NotReadMessage(const QString& path, EPictureNotRead::Kind kind,
                             const QString& reason) {
  switch (kind) {
    case EPictureNotRead::Kind::Missing:
      return {msg::kMakeNoSuchPicture, {path.toStdString()}};
    case EPictureNotRead::Kind::NotAFile:
      return {msg::kMakeNotARegularFile, {path.toStdString()}};
    case EPictureNotRead::Kind::NotDecoded:
      break;
  }
  return {msg::kMakeUnreadablePicture, {path.toStdString(), reason.toStdString()}};
}

}  // namespace

// Kind and reason are kept beside the finished message, so a caller can tell the cases apart
// without parsing text.
EPictureNotRead::EPictureNotRead(const QString& path, Kind kind, const QString& reason)
    : EMakeFileError(NotReadMessage(path, kind, reason)), kind_(kind), reason_(reason) {}

QImage ReadPicture(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) throw EPictureNotRead(path, EPictureNotRead::Kind::Missing);
  if (!file.isFile()) throw EPictureNotRead(path, EPictureNotRead::Kind::NotAFile);
  QImageReader reader(path);
  // Must be set before read(): a 4000 by 3000 photograph marked as turned by 90 degrees then
  // arrives as 3000 by 4000.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    throw EPictureNotRead(path, EPictureNotRead::Kind::NotDecoded, reader.errorString());
  }
  return picture;
}

}  // namespace kova

// Reads the picture a puzzle is made from, the same way for the command and the game's window.
#pragma once

#include <QImage>
#include <QString>

#include "tools/makeerrors.h"

namespace kova {

// The picture is missing, is no regular file (a pipe or a device would never end or block the
// read), or Qt cannot decode it (the reader's own words).
class EPictureNotRead : public EMakeFileError {
 public:
  enum class Kind { Missing, NotAFile, NotDecoded };
  EPictureNotRead(const QString& path, Kind kind, const QString& reason = {});
  Kind What() const { return kind_; }
  const QString& Reason() const { return reason_; }

 private:
  Kind kind_;
  QString reason_;
};

// The picture turned as the camera held it. Raises EPictureNotRead.
QImage ReadPicture(const QString& path);

}  // namespace kova

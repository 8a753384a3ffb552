// Reads the picture a puzzle is made from, the same way for the command and the game's window.
#pragma once

#include <QImage>
#include <QString>

#include "tools/makeerrors.h"

namespace kova {

// The picture is missing (an empty reason) or Qt cannot decode it (the reader's own words).
class EPictureNotRead : public EMakeFileError {
 public:
  EPictureNotRead(const QString& path, const QString& reason);
  bool Missing() const { return reason_.isEmpty(); }
  const QString& Reason() const { return reason_; }

 private:
  QString reason_;
};

// The picture turned as the camera held it. Raises EPictureNotRead.
QImage ReadPicture(const QString& path);

}  // namespace kova

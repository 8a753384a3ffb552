// What the shelf shows of one puzzle set or picture beside its name: a thumbnail from the shared
// cache and a line of details.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

namespace kova {

struct TShelfLook {
  // Null for a file that cannot be shown: the shelf gives it the generic icon.
  QImage thumbnail;
  QString details;
};

// The solved picture, the board ("4 × 4") and the records: solved how often, the fewest moves.
// Reads the files, so it runs off the window's thread; a damaged set is told in the details.
TShelfLook LookOfSet(const std::filesystem::path& data_file);
// The picture and its size.
TShelfLook LookOfPicture(const std::filesystem::path& picture);

}  // namespace kova

// A puzzle set's solved picture, rebuilt from its files as a load rebuilds it, for thumbnails.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>

namespace kova {

struct TSolvedPicture {
  std::int16_t parts_num = 0;
  QImage picture;
};

// Reads the set of this data file and puts every part home, upright. Raises what the load's
// readers raise for a damaged set; nothing but regular files is ever opened.
TSolvedPicture SolvedPictureOf(const std::filesystem::path& data_file);

}  // namespace kova

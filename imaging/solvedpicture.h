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
// readers raise for a damaged set; nothing but regular files is ever opened. Given a longest
// side smaller than the board, the stored picture is scaled first to the largest whole part size
// that fits, so each part stays a square of its own and the rebuild costs next to nothing. The
// picture shares the thread's buffers until it is changed or the next one is made.
TSolvedPicture SolvedPictureOf(const std::filesystem::path& data_file, int longest_side = 0);

}  // namespace kova

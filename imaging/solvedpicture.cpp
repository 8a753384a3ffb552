// Rebuilding a set's solved picture away from the game in progress.
#include "imaging/solvedpicture.h"

#include "core/board.h"
#include "core/puzzlefiles.h"
#include "core/puzzleset.h"
#include "imaging/picturebuffers.h"
#include "platform/tbitmap.h"

namespace kova {

TSolvedPicture SolvedPictureOf(const std::filesystem::path& data_file) {
  const TSetFiles files = SetFilesOf(data_file);
  TBoard board;
  ReadDataFile(files.data_file, board);
  TBitmap stored;
  stored.LoadFromFile(files.picture_file);
  TPictureBuffers buffers;
  buffers.CreateBuffers(board.parts_num, board.parts_step);
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    buffers.RebuildCell(stored, k, board.part_no[k], board.part_dir[k]);
  }
  return {board.parts_num, buffers.whole_bmp()->Image()};
}

}  // namespace kova

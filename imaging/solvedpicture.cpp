// Rebuilding a set's solved picture away from the game in progress.
#include "imaging/solvedpicture.h"

#include <algorithm>

#include "core/board.h"
#include "core/puzzlefiles.h"
#include "core/puzzleset.h"
#include "imaging/picturebuffers.h"
#include "platform/tbitmap.h"

namespace kova {

TSolvedPicture SolvedPictureOf(const std::filesystem::path& data_file, int longest_side) {
  const TSetFiles files = SetFilesOf(data_file);
  TBoard board;
  ReadDataFile(files.data_file, board);
  // A thread that makes thumbnail after thumbnail builds in the memory the last one left, as a
  // load does: faulting in fresh pages for every picture would cost more than decoding it.
  thread_local TBitmap stored;
  thread_local TBitmap scaled;
  thread_local TPictureBuffers buffers;
  const int side = board.parts_num * board.parts_step;
  stored.LoadFromFile(files.picture_file);
  int step = board.parts_step;
  const TBitmap* source = &stored;
  if (longest_side > 0 && side > longest_side) {
    step = std::max(1, longest_side / board.parts_num);
    // Each part's square maps onto whole pixels, so no part's colours run into its neighbour's.
    scaled.Image() = stored.Image().scaled(stored.Width() * step / board.parts_step,
                                           stored.Height() * step / board.parts_step,
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    source = &scaled;
  }
  buffers.CreateBuffers(board.parts_num, static_cast<std::int16_t>(step));
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    buffers.RebuildCell(*source, k, board.part_no[k], board.part_dir[k]);
  }
  return {board.parts_num, buffers.whole_bmp()->Image()};
}

}  // namespace kova

// Draws, scrambles and writes the largest puzzle.
#include "bench/largestpuzzle.h"

#include <QImage>
#include <cstdint>

#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::bench {

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kTurnCodes = 4;
// With cells 100 pixels high, 128 rows take in the whole top row of cells and 28 rows of the
// second.
constexpr int kMiddleColumnRows = 128;

QImage Picture() {
  QImage picture(kLargestSide, kLargestSide, QImage::Format_RGB32);
  for (int y = 0; y < kMiddleColumnRows; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < kLargestSide; ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
  }
  return picture;
}

}  // namespace

TLargestPuzzle::TLargestPuzzle() {
  TMadePuzzle puzzle = MakePuzzle(Picture(), {kLargestParts, kLargestStep, kSeed});
  // Codes 2 to 4 in turn: no cell is upright.
  for (int k = 1; k <= puzzle.board.parts_total; ++k) {
    // Cell 1 gets 3, cell 2 gets 4, cell 3 gets 2, and so on; code 1 cannot come up.
    puzzle.board.part_dir[k] = static_cast<std::int16_t>(k % (kTurnCodes - 1) + 2);
  }
  // Has to follow the loop above, since the middle column is sampled from this picture and must
  // show the new codes.
  puzzle.scrambled = RenderScrambled(puzzle.solved, puzzle.board);
  for (int y = 0; y < kMiddleColumnRows; ++y) {
    middle_column_.push_back(puzzle.scrambled.pixel(kLargestSide / 2, y));
  }
  // The folder goes when dir_ is destroyed, so both paths hold only during this object's life.
  const std::filesystem::path base = dir_.filePath(QStringLiteral("largest")).toStdString();
  WritePuzzleSet(puzzle, base);
  data_file_ = SetFilePath(base, ".kod");
  picture_file_ = SetFilePath(base, ".kog");
}

}  // namespace kova::bench

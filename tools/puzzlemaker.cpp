// Fitting the picture, the seeded scramble, and the turned copy of each part into its cell.
#include "tools/puzzlemaker.h"

#include <QPainter>
#include <QPoint>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/makeerrors.h"
#include "tools/seededrandom.h"

namespace kova {

namespace {

// Turns a picture and its options into a board and two images, one solved and one scrambled.
// MakePuzzle checks the options, draws the board from the seeded source, fits the picture to the
// board's square and hands both to RenderScrambled. RenderScrambled can also be called with any
// other board and picture, so it checks them itself before it copies pixels. Cells, parts and turn
// codes all count from 1.
constexpr int kTurnCodes = 4;
// Transparent parts of a picture show on white, as on a sheet of paper.
constexpr Qt::GlobalColor kBackground = Qt::white;

// The scaled picture covers the square and the overhang is cut evenly. For 4 by 4 parts of 64
// pixels the side is 256: an 800 by 600 picture becomes 341 by 256, the offset is 42, and 42
// columns go on the left and 43 on the right.
QImage FitPicture(const QImage& picture, int side) {
  const QImage scaled =
      picture.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  const QPoint centre_offset((scaled.width() - side) / 2, (scaled.height() - side) / 2);
  QImage fitted(side, side, QImage::Format_RGB32);
  fitted.fill(kBackground);
  QPainter painter(&fitted);
  painter.drawImage(-centre_offset, scaled);
  return fitted;
}

// A Fisher-Yates shuffle, then one turn draw for each cell. The order and number of draws decide
// what a seed gives, so changing either changes the puzzle of a given seed.
void Scramble(TBoard& board, TSeededRandom& random) {
  for (int16_t k = 1; k <= board.parts_total; ++k) board.part_no[k] = k;
  for (int i = board.parts_total; i > 1; --i) {
    const auto j = 1 + random.Below(static_cast<uint32_t>(i));
    std::swap(board.part_no[i], board.part_no[j]);
  }
  for (int k = 1; k <= board.parts_total; ++k) {
    board.part_dir[k] = static_cast<int16_t>(1 + random.Below(kTurnCodes));
  }
}

QPoint SquareOrigin(int cell, const TBoard& board) {
  const TCellSquare square = board.CellSquare(static_cast<int16_t>(cell));
  return {square.left, square.top};
}

// Where pixel (x, y) of the upright part lands in a cell that shows it with this turn code.
QPoint TurnedPosition(int x, int y, int step, int turn_code) {
  const int last = step - 1;
  switch (turn_code) {
    case 1:
      return {x, y};
    case 2:
      return {y, last - x};
    case 3:
      return {last - x, last - y};
    // Code 4, as CheckCell refuses the rest beforehand. With a step of 64, corner (0, 0) lands at
    // (63, 0), a quarter turn clockwise; code 2 sends it to (0, 63), anticlockwise.
    default:
      return {last - y, x};
  }
}

// Must run before the cell is drawn: SquareOrigin takes the part number as a cell number.
void CheckCell(const TBoard& board, int cell) {
  const int part = board.part_no[cell];
  const int turn_code = board.part_dir[cell];
  if (part < 1 || part > board.parts_total || turn_code < 1 || turn_code > kTurnCodes) {
    throw std::invalid_argument("cell " + std::to_string(cell) + " holds part " +
                                std::to_string(part) + " with turn code " +
                                std::to_string(turn_code));
  }
}

}  // namespace

void CheckPuzzleOptions(const TPuzzleOptions& options) {
  if (options.parts_num < kMinPartsNum || options.parts_num > kMaxPartsNum) {
    throw EMakeArgumentError({msg::kMakePartsNumRange,
                              {std::to_string(kMinPartsNum), std::to_string(kMaxPartsNum),
                               std::to_string(options.parts_num)}});
  }
  if (options.parts_step < kMinPartsStep || options.parts_step > kMaxPartsStep) {
    throw EMakeArgumentError({msg::kMakePartsStepRange,
                              {std::to_string(kMinPartsStep), std::to_string(kMaxPartsStep),
                               std::to_string(options.parts_step)}});
  }
}

TMadePuzzle MakePuzzle(const QImage& picture, const TPuzzleOptions& options) {
  // Comes before the casts to int16_t: within the limits the total is at most 10 * 10 = 100.
  CheckPuzzleOptions(options);
  if (picture.isNull()) throw EMakeArgumentError(msg::kMakeEmptyPicture);
  TMadePuzzle puzzle;
  TBoard& board = puzzle.board;
  board.parts_num = static_cast<int16_t>(options.parts_num);
  board.parts_step = static_cast<int16_t>(options.parts_step);
  board.parts_total = static_cast<int16_t>(options.parts_num * options.parts_num);
  TSeededRandom random(options.seed);
  // A further round goes on with the same random source; seeding it anew would draw the same
  // solved board forever.
  do {
    Scramble(board, random);
  } while (board.IsSolved());
  puzzle.solved = FitPicture(picture, options.parts_num * options.parts_step);
  puzzle.scrambled = RenderScrambled(puzzle.solved, board);
  return puzzle;
}

QImage RenderScrambled(const QImage& solved, const TBoard& board) {
  const int step = board.parts_step;
  const int side = board.parts_num * step;
  if (side < 1 || board.parts_total != board.parts_num * board.parts_num ||
      board.parts_total > kBoardEntries) {
    throw std::invalid_argument("the board has no usable size");
  }
  if (solved.width() != side || solved.height() != side) {
    throw std::invalid_argument("the solved picture is not the board's size");
  }
  // The loop reads rows as QRgb, which needs 32-bit pixels whatever format the caller's picture
  // has.
  const QImage source = solved.convertToFormat(QImage::Format_RGB32);
  QImage scrambled(side, side, QImage::Format_RGB32);
  for (int cell = 1; cell <= board.parts_total; ++cell) {
    CheckCell(board, cell);
    const QPoint from = SquareOrigin(board.part_no[cell], board);
    const QPoint to = SquareOrigin(cell, board);
    for (int y = 0; y < step; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(from.y() + y));
      for (int x = 0; x < step; ++x) {
        const QPoint at = to + TurnedPosition(x, y, step, board.part_dir[cell]);
        reinterpret_cast<QRgb*>(scrambled.scanLine(at.y()))[at.x()] = row[from.x() + x];
      }
    }
  }
  return scrambled;
}

}  // namespace kova

// Making a puzzle: the turn of each part in its cell, the scramble, the seed, the fitting.
#include "tools/puzzlemaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "tools/makeerrors.h"

namespace kova {
namespace {

// qRgb sets alpha to 255, and pixel() on a Format_RGB32 image also returns alpha 255, so these
// values can be compared with == against what is read back.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// Builds a solved board: cell k holds part k with turn code 1, which is upright. Cells and parts
// count from 1, so index 0 is not set here. Tests start from this and break or move single cells.
TBoard Board2x2(int step) {
  TBoard board;
  board.parts_num = 2;
  board.parts_step = static_cast<int16_t>(step);
  board.parts_total = 4;
  for (int16_t k = 1; k <= 4; ++k) {
    board.part_no[k] = k;
    board.part_dir[k] = 1;
  }
  return board;
}

// A new QImage has undefined pixels until it is filled, so the fill must come before any test
// reads or partly repaints the picture.
QImage Filled(int side, QRgb colour) {
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// Compares exactly and stops at the first pixel that differs. The caller must keep the whole
// square inside the picture, because pixel() has no defined result outside it.
bool SquareIs(const QImage& picture, QPoint origin, int step, QRgb colour) {
  for (int y = 0; y < step; ++y) {
    for (int x = 0; x < step; ++x) {
      if (picture.pixel(origin + QPoint(x, y)) != colour) return false;
    }
  }
  return true;
}

TEST(RenderScrambled, EachTurnCodePutsTheMarkedPixelsWhereTheTurnTableSays) {
  constexpr int kStep = 5;
  const QRgb part1 = qRgb(50, 50, 50);
  const QRgb part2 = qRgb(90, 90, 90);
  // Part 1 (the top-left square) is marked at its upright (0, 0) and (1, 0): two marks tell a
  // turn from a mirror image.
  QImage solved = Filled(2 * kStep, qRgb(200, 200, 200));
  // The two upper parts get greys of their own and the lower half keeps the third, so a part drawn
  // in the wrong cell can be told by its colour.
  for (int y = 0; y < kStep; ++y) {
    for (int x = 0; x < kStep; ++x) {
      solved.setPixel(x, y, part1);
      solved.setPixel(kStep + x, y, part2);
    }
  }
  solved.setPixel(0, 0, kRed);
  solved.setPixel(1, 0, kGreen);

  struct Case {
    int16_t turn_code;
    QPoint red;
    QPoint green;
  };
  // With a step of 5, code 2 takes (x, y) to (y, 4 - x), code 3 to (4 - x, 4 - y) and code 4 to (4
  // - y, x). So under code 4 red goes from (0, 0) to (4, 0) and green from (1, 0) to (4, 1); a
  // left-right mirror would put green at (3, 0) instead.
  const Case cases[] = {
      {1, {0, 0}, {1, 0}},
      {2, {0, kStep - 1}, {0, kStep - 2}},
      {3, {kStep - 1, kStep - 1}, {kStep - 2, kStep - 1}},
      {4, {kStep - 1, 0}, {kStep - 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn_code);
    // Cell 2 (top right) shows part 1, cell 1 shows part 2.
    TBoard board = Board2x2(kStep);
    // The turn is set after the swap, so it applies to part 1 in its new cell whatever the swap
    // does with turn codes.
    board.SwapCells(1, 2);
    board.part_dir[2] = c.turn_code;
    const QImage shown = RenderScrambled(solved, board);
    const QPoint cell2(kStep, 0);
    EXPECT_EQ(shown.pixel(cell2 + c.red), kRed);
    EXPECT_EQ(shown.pixel(cell2 + c.green), kGreen);
    // Painting over the two marks must leave a plain square of part 1; any stray or doubled mark
    // would still show.
    QImage rest = shown;
    rest.setPixel(cell2 + c.red, part1);
    rest.setPixel(cell2 + c.green, part1);
    EXPECT_TRUE(SquareIs(rest, cell2, kStep, part1));
    EXPECT_TRUE(SquareIs(shown, {0, 0}, kStep, part2));
    EXPECT_EQ(shown.copy(0, kStep, 2 * kStep, kStep), solved.copy(0, kStep, 2 * kStep, kStep));
  }
}

TEST(RenderScrambled, RefusesBoardsItCannotDraw) {
  const QImage solved = Filled(8, kRed);
  // Spoils one cell of a solved board, so a refusal can come only from that cell's part or turn.
  const auto with = [](int cell, int16_t part, int16_t turn_code) {
    TBoard board = Board2x2(4);
    board.part_no[cell] = part;
    board.part_dir[cell] = turn_code;
    return board;
  };
  // Turn codes 0 and 5 and part numbers 0 and 5 each lie one step outside 1 to 4, the range for
  // this board.
  for (const TBoard& board : {with(1, 1, 0), with(4, 4, 5), with(2, 0, 1), with(3, 5, 1)}) {
    EXPECT_THROW(RenderScrambled(solved, board), std::invalid_argument);
  }
  // Two parts of 4 pixels need a side of 8; a picture of 9 does not match the board and is
  // refused, not cropped.
  EXPECT_THROW(RenderScrambled(Filled(9, kRed), Board2x2(4)), std::invalid_argument);
}

TEST(MakePuzzle, IsAnUnsolvedPermutationWithTurnCodesOneToFour) {
  struct Case {
    int parts_num;
    int parts_step;
    uint32_t seed;
  };
  // The sizes include both ends of what is accepted, 3 and 10 parts and 16 and 100 pixels, and the
  // seeds include 0 and the largest 32-bit value.
  for (const Case& c : {Case{3, 16, 0}, Case{3, 16, 1}, Case{4, 64, 42}, Case{10, 16, 0xFFFFFFFF},
                        Case{10, 100, 7}}) {
    SCOPED_TRACE(testing::Message() << c.parts_num << " x " << c.parts_step << " seed " << c.seed);
    const TMadePuzzle puzzle = MakePuzzle(Filled(50, kBlue), {c.parts_num, c.parts_step, c.seed});
    const TBoard& board = puzzle.board;
    const int total = c.parts_num * c.parts_num;
    EXPECT_EQ(board.parts_num, c.parts_num);
    EXPECT_EQ(board.parts_step, c.parts_step);
    ASSERT_EQ(board.parts_total, total);
    EXPECT_FALSE(board.IsSolved());
    // Entry 0 is no cell, so the copy starts at 1. Once sorted, the numbers must read 1 to total,
    // which rules out a part that is missing or used twice.
    std::vector<int> parts(board.part_no.begin() + 1, board.part_no.begin() + 1 + total);
    std::sort(parts.begin(), parts.end());
    for (int k = 1; k <= total; ++k) {
      EXPECT_EQ(parts[k - 1], k);
      EXPECT_GE(board.part_dir[k], 1);
      EXPECT_LE(board.part_dir[k], 4);
    }
    const int side = c.parts_num * c.parts_step;
    EXPECT_EQ(puzzle.solved.size(), QSize(side, side));
    EXPECT_EQ(puzzle.scrambled.size(), QSize(side, side));
  }
}

TEST(MakePuzzle, ALargeBoardIsWellMixed) {
  const TBoard board = MakePuzzle(Filled(50, kBlue), {10, 16, 3}).board;
  // Five counters let a turn code from 1 to 4 serve as the index; entry 0 stays unused. Of 100
  // cells an even mix gives about 25 per code and about one part at home, so the limits of 10 are
  // loose, and the fixed seed makes the outcome repeatable.
  std::array<int, 5> codes{};
  int at_home = 0;
  for (int k = 1; k <= board.parts_total; ++k) {
    ++codes[board.part_dir[k]];
    at_home += board.part_no[k] == k;
  }
  for (int code = 1; code <= 4; ++code) EXPECT_GT(codes[code], 10) << "turn code " << code;
  EXPECT_LT(at_home, 10);
}

TEST(MakePuzzle, TheSameSeedGivesTheSamePuzzle) {
  // The pixels vary and the sides differ, so equal scrambled pictures also show that the scaling
  // and cropping repeat themselves.
  QImage picture(70, 40, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 3, y * 5, x ^ y));
  }
  const TMadePuzzle first = MakePuzzle(picture, {4, 16, 123});
  const TMadePuzzle again = MakePuzzle(picture, {4, 16, 123});
  const TMadePuzzle other = MakePuzzle(picture, {4, 16, 124});
  EXPECT_EQ(first.board.part_no, again.board.part_no);
  EXPECT_EQ(first.board.part_dir, again.board.part_dir);
  EXPECT_EQ(first.scrambled, again.scrambled);
  // Another seed may by chance give the same order or the same turns, so a difference in either
  // one is enough.
  EXPECT_TRUE(first.board.part_no != other.board.part_no ||
              first.board.part_dir != other.board.part_dir);
}

// A picture four times as long as it is wide: 400 x 100 (or 100 x 400). Its centre
// square has a red first quarter along the long side and is green after it; the rest is blue.
QImage Banded(bool wide) {
  constexpr int kLong = 400;
  constexpr int kShort = 100;
  QImage picture(wide ? kLong : kShort, wide ? kShort : kLong, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const int along = wide ? x : y;
      // The centre square covers 150 to 249 along the long side; its first 25 pixels, 150 to 174,
      // are red. Blue in a result means that the crop was off centre or that the picture was
      // squeezed.
      const QRgb colour = along < 150 || along >= 250 ? kBlue : along < 175 ? kRed : kGreen;
      picture.setPixel(x, y, colour);
    }
  }
  return picture;
}

// Scaling may shift colours slightly, so each channel may be off by up to 8. Alpha is not
// compared.
bool Near(QRgb a, QRgb b) {
  constexpr int kSmoothing = 8;
  return std::abs(qRed(a) - qRed(b)) <= kSmoothing &&
         std::abs(qGreen(a) - qGreen(b)) <= kSmoothing &&
         std::abs(qBlue(a) - qBlue(b)) <= kSmoothing;
}

TEST(MakePuzzle, ScalesTheShorterSideToTheBoardAndKeepsTheCentre) {
  // 48 pixels a side: the centre square's red quarter becomes the first 12.
  constexpr int kSide = 48;
  // The 100-pixel square shrinks to 48, so its 25 red pixels become 12, at 0 to 11.
  constexpr int kRedEnd = kSide / 4;
  for (const bool wide : {true, false}) {
    SCOPED_TRACE(wide ? "wide" : "tall");
    const QImage solved = MakePuzzle(Banded(wide), {3, 16, 1}).solved;
    ASSERT_EQ(solved.size(), QSize(kSide, kSide));
    // Wrong pixels are counted and checked once, so a bad crop gives one failure instead of
    // thousands.
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const int along = wide ? x : y;
        // The pixels on either side of the red edge may blend.
        if (along == kRedEnd - 1 || along == kRedEnd) continue;
        wrong += !Near(solved.pixel(x, y), along < kRedEnd ? kRed : kGreen);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(MakePuzzle, RefusesSizesTheMakerDoesNotOffer) {
  const QImage picture = Filled(50, kBlue);
  // Each entry has one value just outside the accepted range, 3 to 10 parts or 16 to 100 pixels,
  // beside a valid one, so the refusal can be put down to that value.
  for (const TPuzzleOptions& options : {TPuzzleOptions{2, 64, 0}, TPuzzleOptions{11, 64, 0},
                                        TPuzzleOptions{4, 15, 0}, TPuzzleOptions{4, 101, 0}}) {
    EXPECT_THROW(MakePuzzle(picture, options), EMakeArgumentError)
        << options.parts_num << " x " << options.parts_step;
  }
  EXPECT_THROW(MakePuzzle(QImage(), {}), EMakeArgumentError);
}

}  // namespace
}  // namespace kova

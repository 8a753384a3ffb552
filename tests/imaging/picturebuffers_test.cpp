// The picture buffers: where each turn puts each pixel, the rebuild of the solved picture, and the
// draws.
#include <QPaintEvent>
#include <QTest>
#include <vector>

#include "core/board.h"
#include "imaging/picturebuffers.h"
#include "platform/tbitmap.h"
#include "platform/timage.h"
#include "tests/imaging/boardfixture.h"

namespace kova::test {

namespace {

// Checks the picture buffers by comparing squares of pixels with squares worked out here, apart
// from the code under test. TSolved feeds a picture through RebuildCell so that part k lies
// upright in home square k; the tests then draw with DrawCell or DrawDragTile, or render with
// MakeTile, and hold the result against Turned. The buffers keep state between calls: part_bmp
// stays at the tile rendered last, so the order of rebuilds and draws matters to the tests that
// read it. A board starts at kBlankPixel, which lets a test tell an undrawn cell from a drawn one.
constexpr std::int16_t kParts = 3;

// Cells and parts count from 1, row by row. Cell 6 of a 3-part row at step 10 gives (5 % 3 * 10, 5
// / 3 * 10) = (20, 10).
QPoint Origin(int k, int parts, int step) {
  return {(k - 1) % parts * step, (k - 1) / parts * step};
}

// The result is a deep copy, so a square taken earlier keeps its pixels when the surface is drawn
// on again.
QImage Square(const QImage& image, QPoint origin, int step) {
  return image.copy(QRect(origin, QSize(step, step)));
}

// The upright square as the code shows it, pixel by pixel from the table of turn codes.
QImage Turned(const QImage& upright, int code) {
  // Just the width is read, so the upright image has to be square.
  const int s = upright.width();
  QImage shown(s, s, kBitmapFormat);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      // With s = 5 the top-left pixel (0, 0) goes to (0, 4) for code 2, (4, 4) for code 3 and (4,
      // 0) for code 4; code 2 is thus a quarter turn against the clock. A code outside 1 to 3
      // falls into the last branch, so callers pass 1 to 4.
      const QPoint at = code == 1   ? QPoint(x, y)
                        : code == 2 ? QPoint(y, s - 1 - x)
                        : code == 3 ? QPoint(s - 1 - x, s - 1 - y)
                                    : QPoint(s - 1 - y, x);
      // Each turn maps the square onto itself one to one, so the uninitialised image ends with
      // each pixel written exactly once.
      shown.setPixel(at, upright.pixel(x, y));
    }
  }
  return shown;
}

// Buffers holding a solved picture of kParts x kParts parts of the given size.
struct TSolved {
  // The picture is kept beside the buffers, so a test can cut its expected squares from the source
  // instead of from whole_bmp.
  explicit TSolved(std::int16_t step) : picture(Distinct(kParts * step, kParts * step)) {
    buffers.CreateBuffers(kParts, step);
    const TBitmap stored = Bitmap(picture);
    // Cell k holds part k with code 1, so whole_bmp ends equal to the picture and part_bmp is left
    // holding part 9, the last one rebuilt.
    for (std::int16_t k = 1; k <= kParts * kParts; ++k) buffers.RebuildCell(stored, k, k, 1);
  }
  QImage picture;
  TPictureBuffers buffers;
};

}  // namespace

class TPictureBuffersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Feeds the slot of the same name without the suffix: three sizes by four codes, twelve rows.
  void ShowsEachCodeAsItsTableSays_data() {
    QTest::addColumn<std::int16_t>("step");
    QTest::addColumn<std::int16_t>("code");
    QTest::addColumn<QPoint>("corner");  // where the upright top-left pixel shows, S = 5
    // A single pixel, one whole block of four, and a block of four with one pixel over.
    const std::int16_t steps[] = {1, 4, 5};
    const QPoint corners[] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    for (const std::int16_t step : steps) {
      for (std::int16_t code = 1; code <= 4; ++code) {
        QTest::addRow("S %d code %d", step, code) << step << code << corners[code - 1];
      }
    }
  }
  void ShowsEachCodeAsItsTableSays() {
    QFETCH(std::int16_t, step);
    QFETCH(std::int16_t, code);
    QFETCH(QPoint, corner);
    TSolved solved(step);
    TBoardImage board;
    // Cell and part differ in both row and column: part 7 is cut from the bottom left and cell 5
    // is the centre, so a draw that confused the two would miss the compared square.
    constexpr std::int16_t kCell = 5;
    constexpr std::int16_t kPart = 7;
    solved.buffers.DrawCell(board.canvas(), kCell, kPart, code);
    const QImage upright = Square(solved.picture, Origin(kPart, kParts, step), step);
    const QImage shown = Square(board.surface(), Origin(kCell, kParts, step), step);
    QCOMPARE(shown, Turned(upright, code));
    // The corners are written for S = 5; at S = 1 a corner such as (4, 4) would lie outside the
    // square. This check does not depend on the formulas in Turned.
    if (step == 5) QCOMPARE(shown.pixel(corner), upright.pixel(0, 0));
  }

  // Lets the board model choose the codes instead of listing them, so TurnCell and the drawing
  // have to agree on what one turn means.
  void FourTurnsBringBackThePixelsAndTwoTurnHalfway() {
    constexpr std::int16_t kStep = 6;
    TSolved solved(kStep);
    TBoardImage board;
    TBoard model;
    constexpr std::int16_t kCell = 4;
    model.part_no[kCell] = 2;
    model.part_dir[kCell] = 1;
    std::vector<QImage> shown;
    // The draw comes before the turn, so shown[n] is the cell after n turns and shown[4] follows
    // the fourth. The turn after the last draw is not looked at.
    for (int turn = 0; turn <= 4; ++turn) {
      solved.buffers.DrawCell(board.canvas(), kCell, model.part_no[kCell], model.part_dir[kCell]);
      shown.push_back(Square(board.surface(), Origin(kCell, kParts, kStep), kStep));
      model.TurnCell(kCell);
    }
    QCOMPARE(shown[4], shown[0]);
    // A half turn is the same in either direction, so this holds whichever way TurnCell steps.
    QCOMPARE(shown[2], Turned(shown[0], 3));
  }

  void RebuildThenMakeTileGivesBackTheCell_data() {
    QTest::addColumn<std::int16_t>("step");
    QTest::addColumn<std::int16_t>("code");
    for (const std::int16_t step : {std::int16_t{1}, std::int16_t{5}}) {
      for (std::int16_t code = 1; code <= 4; ++code) {
        QTest::addRow("S %d code %d", step, code) << step << code;
      }
    }
  }
  // RebuildCell has to undo the turn that MakeTile applies. If both turned the same way, codes 2
  // and 4 would come back half turned, while codes 1 and 3 would still match.
  void RebuildThenMakeTileGivesBackTheCell() {
    QFETCH(std::int16_t, step);
    QFETCH(std::int16_t, code);
    TPictureBuffers buffers;
    buffers.CreateBuffers(kParts, step);
    const QImage stored = Distinct(kParts * step, kParts * step);
    constexpr std::int16_t kCell = 2;
    constexpr std::int16_t kPart = 6;
    buffers.RebuildCell(Bitmap(stored), kCell, kPart, code);
    buffers.MakeTile(kPart, code);
    QCOMPARE(buffers.part_bmp()->Image(), Square(stored, Origin(kCell, kParts, step), step));
  }

  // Cuts a scrambled picture into the buffers, then draws the same board back over it; a wrong
  // inverse turn or a wrong home square shows up as a changed pixel.
  void RedrawingAfterALoadLeavesTheBoardAsLoaded() {
    constexpr std::int16_t kStep = 7;
    TBoard model;
    model.parts_num = kParts;
    model.parts_total = kParts * kParts;
    // No cell holds the part of its own number, so each square has to travel to its home and back.
    const std::int16_t parts[] = {5, 9, 1, 3, 2, 8, 4, 7, 6};
    for (std::int16_t k = 1; k <= model.parts_total; ++k) {
      model.part_no[k] = parts[k - 1];
      // Cells 1 to 4 get codes 2, 3, 4 and 1, and the cycle goes on, so all four turns occur on
      // one board.
      model.part_dir[k] = static_cast<std::int16_t>(k % 4 + 1);
    }
    TPictureBuffers buffers;
    buffers.CreateBuffers(kParts, kStep);
    const TBitmap stored = Bitmap(Distinct(kParts * kStep, kParts * kStep));
    // The rebuild runs through the whole board before the first draw, since a draw reads its part
    // from the home square that the rebuild fills.
    for (std::int16_t k = 1; k <= model.parts_total; ++k) {
      buffers.RebuildCell(stored, k, model.part_no[k], model.part_dir[k]);
    }
    TBoardImage board;
    board.canvas().Draw(0, 0, stored.Image());
    // A deep copy is needed, as the draws below go to the same surface.
    const QImage loaded = board.surface().copy();
    for (std::int16_t k = 1; k <= model.parts_total; ++k) {
      buffers.DrawCell(board.canvas(), k, model.part_no[k], model.part_dir[k]);
    }
    QCOMPARE(board.surface(), loaded);
    // Each home square holds its part upright: turned by its cell's code it is that cell's square.
    for (std::int16_t k = 1; k <= model.parts_total; ++k) {
      // Cell 1 holds part 5 with code 2: the home square at (7, 7), turned by code 2, must equal
      // the stored square at (0, 0).
      const QImage home =
          Square(buffers.whole_bmp()->Image(), Origin(model.part_no[k], kParts, kStep), kStep);
      QCOMPARE(Turned(home, model.part_dir[k]),
               Square(stored.Image(), Origin(k, kParts, kStep), kStep));
    }
  }

  void DragTileShowsWhatTheCellShows_data() {
    QTest::addColumn<QSize>("tile");
    // At step 8 the three sizes are smaller than the part, as wide but three rows taller, and
    // empty.
    QTest::newRow("inside of the panel") << QSize(2, 2);
    QTest::newRow("taller than the part") << QSize(8, 11);
    QTest::newRow("no room") << QSize(0, 0);
  }
  void DragTileShowsWhatTheCellShows() {
    QFETCH(QSize, tile);
    constexpr std::int16_t kStep = 8;
    TSolved solved(kStep);
    TBoardImage board;
    TImage floating(nullptr, TImage::SurfaceSize::FollowsControl);
    floating.resize(tile);
    // Neither surface is cleared between codes, so each draw has to overwrite what the code before
    // it left.
    for (std::int16_t code = 1; code <= 4; ++code) {
      solved.buffers.DrawCell(board.canvas(), 1, 8, code);
      solved.buffers.DrawDragTile(floating.Canvas(), 8, code);
      const QImage& surface = floating.Canvas().Surface();
      const QImage cell = Square(board.surface(), {}, kStep);
      for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
          // On the 8 by 11 tile, rows 8 to 10 lie below the part and must stay blank; on the 2 by
          // 2 tile just the part's top-left corner is compared. An empty surface gives the loops
          // nothing to compare.
          const QRgb expected = x < kStep && y < kStep ? cell.pixel(x, y) : kBlankPixel;
          QCOMPARE(surface.pixel(x, y), expected);
        }
      }
    }
  }

  void RepaintsTheDrawnCell() {
    constexpr std::int16_t kStep = 10;
    TSolved solved(kStep);
    TBoardImage board;
    board.image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.image));
    TPaintRecorder recorder;
    // Installed after the window is exposed, so the first full paint is not recorded.
    board.image.installEventFilter(&recorder);

    solved.buffers.DrawCell(board.canvas(), 6, 2, 3);
    // Lets queued paint events reach the recorder before its list is read.
    QCoreApplication::processEvents();
    const QRect cell(Origin(6, kParts, kStep), QSize(kStep, kStep));
    // Exactly one rectangle is accepted, cell 6 at (20, 10) and 10 by 10; a full repaint or a
    // second paint event would fail.
    QCOMPARE(recorder.painted, std::vector<QRect>({cell}));
  }

  void ASecondLoadMakesNewBuffersOnTheSameBoard() {
    TBoardImage board;
    TSolved first(4);
    first.buffers.DrawCell(board.canvas(), 1, 1, 1);
    TPictureBuffers& buffers = first.buffers;
    constexpr std::int16_t kParts2 = 2;
    constexpr std::int16_t kStep2 = 7;
    // Freed before the new buffers are made; both pointers are then null, which is checked before
    // CreateBuffers sets the new counts.
    buffers.FreeBuffers();
    QVERIFY(buffers.whole_bmp() == nullptr && buffers.part_bmp() == nullptr);
    buffers.CreateBuffers(kParts2, kStep2);
    QCOMPARE(buffers.whole_bmp()->Image().size(), QSize(14, 14));
    QCOMPARE(buffers.part_bmp()->Image().size(), QSize(kStep2, kStep2));
    // Flipped top to bottom, so its pixels are arranged unlike those of the first load's picture.
    const QImage picture = Distinct(kParts2 * kStep2, kParts2 * kStep2).mirrored();
    for (std::int16_t k = 1; k <= 4; ++k) buffers.RebuildCell(Bitmap(picture), k, k, 1);
    buffers.DrawCell(board.canvas(), 1, 4, 3);
    // The board's surface keeps its size though the picture is now 14 by 14: new buffers do not
    // touch the surface drawn on.
    QCOMPARE(board.surface().size(), QSize(kBoardSurfaceSide, kBoardSurfaceSide));
    QCOMPARE(Square(board.surface(), {}, kStep2),
             Turned(Square(picture, Origin(4, kParts2, kStep2), kStep2), 3));
  }

  void AStagedSetTakesOverFromTheRunningOne() {
    constexpr std::int16_t kStep = 4;
    TSolved running(kStep);
    TSolved staging(kStep + 1);
    // Part 9 at step 5, cut from (10, 10): the last part the staging constructor rebuilt, hence
    // the tile its part_bmp holds.
    const QImage staged_tile =
        Square(staging.picture, Origin(kParts * kParts, kParts, kStep + 1), kStep + 1);
    // The move hands over bitmaps and step together. The step goes from 4 to 5, so a step left
    // behind would no longer fit the bitmaps.
    running.buffers = std::move(staging.buffers);
    QCOMPARE(running.buffers.parts_step(), kStep + 1);
    QCOMPARE(running.buffers.part_bmp()->Image(), staged_tile);  // the last rebuild's tile
    QVERIFY(staging.buffers.whole_bmp() == nullptr && staging.buffers.part_bmp() == nullptr);
    TBoardImage board;
    staging.buffers.DrawCell(board.canvas(), 1, 1, 1);  // nothing left to draw with
    QCOMPARE(board.surface().pixel(0, 0), kBlankPixel);
  }

  void ACodeOffTheTableLeavesTheTileHeldLast_data() {
    QTest::addColumn<std::int16_t>("code");
    QTest::newRow("0") << std::int16_t{0};
    QTest::newRow("5") << std::int16_t{5};
    QTest::newRow("-1") << std::int16_t{-1};
  }
  void ACodeOffTheTableLeavesTheTileHeldLast() {
    QFETCH(std::int16_t, code);
    constexpr std::int16_t kStep = 5;
    TSolved solved(kStep);
    TBoardImage board;
    // Puts a known tile, part 3 with code 2, in part_bmp; the calls below name parts 8 and 4, so a
    // fresh render would look different.
    solved.buffers.MakeTile(3, 2);
    const QImage held = solved.buffers.part_bmp()->Image().copy();
    solved.buffers.DrawCell(board.canvas(), 9, 8, code);
    QCOMPARE(solved.buffers.part_bmp()->Image(), held);
    QCOMPARE(Square(board.surface(), Origin(9, kParts, kStep), kStep), held);
    // A rebuild with such a code sends the tile held last home.
    solved.buffers.RebuildCell(Bitmap(solved.picture), 1, 4, code);
    QCOMPARE(Square(solved.buffers.whole_bmp()->Image(), Origin(4, kParts, kStep), kStep), held);
  }

  void NumbersOffTheBoardStayInsideTheBitmaps_data() {
    QTest::addColumn<std::int16_t>("number");
    QTest::newRow("0") << std::int16_t{0};
    QTest::newRow("-1") << std::int16_t{-1};
    // By the arithmetic of Origin at step 5, number 10 starts at (0, 15), just below the 15 by 15
    // picture, and 0 starts at (-5, 0), just left of it.
    QTest::newRow("one past the last") << std::int16_t{kParts * kParts + 1};
    QTest::newRow("largest") << std::int16_t{32767};
    QTest::newRow("smallest") << std::int16_t{-32768};
  }
  void NumbersOffTheBoardStayInsideTheBitmaps() {
    QFETCH(std::int16_t, number);
    constexpr std::int16_t kStep = 5;
    TSolved solved(kStep);
    TBoardImage board;
    const QImage solved_picture = solved.buffers.whole_bmp()->Image().copy();
    const QImage untouched = board.surface().copy();

    // A cell off the board is not drawn.
    solved.buffers.DrawCell(board.canvas(), number, 1, 1);
    QCOMPARE(board.surface(), untouched);
    // A part off the board has no pixels: its tile is blank.
    solved.buffers.DrawCell(board.canvas(), 1, number, 2);
    // Cell 1 has not been drawn before, so the untouched square serves as the blank sample.
    QCOMPARE(Square(board.surface(), {}, kStep), Square(untouched, {}, kStep));
    // A rebuild into a part off the board changes nothing; from a cell off it, sends a blank part
    // home.
    solved.buffers.RebuildCell(Bitmap(solved.picture), 2, number, 1);
    // Has to be checked before the next rebuild, which blanks the home of part 2.
    QCOMPARE(solved.buffers.whole_bmp()->Image(), solved_picture);
    solved.buffers.RebuildCell(Bitmap(solved.picture), number, 2, 4);
    QCOMPARE(Square(solved.buffers.whole_bmp()->Image(), Origin(2, kParts, kStep), kStep),
             Square(untouched, {}, kStep));
  }

  void AStoredPictureOfAnotherSizeShowsBlankWhereItHasNoPixels_data() {
    QTest::addColumn<QSize>("size");
    // At step 5 a width of 12 leaves the right-hand squares two columns of pixels and three blank
    // ones.
    QTest::newRow("narrower, cutting a column of squares") << QSize(12, 15);
    QTest::newRow("shorter") << QSize(15, 3);
    QTest::newRow("larger") << QSize(40, 22);
    QTest::newRow("empty") << QSize(0, 0);
  }
  // Runs the odd-sized picture and a padded one of the board's size through equal rebuilds; the
  // two whole_bmp results must match, so missing source pixels count as blank and surplus ones are
  // ignored.
  void AStoredPictureOfAnotherSizeShowsBlankWhereItHasNoPixels() {
    QFETCH(QSize, size);
    constexpr std::int16_t kStep = 5;
    constexpr int kSide = kParts * kStep;
    const QImage stored = Distinct(size.width(), size.height());
    // The same picture on a board-sized blank, cut at the board's edges.
    QImage padded(kSide, kSide, kBitmapFormat);
    padded.fill(kBlankPixel);
    for (int y = 0; y < std::min(kSide, size.height()); ++y) {
      for (int x = 0; x < std::min(kSide, size.width()); ++x)
        padded.setPixel(x, y, stored.pixel(x, y));
    }
    TPictureBuffers odd;
    TPictureBuffers fitting;
    odd.CreateBuffers(kParts, kStep);
    fitting.CreateBuffers(kParts, kStep);
    for (std::int16_t k = 1; k <= kParts * kParts; ++k) {
      // The parts run backwards, cell 1 holding part 9, and the codes vary, so blank areas are
      // turned and moved as well as copied.
      const auto part = static_cast<std::int16_t>(kParts * kParts + 1 - k);
      const auto code = static_cast<std::int16_t>(k % 4 + 1);
      odd.RebuildCell(Bitmap(stored), k, part, code);
      fitting.RebuildCell(Bitmap(padded), k, part, code);
    }
    QCOMPARE(odd.whole_bmp()->Image(), fitting.whole_bmp()->Image());
  }
};

}  // namespace kova::test

// The tests create widgets, so they need a full application object.
QTEST_MAIN(kova::test::TPictureBuffersTest)
#include "picturebuffers_test.moc"

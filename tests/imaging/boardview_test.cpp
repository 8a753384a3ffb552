// The board view: after a change only the cells that differ are drawn and repainted, in the move's
// order, and the surface ends as a full redraw of the board would leave it.
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <vector>

#include "core/board.h"
#include "imaging/boardview.h"
#include "imaging/picturebuffers.h"
#include "tests/imaging/boardfixture.h"

namespace kova::test {

namespace {

constexpr std::int16_t kParts = 3;
constexpr std::int16_t kStep = 10;

TBoard Scrambled() {
  TBoard board;
  board.parts_num = kParts;
  board.parts_step = kStep;
  board.parts_total = kParts * kParts;
  const std::int16_t parts[] = {4, 2, 9, 1, 5, 3, 8, 6, 7};
  const std::int16_t codes[] = {2, 1, 3, 4, 1, 2, 1, 3, 4};
  for (int k = 1; k <= board.parts_total; ++k) {
    board.part_no[k] = parts[k - 1];
    board.part_dir[k] = codes[k - 1];
  }
  return board;
}

// The whole region repainted, however the updates were merged into paint events.
class TRegionRecorder : public QObject {
 public:
  QRegion region;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

QRect CellRect(int cell) {
  return {(cell - 1) % kParts * kStep, (cell - 1) / kParts * kStep, kStep, kStep};
}

}  // namespace

class TBoardViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    const QImage picture = Distinct(kParts * kStep, kParts * kStep);
    buffers_.CreateBuffers(kParts, kStep);
    for (std::int16_t k = 1; k <= kParts * kParts; ++k)
      buffers_.RebuildCell(Bitmap(picture), k, k, 1);
    board_ = Scrambled();
    shown_.emplace();
    shown_->image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown_->image));
    FullRedraw(shown_->canvas(), board_);
    view_.emplace(shown_->canvas(), buffers_);
    view_->Showing(board_);
    QCoreApplication::processEvents();
    shown_->image.installEventFilter(&painted_);
    painted_.region = QRegion();
  }

  void cleanup() {
    view_.reset();
    shown_.reset();
  }

  void nothingChangedDrawsNothing() {
    const QImage before = shown_->surface().copy();
    QVERIFY(view_->Show(board_).empty());
    QCoreApplication::processEvents();
    QVERIFY(painted_.region.isEmpty());
    QCOMPARE(shown_->surface(), before);
  }

  // A turn, a swap and a put, each followed by the one call; the cells named first come first.
  void onlyTheCellsThatDifferAreDrawnAndRepainted() {
    board_.TurnCell(5);
    QCOMPARE(view_->Show(board_, std::vector<std::int16_t>{5}), std::vector<std::int16_t>{5});
    board_.SwapCells(8, 2);
    QCOMPARE(view_->Show(board_, std::vector<std::int16_t>{8, 2}),
             (std::vector<std::int16_t>{8, 2}));
    // Undone by hand and a cell put to what it shows already: only the first two differ.
    board_.SwapCells(8, 2);
    QCOMPARE(view_->Show(board_), (std::vector<std::int16_t>{2, 8}));
    QCoreApplication::processEvents();
    QCOMPARE(painted_.region, QRegion(CellRect(5)) + CellRect(8) + CellRect(2));
    TBoardImage full;
    FullRedraw(full.canvas(), board_);
    QCOMPARE(shown_->surface(), full.surface());
  }

  // A turn code outside 1 to 4 draws the tile rendered last: the swap's first cell's.
  void anOddCodeDrawsTheTileOfTheCellBeforeIt() {
    board_.part_dir[7] = 9;
    board_.SwapCells(7, 2);
    QCOMPARE(view_->Show(board_, std::vector<std::int16_t>{7, 2}),
             (std::vector<std::int16_t>{7, 2}));
    QCOMPARE(shown_->surface().copy(CellRect(2)), shown_->surface().copy(CellRect(7)));
  }

  // A set naming one part twice: both squares still show the picture file, which the rendered
  // part differs from, so a swap of the two equal cells must still draw both.
  void aMoveDrawsEveryCellItNamesThoughItsValuesStay() {
    board_.part_no[8] = board_.part_no[2];
    board_.part_dir[8] = board_.part_dir[2];
    QPainter painter(&shown_->canvas().Surface());
    painter.fillRect(CellRect(2), Qt::black);
    painter.fillRect(CellRect(8), Qt::black);
    painter.end();
    view_->Showing(board_);
    board_.SwapCells(8, 2);
    QCOMPARE(view_->Show(board_, std::vector<std::int16_t>{8, 2}),
             (std::vector<std::int16_t>{8, 2}));
    TBoardImage full;
    FullRedraw(full.canvas(), board_);
    QCOMPARE(shown_->surface(), full.surface());
  }

  // A new board shown as it stands, as a load leaves it, is the start of the next comparison.
  void showingTakesTheBoardAsItStands() {
    TBoard next = Scrambled();
    next.SwapCells(1, 9);
    view_->Showing(next);
    QVERIFY(view_->Show(next).empty());
    next.TurnCell(3);
    QCOMPARE(view_->Show(next), std::vector<std::int16_t>{3});
  }

 private:
  void FullRedraw(TCanvas& canvas, const TBoard& board) {
    for (std::int16_t k = 1; k <= board.parts_total; ++k) {
      buffers_.DrawCell(canvas, k, board.part_no[k], board.part_dir[k]);
    }
  }

  TPictureBuffers buffers_;
  TBoard board_;
  std::optional<TBoardImage> shown_;
  std::optional<TBoardView> view_;
  TRegionRecorder painted_;
};

}  // namespace kova::test

QTEST_MAIN(kova::test::TBoardViewTest)
#include "boardview_test.moc"

// The board's pointer handling: carrying a part onto another cell, turning parts, the events the
// window system routes to the holding control, and the finish events of a solved board.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <utility>

#include "platform/modal.h"
#include "tests/forms/puzzleinplay.h"

using namespace kova;
using namespace kova::test;

namespace {

// The parts of the board that have been painted on the screen.
class TPaintRecorder : public QObject {
 public:
  // Only watches: Qt takes the filter off when the recorder is destroyed, so the recorder can go
  // while the widget lives on.
  explicit TPaintRecorder(QWidget& widget) { widget.installEventFilter(this); }

  // Takes the painted region away from the rectangle; anything left was not painted. Several
  // partial paints together can cover a cell, but a half-painted cell does not pass.
  bool Painted(const QRect& rect) const { return (QRegion(rect) - painted_).isEmpty(); }
  // The region only grows, so a test calls this just before the action it checks; otherwise an
  // earlier paint of the same cell would satisfy Painted.
  void Forget() { painted_ = QRegion(); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    // False passes the event on, so the widget still paints itself.
    return false;
  }

 private:
  QRegion painted_;
};

// An event handed to the control itself, as when no control holds the pointer.
void Send(QWidget& control, QEvent::Type type, Qt::MouseButton button, QPoint at,
          Qt::MouseButtons held) {
  // The held buttons are the state after the event: a press includes its own button, a release
  // leaves it out.
  QMouseEvent event(type, QPointF(at), QPointF(control.mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&control, &event);
}

// Takes the board by value, so the caller's Board stays as it is and the result can serve as the
// expected outcome of a pointer action.
TBoard Swapped(TBoard board, std::int16_t a, std::int16_t b) {
  board.SwapCells(a, b);
  return board;
}

TBoard Turned(TBoard board, std::int16_t cell) {
  board.TurnCell(cell);
  return board;
}

// Looks at the parts and their directions only. The drag fields are left out, so a board in
// mid-drag can equal one at rest.
bool SameParts(const TBoard& a, const TBoard& b) {
  return a.part_no == b.part_no && a.part_dir == b.part_dir;
}

// Cells are numbered from 1, left to right and then down: on this 4 x 4 board cell 6 is the second
// of the second row, with its corner at (32, 32).
constexpr int kParts = 4;
constexpr int kStep = 32;
constexpr int kSide = kParts * kStep;

}  // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so no test
// sees the moves of another.
class MouseTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    play_.SetUp(kParts, kStep);
    // Comes after SetUp, because the recorder needs the image of a window that already exists.
    painted_.emplace(*window().Image1);
  }

  void cleanup() {
    painted_.reset();
    play_.TearDown();
  }

  void pressAndReleaseOnOneCell() {
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    pointer().Press(Qt::LeftButton, CellCentre(6));
    QVERIFY(Board.drag_on);
    QCOMPARE(Board.drag_from, 6);
    QCOMPARE(window().Panel1->geometry(), CellRect(6));
    QCOMPARE(window().Panel2->geometry(), CellRect(6));
    QVERIFY(window().Panel1->isVisible() && window().Panel2->isVisible());
    QVERIFY(window().Image3->isVisible());
    // The marker lies above the floating tile.
    QCOMPARE(window().Client()->childAt(CellCentre(6)), window().Panel1);
    // The tile's picture is smaller than its cell, so the size is read from the control and the
    // same area is cut from the board, starting at the cell's corner.
    const QSize tile_picture = window().Image3->size();
    QCOMPARE(window().Image3->Canvas().Made(), pixels.copy(QRect(CellOrigin(6), tile_picture)));

    // The last pixel of cell 6, at (63, 63); one further either way would be in a neighbouring
    // cell.
    pointer().Release(Qt::LeftButton, CellOrigin(6) + QPoint(kStep - 1, kStep - 1));
    QVERIFY(!Board.drag_on);
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
    QVERIFY(!window().Image3->isVisible());
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
  }

  void dropSwapsTheTwoCellsWithTheirCodes() {
    // Worked out before the press, while Board still holds the starting position.
    const TBoard expected = Swapped(Board, 2, 7);
    pointer().Press(Qt::LeftButton, CellCentre(2));
    pointer().Move(CellCentre(3));
    // The tile jumps from cell to cell with the pointer, while the marker stays on the cell the
    // part came from.
    QCOMPARE(window().Panel2->geometry(), CellRect(3));
    QCOMPARE(window().Panel1->geometry(), CellRect(2));
    pointer().Move(CellCentre(7));
    QCOMPARE(window().Panel2->geometry(), CellRect(7));
    // The moving panels may have made the board repaint already; from here only paints caused by
    // the drop count.
    painted_->Forget();
    pointer().Release(Qt::LeftButton, CellCentre(7));

    QVERIFY(SameParts(Board, expected));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, expected));
    // Paint events arrive through the event loop, later than the change to the board's pixels, so
    // this check waits.
    QTRY_VERIFY(painted_->Painted(CellRect(2)) && painted_->Painted(CellRect(7)));
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
  }

  void releaseOutsideOrAtTheEdge_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("target");  // 0: no swap
    QTest::newRow("left of") << QPoint(-1, 40) << 0;
    QTest::newRow("above") << QPoint(40, -1) << 0;
    QTest::newRow("right of") << QPoint(kSide + 1, 40) << 0;
    QTest::newRow("below") << QPoint(40, kSide + 1) << 0;
    // The far edge still counts as the board: x = 128 belongs to the last column and y = 40 to the
    // second row, hence cell 8, while 129 is outside. At the near edges -1 is already outside.
    QTest::newRow("at the client width") << QPoint(kSide, 40) << 8;
    // Here y = 128 counts as row 4 and x = 40 is column 2: 3 * 4 + 2 = 14.
    QTest::newRow("at the client height") << QPoint(40, kSide) << 14;
    QTest::newRow("at the corner") << QPoint(kSide, kSide) << 16;
  }

  void releaseOutsideOrAtTheEdge() {
    QFETCH(QPoint, at);
    QFETCH(int, target);
    const TBoard expected =
        target == 0 ? Board : Swapped(Board, 1, static_cast<std::int16_t>(target));
    pointer().Press(Qt::LeftButton, CellCentre(1));
    pointer().Move(at);
    pointer().Release(Qt::LeftButton, at);
    QVERIFY(SameParts(Board, expected));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, expected));
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
    QVERIFY(!Board.drag_on);
  }

  void rightPressesTurnAndRedrawTheCell() {
    // Four turns make a full circle, so the four passes below must end on this direction again.
    const std::int16_t first = Board.part_dir[5];
    const QImage pixels = BoardPixels(window());
    // Modifier keys make no difference.
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
          Qt::KeyboardModifiers{Qt::ControlModifier}, Qt::KeyboardModifiers{Qt::AltModifier}}) {
      // Built from Board as the previous pass left it, so each pass expects exactly one more turn.
      const TBoard expected = Turned(Board, 5);
      painted_->Forget();
      pointer().Click(Qt::RightButton, CellCentre(5), keys);
      QVERIFY(SameParts(Board, expected));
      QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, expected));
      QTRY_VERIFY(painted_->Painted(CellRect(5)));
    }
    QCOMPARE(Board.part_dir[5], first);
    QCOMPARE(BoardPixels(window()), pixels);

    const TBoard before = Board;
    pointer().Click(Qt::MiddleButton, CellCentre(5));
    QVERIFY(SameParts(Board, before));
    // The second press of a double click is a press like the first.
    pointer().DoubleClick(Qt::RightButton, CellCentre(5));
    // Both presses count, so the part ends two turns on from where it was.
    QVERIFY(SameParts(Board, Turned(Turned(before, 5), 5)));
    QCOMPARE(BoardPixels(window()), Expected(play_.Puzzle()));
  }

  void rightPressDuringADragTurnsThePartUnderThePointer() {
    // The spies start before the left press, so that press is entry 0 and the right press is entry
    // 1.
    QSignalSpy board_presses(window().Image1, &TImage::MouseDown);
    QSignalSpy tile_presses(window().Panel2, &TPanel::MouseDown);
    pointer().Press(Qt::LeftButton, CellCentre(1));
    // The tile shows the part from cell 1. The turn below is of the part in cell 6, so this
    // picture must not change.
    const QImage tile = window().Image3->Canvas().Made();
    pointer().Move(CellCentre(6));
    const TBoard turned = Turned(Board, 6);
    // Over the floating tile, yet the press goes to the board image holding the pointer.
    pointer().Press(Qt::RightButton, CellCentre(6));
    pointer().Release(Qt::RightButton, CellCentre(6));
    QCOMPARE(board_presses.count(), 2);
    QCOMPARE(board_presses.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(tile_presses.count(), 0);
    QVERIFY(SameParts(Board, turned));
    QVERIFY(Board.drag_on);
    QCOMPARE(window().Image3->Canvas().Made(), tile);

    pointer().Release(Qt::LeftButton, CellCentre(6));
    // The swap is applied to the turned board: the part from cell 6 reaches cell 1 in its new
    // direction.
    const TBoard expected = Swapped(turned, 1, 6);
    QVERIFY(SameParts(Board, expected));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, expected));
  }

  void modalWindowDuringADragEndsItWithoutASwap() {
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    QSignalSpy releases(window().Image1, &TImage::MouseUp);
    pointer().Press(Qt::LeftButton, CellCentre(1));
    pointer().Move(CellCentre(6));
    QDialog dialog;
    // Returns once the fixture's closer has closed the dialog; the single caption recorded shows
    // that it did open.
    ShowModal(dialog);
    QCOMPARE(play_.Closer().captions.size(), 1u);
    QCOMPARE(releases.count(), 1);
    // The drag is ended by a left release at (-1, -1), which is off the board and so swaps
    // nothing, like a drop outside.
    QCOMPARE(releases.at(0), (QList<QVariant>{QVariant::fromValue(Qt::LeftButton), -1, -1}));
    QVERIFY(!Board.drag_on);
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());

    // The button's own release comes later and finds no drag.
    pointer().Release(Qt::LeftButton, CellCentre(6));
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
  }

  void strayLeftReleaseChangesNothing() {
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    // Sent straight to the image with no press before it, so there is no drag to end.
    Send(*window().Image1, QEvent::MouseButtonRelease, Qt::LeftButton, CellCentre(6), Qt::NoButton);
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
  }

  // As when the hold was lost: the floating tile itself gets the events, at its own place.
  void floatingTileTakesEventsAtItsPlace() {
    pointer().Press(Qt::LeftButton, CellCentre(1));
    TPanel& tile = *window().Panel2;
    const TBoard turned = Turned(Board, 1);
    // The tile lies on cell 1, so its own point (5, 5) is in that cell, and the part being carried
    // is the one that turns.
    Send(tile, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5),
         Qt::LeftButton | Qt::RightButton);
    QVERIFY(SameParts(Board, turned));
    painted_->Forget();
    // Two columns right and one row down of the tile's cell; the tile never moved.
    Send(tile, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2 * kStep + 5, kStep + 5),
         Qt::NoButton);
    // The release was at (69, 37) from the corner of cell 1: third column, second row, which is
    // cell 7.
    const TBoard expected = Swapped(turned, 1, 7);
    QVERIFY(SameParts(Board, expected));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, expected));
    QTRY_VERIFY(painted_->Painted(CellRect(1)) && painted_->Painted(CellRect(7)));
    // The pointer's own release follows after the drag has ended and must not swap a second time.
    pointer().Release(Qt::LeftButton, CellCentre(7));
    QVERIFY(SameParts(Board, expected));
  }

  void everyChangeThatSolvesRunsTheFinishEvents() {
    TBoard board = SolvedBoard(3, kStep);
    // One swap away from solved, so dragging cell 1 onto cell 2 finishes the puzzle.
    board.SwapCells(1, 2);
    const TMadePuzzle puzzle = PuzzleOf(board);
    const std::filesystem::path text = WriteText(play_.Dir(), "end.txt", "well done");
    window().LoadPuzzle(WriteSet(play_.Dir(), "near", puzzle, {.end_txt = text}));
    QVERIFY(reports.empty());

    pointer().Press(Qt::LeftButton, CellCentre(1));
    pointer().Move(CellCentre(2));
    pointer().Release(Qt::LeftButton, CellCentre(2));
    QVERIFY(Board.IsSolved());
    QCOMPARE(play_.Closer().captions, std::vector<QString>{"完成おめでとう！"});
    // The first turn unsolves the board and the next two leave it unsolved, so no caption is
    // added; the fourth brings the part round and runs the finish events again.
    for (int turn = 1; turn <= 3; ++turn) pointer().Click(Qt::RightButton, CellCentre(5));
    QCOMPARE(play_.Closer().captions.size(), 1u);
    pointer().Click(Qt::RightButton, CellCentre(5));
    QCOMPARE(play_.Closer().captions,
             (std::vector<QString>{"完成おめでとう！", "完成おめでとう！"}));
    QCOMPARE(BoardPixels(window()), puzzle.solved);
  }

  // A drop on its own cell is no move: a solved board runs no finish events for it, and an undo
  // after it takes back the move before.
  void dropOnItsOwnCellIsNoMove() {
    TBoard board = SolvedBoard(3, kStep);
    board.SwapCells(1, 2);
    const TMadePuzzle puzzle = PuzzleOf(board);
    const std::filesystem::path text = WriteText(play_.Dir(), "end.txt", "well done");
    window().LoadPuzzle(WriteSet(play_.Dir(), "near", puzzle, {.end_txt = text}));
    pointer().Press(Qt::LeftButton, CellCentre(1));
    pointer().Move(CellCentre(2));
    pointer().Release(Qt::LeftButton, CellCentre(2));
    QVERIFY(Board.IsSolved());
    QCOMPARE(play_.Closer().captions.size(), 1u);

    pointer().Press(Qt::LeftButton, CellCentre(5));
    pointer().Release(Qt::LeftButton, CellCentre(5));
    QCOMPARE(play_.Closer().captions.size(), 1u);
    // Had the drop on cell 5 been recorded as a move, this undo would take back that one and the
    // board would stay solved.
    QTest::keyClick(window().windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!Board.IsSolved());
    QCOMPARE(BoardPixels(window()), puzzle.scrambled);
  }

  void floatingTileFollowsALargerPartSize() {
    // Uses the tile once at 32 px, so the later press shows that its picture grows with the new
    // part size.
    pointer().Click(Qt::LeftButton, CellCentre(1));
    const TMadePuzzle larger = ScrambledPuzzle(3, 48);
    window().LoadPuzzle(WriteSet(play_.Dir(), "larger", larger));
    pointer().Press(Qt::LeftButton, CellCentre(5));
    // For a 48 px part the picture is 42 px a side, taken from the cell's top left corner.
    QCOMPARE(window().Image3->Canvas().Made(),
             BoardPixels(window()).copy(QRect(CellOrigin(5), QSize(42, 42))));
    pointer().Release(Qt::LeftButton, CellCentre(5));
  }

  void clicksBeforeAnyLoadDoNothing() {
    play_.StartEmpty();
    const TBoard before = Board;
    // Moves over the empty client area only move the hidden floating tile.
    pointer().Move(QPoint(100, 60));
    // The place is rounded down to a cell corner: y = 60 gives 48, where 32 px cells would have
    // given 32.
    QCOMPARE(window().Panel2->pos(), QPoint(96, 48));
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      pointer().Click(button, QPoint(100, 60));
    }
    QVERIFY(SameParts(Board, before));
    QVERIFY(!Board.drag_on);
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
    QVERIFY(!window().Image1->isVisible());
    QVERIFY(reports.empty());
  }

 private:
  TfrmKOVAM& window() { return play_.Window(); }
  // Each call makes a new TPointer, so the press, moves and release of one drag go through
  // different objects.
  TPointer pointer() { return TPointer(window()); }

  TPuzzleInPlay play_;
  // Filled in init, since there is no image to watch before that. Declared after play_, so it is
  // also destroyed before it.
  std::optional<TPaintRecorder> painted_;
};

QTEST_MAIN(MouseTest)
#include "mouse_test.moc"

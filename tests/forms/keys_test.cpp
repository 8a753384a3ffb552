// Keyboard play on the real window: the cursor, carrying a part by keys, both turns, undo and redo
// shared with the mouse, the peek at the solved picture, and what cancels a carry.
#include <QMenu>
#include <QTest>
#include <utility>

#include "forms/keyviews.h"
#include "platform/modal.h"
#include "tests/forms/puzzleinplay.h"

using namespace kova;
using namespace kova::test;

namespace {

// Keys as the window system hands them over: to the window, which gives them to its focus.
class TKeys {
 public:
  // Keeps only a reference, so the window must outlive this object. The tests build a new one for
  // each key, which keeps that easy.
  explicit TKeys(TfrmKOVAM& window) : window_(window) {}

  // Sends a press and a release to the native window, not to a chosen widget, so a control that
  // wrongly holds the focus makes the test fail as it would for a player.
  void Click(Qt::Key key, Qt::KeyboardModifiers keys = {}) {
    QTest::keyClick(window_.windowHandle(), key, keys);
  }
  // One press or release of a held key; a repeat is what the key's auto-repeat sends.
  void Press(Qt::Key key, bool repeat = false) { Send(QEvent::KeyPress, key, repeat); }
  void Release(Qt::Key key, bool repeat = false) { Send(QEvent::KeyRelease, key, repeat); }

 private:
  // Goes below QTest::keyClick because that has no way to mark an event as auto-repeat. A key with
  // no ASCII character gives 0 and is sent with empty text instead of a NUL character.
  void Send(QEvent::Type type, Qt::Key key, bool repeat) {
    const char ascii = QTest::keyToAscii(key);
    qt_handleKeyEvent(window_.windowHandle(), type, key, {},
                      ascii == 0 ? QString() : QString(QChar(ascii)), repeat);
  }

  TfrmKOVAM& window_;
};

// Works on its own copy, so a test can build the expected position from the global Board without
// touching the game.
TBoard Swapped(TBoard board, std::int16_t a, std::int16_t b) {
  board.SwapCells(a, b);
  return board;
}

// TurnCell makes one quarter turn to the left, so a turn to the right is expected as three:
// Turned(board, 2, 3) is what Shift+R should give on cell 2.
TBoard Turned(TBoard board, std::int16_t cell, int quarters = 1) {
  for (int quarter = 0; quarter < quarters; ++quarter) board.TurnCell(cell);
  return board;
}

// Compares only which part lies where and how it is turned. The cursor cell and the drag state may
// differ between two boards that count as the same.
bool SameParts(const TBoard& a, const TBoard& b) {
  return a.part_no == b.part_no && a.part_dir == b.part_dir;
}

// What the client area shows on the screen, every control over the board included.
QImage OnScreen(TfrmKOVAM& window) {
  // The side comes from the Board as it is now, so the helper also fits a puzzle of another size
  // loaded during a test. With 4 parts of 32 pixels it is 128.
  const int side = Board.parts_num * Board.parts_step;
  return window.Client()
      ->grab(QRect(0, 0, side, side))
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Counts how often a control is hidden.
class THideCounter : public QObject {
 public:
  explicit THideCounter(QWidget& widget) { widget.installEventFilter(this); }
  // Counts from the construction of the filter, so create it before the events that matter.
  int hides = 0;

 protected:
  // Returns false so that the watched control still handles each event as usual; counting must not
  // change what it does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return false;
  }
};

// Cells are numbered from 1, left to right and then down. On a board 4 wide, cell 5 lies under
// cell 1, and cell 13 is the bottom left corner.
constexpr int kParts = 4;
constexpr int kStep = 32;
// The light ring of the cursor frame, inside its dark outer line.
constexpr QRgb kCursorLight = qRgb(255, 255, 0);
// An offset from a cell's top left corner, one pixel in on both axes, which steps over the dark
// line and lands on the light ring.
constexpr QPoint kLightRing(1, 1);
constexpr QRgb kMarkerColour = qRgb(128, 0, 0);

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QTest runs this before each test function and before each data row, so every row starts from a
  // freshly set up game with the cursor hidden.
  void init() { play_.SetUp(kParts, kStep); }

  void cleanup() { play_.TearDown(); }

  // A key is stored as a negative number when it should come from the keypad. Key codes are
  // positive, so the sign is free to carry this.
  void cursorMovesOneCellAndStopsAtTheEdges_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    // The first cursor key only shows the cursor on cell 1.
    QTest::newRow("first arrow") << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("first space") << QList<int>{Qt::Key_Space} << 1;
    QTest::newRow("first return") << QList<int>{Qt::Key_Return} << 1;
    QTest::newRow("first keypad enter") << QList<int>{-Qt::Key_Enter} << 1;
    QTest::newRow("right") << QList<int>{Qt::Key_Down, Qt::Key_Right} << 2;
    QTest::newRow("down") << QList<int>{Qt::Key_Up, Qt::Key_Down} << 5;
    // Left shows the cursor on 1, the second Left and the Up are stopped by the edges, and Right
    // goes to 2. A wrap at either edge would end elsewhere.
    QTest::newRow("left and up edges")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right} << 2;
    // After Left shows cell 1, the five Rights give 2, 3, 4, 4, 4. Wrapping or running on into the
    // next row would leave 4.
    QTest::newRow("right edge, no wrap") << QList<int>{Qt::Key_Left,  Qt::Key_Right, Qt::Key_Right,
                                                       Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
                                         << 4;
    // The cursor goes 1, 5, 9, 13 and stays on 13 for the fourth Down; the last Left is stopped by
    // the left edge.
    QTest::newRow("bottom edge") << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Down,
                                               Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}
                                 << 13;
    QTest::newRow("keypad arrow") << QList<int>{Qt::Key_Left, -Qt::Key_Right} << 2;
  }

  // Takes the parts and the pixels before any key, to show that moving the cursor changes neither.
  // The frame is a control over the board and is not drawn into its picture.
  void cursorMovesOneCellAndStopsAtTheEdges() {
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    QVERIFY(window().KeyCursor->isHidden());
    for (const int key : keys) {
      keyboard().Click(static_cast<Qt::Key>(std::abs(key)),
                       key < 0 ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QVERIFY(window().KeyCursor->isVisible());
    QCOMPARE(Board.cur_cell, cell);
    QCOMPARE(window().KeyCursor->geometry(), CellRect(cell));
    QVERIFY(!Board.drag_on);
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
  }

  void theMouseOnTheBoardHidesTheCursor() {
    keyboard().Click(Qt::Key_Down);
    keyboard().Click(Qt::Key_Down);
    // The first Down only showed the cursor on cell 1; the second moved it to 5.
    QCOMPARE(Board.cur_cell, 5);
    pointer().Move(CellCentre(11));
    QVERIFY(window().KeyCursor->isHidden());
    // R turns the part under the pointer while the cursor is hidden.
    const TBoard turned = Turned(Board, 11);
    keyboard().Click(Qt::Key_R);
    QVERIFY(SameParts(Board, turned));
    QVERIFY(window().KeyCursor->isHidden());
    // It comes back where the pointer was.
    keyboard().Click(Qt::Key_Left);
    // As with a first key, this Left only shows the cursor. Had it also moved, the frame would be
    // on cell 10.
    QCOMPARE(window().KeyCursor->geometry(), CellRect(11));
    pointer().Click(Qt::RightButton, CellCentre(3));
    QVERIFY(window().KeyCursor->isHidden());
  }

  void spacePicksUpCarriesAndDrops() {
    keyboard().Click(Qt::Key_Space);
    // Space showed the cursor on 1 and this moves it to 2, so the next Space picks up there. The
    // pixels are taken in between, while the part still lies on the board.
    keyboard().Click(Qt::Key_Right);
    const QImage pixels = BoardPixels(window());
    keyboard().Click(Qt::Key_Space);
    // As a left press on cell 2.
    QVERIFY(Board.drag_on);
    QCOMPARE(Board.drag_from, 2);
    QCOMPARE(window().Panel1->geometry(), CellRect(2));
    QCOMPARE(window().Panel2->geometry(), CellRect(2));
    QVERIFY(window().Panel1->isVisible() && window().Image3->isVisible());
    // The floating tile must hold the board's own picture from the corner of cell 2, cut to the
    // size of Image3.
    QCOMPARE(window().Image3->Canvas().Made(),
             pixels.copy(QRect(CellOrigin(2), window().Image3->size())));
    // A held Space does not drop it again at once.
    keyboard().Press(Qt::Key_Space, true);
    QVERIFY(Board.drag_on);

    // The part goes from 2 to 6 to 7. Panel2 and the cursor follow it, while Panel1 stays to mark
    // the cell it came from.
    keyboard().Click(Qt::Key_Down);
    keyboard().Click(Qt::Key_Right);
    QCOMPARE(window().Panel2->geometry(), CellRect(7));
    QCOMPARE(window().Panel1->geometry(), CellRect(2));
    QCOMPARE(window().KeyCursor->geometry(), CellRect(7));
    // Worked out before the drop, because the drop changes Board itself.
    const TBoard expected = Swapped(Board, 2, 7);
    keyboard().Click(Qt::Key_Return);
    QVERIFY(!Board.drag_on);
    QVERIFY(SameParts(Board, expected));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, expected));
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
    QCOMPARE(window().KeyCursor->geometry(), CellRect(7));
    // Reads the centre of the cell, clear of the cursor frame, and retries because the screen is
    // repainted only when events are handled. A tile left floating would show here.
    QTRY_COMPARE(OnScreen(window()).pixel(CellOrigin(7) + QPoint(kStep / 2, kStep / 2)),
                 BoardPixels(window()).pixel(CellOrigin(7) + QPoint(kStep / 2, kStep / 2)));
  }

  // A key given negative is the keypad's.
  void putBackByEscapeOrOnItsOwnCell_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    // The keys of each row begin with the part of cell 1 already picked up, so a single Space
    // drops it where it was.
    QTest::newRow("drop on its own cell") << QList<int>{Qt::Key_Space} << 1;
    QTest::newRow("carried back") << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Space} << 1;
    // The cursor has gone from 1 to 2 to 6. Escape returns the part to cell 1 but leaves the
    // cursor on 6.
    QTest::newRow("escape") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape} << 6;
    QTest::newRow("keypad enter on its own cell") << QList<int>{-Qt::Key_Enter} << 1;
  }

  void putBackByEscapeOrOnItsOwnCell() {
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    // The first Space shows the cursor on cell 1 and the second picks up the part.
    keyboard().Click(Qt::Key_Space);
    keyboard().Click(Qt::Key_Space);
    QVERIFY(Board.drag_on);
    for (const int key : keys) {
      keyboard().Click(static_cast<Qt::Key>(std::abs(key)),
                       key < 0 ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QVERIFY(!Board.drag_on);
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
    QCOMPARE(window().KeyCursor->geometry(), CellRect(cell));
    QVERIFY(window().KeyCursor->isVisible());
    // No carry is left over: the next Space picks up again.
    keyboard().Click(Qt::Key_Space);
    QCOMPARE(Board.drag_from, cell);
  }

  // Picked up by keys, the part shows at once: the floating tile with the cursor frame over it,
  // the marker under both until the tile is carried off its cell. The mouse keeps the marker on
  // top.
  void aKeyPickUpShowsTheTileAndTheFrameAtOnce() {
    keyboard().Click(Qt::Key_Space);
    QTRY_COMPARE(OnScreen(window()).pixel(CellOrigin(1) + kLightRing), kCursorLight);
    const QImage pixels = BoardPixels(window());
    keyboard().Click(Qt::Key_Space);
    // The tile sits a little inside its cell, so its picture is shifted on the screen. With an
    // inset of 2 pixels, for example, the screen point (16, 16) would show the board's (14, 14).
    const QPoint tile_inset = window().Image3->mapTo(window().Client(), QPoint()) - CellOrigin(1);
    const QPoint inside = CellCentre(1);
    QTRY_COMPARE(OnScreen(window()).pixel(CellOrigin(1) + kLightRing), kCursorLight);
    QCOMPARE(OnScreen(window()).pixel(inside), pixels.pixel(inside - tile_inset));

    keyboard().Click(Qt::Key_Right);
    QTRY_COMPARE(OnScreen(window()).pixel(CellOrigin(2) + kLightRing), kCursorLight);
    QCOMPARE(OnScreen(window()).pixel(CellCentre(1)), kMarkerColour);
    // The pointer goes through the frame to the tile.
    QCOMPARE(window().Client()->childAt(CellCentre(2)), window().Image3);
    // Back on its own cell, the tile must cover the marker again.
    keyboard().Click(Qt::Key_Left);
    QTRY_COMPARE(OnScreen(window()).pixel(inside), pixels.pixel(inside - tile_inset));

    keyboard().Click(Qt::Key_Escape);
    pointer().Press(Qt::LeftButton, CellCentre(1));
    // childAt gives the topmost control at a point, so this checks the stacking order itself,
    // apart from any painting.
    QCOMPARE(window().Client()->childAt(CellCentre(1)), window().Panel1);
    QTRY_COMPARE(OnScreen(window()).pixel(CellCentre(1)), kMarkerColour);
    pointer().Release(Qt::LeftButton, CellCentre(1));
  }

  void bothTurnsAreOneMoveEach() {
    keyboard().Click(Qt::Key_Right);
    keyboard().Click(Qt::Key_Right);
    const TBoard start = Board;
    const TBoard left = Turned(start, 2);
    keyboard().Click(Qt::Key_R);
    QVERIFY(SameParts(Board, left));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, left));
    // Three left quarters stand for one right quarter. If the game recorded them as three moves,
    // the single undo below would not get back to the position in left.
    const TBoard right = Turned(left, 2, 3);
    keyboard().Click(Qt::Key_R, Qt::ShiftModifier);
    QVERIFY(SameParts(Board, right));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, right));
    // The clockwise quarter is taken back as one move.
    keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameParts(Board, left));
    QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, left));
  }

  void undoAndRedoShareOneHistoryWithTheMouse() {
    const TBoard start = Board;
    const QImage start_pixels = BoardPixels(window());
    // The first move is a mouse drag that swaps cells 1 and 2, the second a key turn on cell 6,
    // the third a right click on 16.
    pointer().Press(Qt::LeftButton, CellCentre(1));
    pointer().Move(CellCentre(2));
    pointer().Release(Qt::LeftButton, CellCentre(2));
    const TBoard first = Swapped(start, 1, 2);
    // The cursor shows where the pointer was, then steps down.
    keyboard().Click(Qt::Key_Down);
    keyboard().Click(Qt::Key_Down);
    keyboard().Click(Qt::Key_R, Qt::ShiftModifier);
    const TBoard second = Turned(first, 6, 3);
    pointer().Click(Qt::RightButton, CellCentre(16));
    const TBoard third = Turned(second, 16);
    QVERIFY(SameParts(Board, third));

    // Holds a reference, not a copy, so the boards it names must live as long as the loop below.
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers keys;
      const TBoard& board;
    };
    // Three undos go back to the start and a fourth finds nothing to undo. Both redo keys then
    // lead forward to the third board, where one redo too many changes nothing. The last undo
    // leaves one move that could be redone, for the check after the loop.
    for (const Step& step :
         {Step{Qt::Key_Z, Qt::ControlModifier, second}, Step{Qt::Key_Z, Qt::ControlModifier, first},
          Step{Qt::Key_Z, Qt::ControlModifier, start}, Step{Qt::Key_Z, Qt::ControlModifier, start},
          Step{Qt::Key_Y, Qt::ControlModifier, first},
          Step{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, second},
          Step{Qt::Key_Y, Qt::ControlModifier, third}, Step{Qt::Key_Y, Qt::ControlModifier, third},
          Step{Qt::Key_Z, Qt::ControlModifier, second}}) {
      keyboard().Click(step.key, step.keys);
      QVERIFY(SameParts(Board, step.board));
      QCOMPARE(BoardPixels(window()), RenderScrambled(play_.Puzzle().solved, step.board));
    }
    // A new move drops what was taken back.
    pointer().Click(Qt::RightButton, CellCentre(4));
    const TBoard fourth = Turned(second, 4);
    keyboard().Click(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(SameParts(Board, fourth));
    // Undoes the turn of 4, the turn of 6 and the swap, in that order.
    for (int undo = 0; undo < 3; ++undo) keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameParts(Board, start));
    QCOMPARE(BoardPixels(window()), start_pixels);
  }

  void undoGivesBackAnOddTurnCodeExactly() {
    struct Case {
      std::int16_t odd, turned;
    };
    // Both 0 and 7 turn into 1, so the old code cannot be worked out from the new one; undo has to
    // bring back the recorded value.
    for (const Case c : {Case{0, 1}, Case{7, 1}, Case{-1, 0}}) {
      // Written straight into the board, past the history. The R that follows acts on cell 1
      // although no cursor has been shown.
      Board.part_dir[1] = c.odd;
      keyboard().Click(Qt::Key_R);
      QCOMPARE(Board.part_dir[1], c.turned);
      keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(Board.part_dir[1], c.odd);
      keyboard().Click(Qt::Key_Y, Qt::ControlModifier);
      QCOMPARE(Board.part_dir[1], c.turned);
    }
  }

  void aNewLoadEmptiesTheHistoryAFailedOneKeepsIt() {
    const TBoard start = Board;
    keyboard().Click(Qt::Key_R);
    window().LoadPuzzle(play_.Dir().filePath("missing.kod").toStdString());
    QCOMPARE(reports.size(), 1u);
    // The failed load must leave both the board and the earlier turn in place, so this undo still
    // reaches the start.
    keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameParts(Board, start));

    // Puts a move into the history again, so that there is something for the successful load to
    // empty.
    keyboard().Click(Qt::Key_R);
    window().LoadPuzzle(WriteSet(play_.Dir(), "again", play_.Puzzle()));
    const TBoard loaded = Board;
    QVERIFY(window().KeyCursor->isHidden());
    keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
    keyboard().Click(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(SameParts(Board, loaded));
    QCOMPARE(BoardPixels(window()), Expected(play_.Puzzle()));
  }

  void finishReachedByAKeyAndByAnUndo() {
    // A 3 × 3 board with cells 4 and 5 exchanged is one swap away from being solved.
    TBoard board = SolvedBoard(3, kStep);
    board.SwapCells(4, 5);
    const TMadePuzzle puzzle = PuzzleOf(board);
    const std::filesystem::path text = WriteText(play_.Dir(), "end.txt", "well done");
    window().LoadPuzzle(WriteSet(play_.Dir(), "near", puzzle, {.end_txt = text}));
    QVERIFY(reports.empty());
    const std::vector<QString> once{"完成おめでとう！"};

    // On a board 3 wide, the second Down goes from cell 1 to cell 4. The part is then carried to
    // 5, and nothing may be announced before it is dropped.
    keyboard().Click(Qt::Key_Down);
    keyboard().Click(Qt::Key_Down);
    keyboard().Click(Qt::Key_Space);
    keyboard().Click(Qt::Key_Right);
    QVERIFY(play_.Closer().captions.empty());
    keyboard().Click(Qt::Key_Space);
    QVERIFY(Board.IsSolved());
    QCOMPARE(play_.Closer().captions, once);
    QCOMPARE(BoardPixels(window()), puzzle.solved);

    // Turns the part on cell 5, where the cursor stayed after the drop, so the board is no longer
    // solved.
    keyboard().Click(Qt::Key_R, Qt::ShiftModifier);
    QVERIFY(!Board.IsSolved());
    QCOMPARE(play_.Closer().captions, once);
    // An undo that solves the board counts as a finish too, so a second window is expected.
    keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Board.IsSolved());
    QCOMPARE(play_.Closer().captions.size(), 2u);
    QCOMPARE(BoardPixels(window()), puzzle.solved);
  }

  void peekShowsTheSolvedPictureAndLeavesTheBoard() {
    keyboard().Click(Qt::Key_Space);
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    THideCounter peek_hides(*window().PeekView);

    keyboard().Press(Qt::Key_P);
    // Compares the whole area, so the cursor frame must be covered as well.
    QTRY_COMPARE(OnScreen(window()), play_.Puzzle().solved);
    // Auto-repeat sends release and press pairs while the key is held.
    for (int repeat = 0; repeat < 3; ++repeat) {
      keyboard().Release(Qt::Key_P, true);
      keyboard().Press(Qt::Key_P, true);
    }
    // Visibility alone would miss a flicker: a view hidden by a repeated release would be shown
    // again by the next press. Only the count of hides tells.
    QCOMPARE(peek_hides.hides, 0);
    QVERIFY(window().PeekView->isVisible());
    // Nothing else acts meanwhile.
    keyboard().Click(Qt::Key_R);
    // The cursor was already shown before the peek, so without the peek this Space would pick up a
    // part.
    keyboard().Click(Qt::Key_Space);
    QVERIFY(!Board.drag_on);
    QCOMPARE(OnScreen(window()), play_.Puzzle().solved);

    keyboard().Release(Qt::Key_P);
    QVERIFY(window().PeekView->isHidden());
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
    QTRY_COMPARE(OnScreen(window()).pixel(CellOrigin(1) + kLightRing), kCursorLight);
  }

  void noPeekWhileCarrying() {
    keyboard().Click(Qt::Key_Space);
    keyboard().Click(Qt::Key_Space);
    keyboard().Press(Qt::Key_P);
    QVERIFY(window().PeekView->isHidden());
    keyboard().Release(Qt::Key_P);
    QVERIFY(Board.drag_on);
    // This press ends the carry by keys and starts a drag by mouse, so the second half checks the
    // same rule for the mouse.
    pointer().Press(Qt::LeftButton, CellCentre(1));
    keyboard().Press(Qt::Key_P);
    QVERIFY(window().PeekView->isHidden());
    keyboard().Release(Qt::Key_P);
    pointer().Release(Qt::LeftButton, CellCentre(1));
  }

  void aModalWindowOrTheMouseEndsACarryWithoutASwap() {
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    keyboard().Click(Qt::Key_Space);
    keyboard().Click(Qt::Key_Space);
    keyboard().Click(Qt::Key_Right);
    QDialog dialog;
    // Returns once the fixture's closer has closed the dialog, which is why one caption is
    // expected next.
    ShowModal(dialog);
    QCOMPARE(play_.Closer().captions.size(), 1u);
    QVERIFY(!Board.drag_on);
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
    QCOMPARE(window().KeyCursor->geometry(), CellRect(2));
    // Picks up from cell 2, where the cursor was left. A drag_from of 1 would mean the cancelled
    // carry was still going on.
    keyboard().Click(Qt::Key_Space);
    QCOMPARE(Board.drag_from, 2);
    keyboard().Click(Qt::Key_Right);

    // A left press on the board puts the carried part back and starts its own drag.
    pointer().Press(Qt::LeftButton, CellCentre(9));
    QVERIFY(window().KeyCursor->isHidden());
    QCOMPARE(Board.drag_from, 9);
    pointer().Release(Qt::LeftButton, CellCentre(9));
    // The mouse press hid the cursor, so this Space only shows it again and must not pick anything
    // up.
    keyboard().Click(Qt::Key_Space);
    QVERIFY(!Board.drag_on);
    QVERIFY(SameParts(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
  }

  void otherKeysReachTheMenu() {
    keyboard().Click(Qt::Key_M, Qt::AltModifier);
    // Retried because the menu may open only after further events have been handled.
    QTRY_COMPARE(QApplication::activePopupWidget(), window().mnuMenu);
    window().mnuMenu->close();
  }

  void keysBeforeAnyLoadDoNothing() {
    play_.StartEmpty();
    const TBoard before = Board;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_R, Qt::Key_P}) {
      keyboard().Click(key);
    }
    // There is no move to undo yet; like the keys above, this must pass without a change or a
    // report.
    keyboard().Click(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameParts(Board, before));
    QCOMPARE(Board.cur_cell, before.cur_cell);
    QVERIFY(window().KeyCursor->isHidden() && window().PeekView->isHidden());
    QVERIFY(!Board.drag_on);
    QVERIFY(reports.empty());
  }

 private:
  TfrmKOVAM& window() { return play_.Window(); }
  // A new object for each call, so nothing can be kept in it between a Press and its Release;
  // whatever links the two is held elsewhere.
  TPointer pointer() { return TPointer(window()); }
  TKeys keyboard() { return TKeys(window()); }

  // One object serves all tests; init and cleanup set it up and take it down around each of them.
  TPuzzleInPlay play_;
};

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(KeysTest)
#include "keys_test.moc"

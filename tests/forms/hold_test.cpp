// A drag whose pointer hold is taken away: by a menu, by the window losing activation, by a modal
// window; the hold ends without a swap, whichever control held the pointer.
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "platform/modal.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr int kParts = 4;
constexpr int kStep = 32;

// An event handed to the control itself, as when no control holds the pointer.
void Send(QWidget& control, QEvent::Type type, Qt::MouseButton button, QPoint at,
          Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(control.mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&control, &event);
}

bool SameParts(const TBoard& a, const TBoard& b) {
  return a.part_no == b.part_no && a.part_dir == b.part_dir;
}

}  // namespace

class HoldTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    QVERIFY(game_->Shown());
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    puzzle_ = ScrambledPuzzle(kParts, kStep);
    window().LoadPuzzle(WriteSet(dir_, "play", puzzle_));
    QVERIFY(reports.empty());
    before_ = Board;
    pixels_ = BoardPixels(window());
  }

  void cleanup() { game_.reset(); }

  // Alt+M, or the menu bar's key mode, while the left button carries a part.
  void menuByKeyCancelsTheDrag_data() {
    QTest::addColumn<bool>("menu_opens");
    QTest::newRow("Alt+M opens the menu") << true;
    QTest::newRow("Alt alone enters the menu bar") << false;
  }

  void menuByKeyCancelsTheDrag() {
    QFETCH(bool, menu_opens);
    QSignalSpy releases(window().Image1, &TImage::MouseUp);
    pointer().Press(Qt::LeftButton, CellCentre(1));
    pointer().Move(CellCentre(6));
    if (menu_opens) {
      QTest::keyClick(window().windowHandle(), Qt::Key_M, Qt::AltModifier);
      QTRY_VERIFY(window().mnuMenu->isVisible());
    } else {
      QTest::keyClick(window().windowHandle(), Qt::Key_Alt, Qt::AltModifier);
      QTRY_VERIFY(window().menuBar()->hasFocus());
    }
    QCOMPARE(releases.count(), 1);
    QCOMPARE(releases.at(0), (QList<QVariant>{QVariant::fromValue(Qt::LeftButton), -1, -1}));
    ExpectIdleAndUnchanged();

    // The button's release goes where the menu sends it; the menu closes with Escape.
    pointer().Release(Qt::LeftButton, CellCentre(6));
    QWidget* keys = menu_opens ? static_cast<QWidget*>(window().mnuMenu) : window().menuBar();
    QTest::keyClick(keys, Qt::Key_Escape);
    QTRY_VERIFY(!window().mnuMenu->isVisible());
    ExpectIdleAndUnchanged();
    ExpectPlayGoesOn();
  }

  void losingActivationCancelsTheDrag() {
    pointer().Press(Qt::LeftButton, CellCentre(2));
    pointer().Move(CellCentre(7));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    ExpectIdleAndUnchanged();
    // The release that follows, once the player is back, finds no drag.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    pointer().Release(Qt::LeftButton, CellCentre(7));
    ExpectIdleAndUnchanged();
    ExpectPlayGoesOn();
  }

  // The press that brings the window to the front comes before the other window lets go of the
  // activation: that deactivation is not the hold's.
  void aDragThatActivatesTheWindowGoesOn() {
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    TBoard expected = Board;
    expected.SwapCells(2, 7);
    pointer().Press(Qt::LeftButton, CellCentre(2));
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    pointer().Move(CellCentre(7));
    pointer().Release(Qt::LeftButton, CellCentre(7));
    QVERIFY(SameParts(Board, expected));
  }

  // The floating tile holds the pointer when a press lands on it; its cancel at (-1, -1) moved by
  // the tile's place would be a cell up-left of it.
  void cancelledHoldNeverSwaps_data() {
    QTest::addColumn<int>("cell");
    QTest::newRow("tile on cell 6, up-left is cell 1") << 6;
    QTest::newRow("tile on cell 16, up-left is cell 11") << 16;
    QTest::newRow("tile on cell 1") << 1;
  }

  void cancelledHoldNeverSwaps() {
    QFETCH(int, cell);
    QSignalSpy tile_releases(window().Panel2, &TPanel::MouseUp);
    pointer().Press(Qt::LeftButton, CellCentre(cell));
    TPanel& tile = *window().Panel2;
    QCOMPARE(tile.geometry(), CellRect(cell));
    Send(tile, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5), Qt::LeftButton);
    QVERIFY(Board.drag_on);
    QDialog dialog;
    const TModalCloser closer;
    ShowModal(dialog);
    QCOMPARE(tile_releases.count(), 1);
    QCOMPARE(tile_releases.at(0), (QList<QVariant>{QVariant::fromValue(Qt::LeftButton), -1, -1}));
    ExpectIdleAndUnchanged();
    pointer().Release(Qt::LeftButton, CellCentre(cell));
    ExpectIdleAndUnchanged();
  }

 private:
  void ExpectIdleAndUnchanged() {
    QVERIFY(!Board.drag_on);
    QVERIFY(!window().Panel1->isVisible());
    QVERIFY(!window().Panel2->isVisible());
    QVERIFY(!window().Image3->isVisible());
    QVERIFY(SameParts(Board, before_));
    QCOMPARE(BoardPixels(window()), pixels_);
  }

  // A later drag lands on the board, not on a left-over tile, and swaps.
  void ExpectPlayGoesOn() {
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    TBoard expected = Board;
    expected.SwapCells(6, 11);
    pointer().Press(Qt::LeftButton, CellCentre(6));
    pointer().Move(CellCentre(11));
    pointer().Release(Qt::LeftButton, CellCentre(11));
    QVERIFY(SameParts(Board, expected));
    QCOMPARE(BoardPixels(window()), RenderScrambled(puzzle_.solved, expected));
    QVERIFY(!window().Panel1->isVisible() && !window().Panel2->isVisible());
  }

  TfrmKOVAM& window() { return game_->Window(); }
  TPointer pointer() { return TPointer(window()); }

  QTemporaryDir dir_;
  std::optional<TGame> game_;
  TMadePuzzle puzzle_;
  TBoard before_;
  QImage pixels_;
};

QTEST_MAIN(HoldTest)
#include "hold_test.moc"

// The records window on the real windows: beside the game and always on the screen, and without a
// puzzle no figures of one.
#include <QScreen>
#include <QTest>

#include "forms/records.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

// Where the records window must stand relative to the game's frame. Each data row loads a board,
// moves the game near one edge of the available screen area, opens the records window by keyboard
// and checks its frame against the expected side. A second test opens it with nothing loaded and
// reads its labels.
enum class TSide { Right, Left, OverTheCorner };

// The key goes to the native window, which exists only once the game has been shown, so callers
// check Shown() first.
TfrmRecords& OpenRecords(TfrmKOVAM& window) {
  QTest::keyClick(window.windowHandle(), Qt::Key_H, Qt::ControlModifier);
  return *window.frmRecords;
}

}  // namespace

Q_DECLARE_METATYPE(TSide)

class RecordsWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The game's frame as the column gives it: its left edge from the area's left, or, when
  // negative, its right edge that far from the area's right.
  void staysOnTheScreenBesideTheGame_data() {
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("from_edge");
    QTest::addColumn<TSide>("side");
    QTest::newRow("room on the right") << 3 << 20 << TSide::Right;
    QTest::newRow("room on the left only") << 3 << -1 << TSide::Left;
    // Ten parts of 64 pixels, starting at least 20 from the left, end at 660 or beyond, so at most
    // 140 of 800 pixels remain on the right.
    QTest::newRow("a 640-pixel board on 800 x 600") << 10 << 20 << TSide::OverTheCorner;
  }
  void staysOnTheScreenBesideTheGame() {
    QFETCH(int, parts);
    QFETCH(int, from_edge);
    QFETCH(TSide, side);
    TGame game;
    QVERIFY(game.Shown());
    game.Window().LoadPuzzle(WriteSet(dir_, "board", ScrambledPuzzle(parts, 64)));
    QVERIFY(reports.empty());
    const QRect area = game.Window().screen()->availableGeometry();
    const int width = game.Window().frameGeometry().width();
    // QRect::right() is the last pixel inside, so the frame's right edge lands on area.right() + 1
    // + from_edge: -1 puts it exactly on area.right().
    const int x = from_edge >= 0 ? area.left() + from_edge : area.right() + 2 + from_edge - width;
    game.Window().move(x, area.top());
    const QRect frame = game.Window().frameGeometry();

    TfrmRecords& records = OpenRecords(game.Window());
    QVERIFY(QTest::qWaitForWindowExposed(&records));
    const QRect beside = records.frameGeometry();
    QVERIFY2(area.contains(beside), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(beside.x())
                                                   .arg(beside.y())
                                                   .arg(beside.width())
                                                   .arg(beside.height())));
    QCOMPARE(beside.top(), frame.top());
    switch (side) {
      case TSide::Right:
        QVERIFY(beside.left() > frame.right());
        break;
      case TSide::Left:
        QVERIFY(beside.right() < frame.left());
        break;
      case TSide::OverTheCorner:
        // With too little room on either side, the window ends flush with the area's right edge.
        QCOMPARE(beside.right(), area.right());
        break;
    }
  }

  void withoutAPuzzleNoFiguresOfOne() {
    TGame game;
    QVERIFY(game.Shown());
    const TfrmRecords& records = OpenRecords(game.Window());
    QVERIFY(records.isVisible());
    for (const QLabel* figure : {records.lblSolved, records.lblFewest, records.lblShortest})
      QCOMPARE(figure->text(), QStringLiteral("－"));
    QCOMPARE(records.lblMoves->text(), QStringLiteral("0手"));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(RecordsWindowTest)
#include "recordswindow_test.moc"

// Windows that must stay within the player's reach: the message dialog pulled back inside the
// screen, and the main window moved after a load so the whole board shows.
#include <QScreen>
#include <QTest>

#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

// QRect's right() and bottom() name the last pixel inside, so the flush places below add 1 before
// taking off the frame's size: with right() at 799 and a frame 200 wide, x is 600.
QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

class OnScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    // A failed check here keeps the test function from running, so no row measures the frame of a
    // window that never appeared.
    QVERIFY(game_->Shown());
  }

  void cleanup() { game_.reset(); }

  // Places of the main window's frame, and where the player left the dialog's top before.
  void messageDialogStaysOnTheScreen_data() {
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<int>("top_left_by_player");
    QTest::addColumn<QPoint>("expected");  // x of -2: the rule's place; x or y of -1: flush
    QTest::newRow("room right of the window") << QPoint(100, 50) << 80 << QPoint(-2, 80);
    QTest::newRow("window near the right edge")
        << QPoint(Area().right() - 100, 50) << 80 << QPoint(-1, 80);
    QTest::newRow("dialog left below the bottom")
        << QPoint(100, 50) << Area().bottom() - 20 << QPoint(-2, -1);
    // Two pixels right of this window is still left of 0 while its frame is under 598 wide, so x
    // is held at 0; the row takes the available area to start there.
    QTest::newRow("window far off the left") << QPoint(-600, 50) << 80 << QPoint(0, 80);
  }

  void messageDialogStaysOnTheScreen() {
    QFETCH(QPoint, main);
    QFETCH(int, top_left_by_player);
    QFETCH(QPoint, expected);
    const std::filesystem::path text = WriteText(dir_, "start.txt", "hello");
    const std::filesystem::path set =
        WriteSet(dir_, "near", ScrambledPuzzle(3, 16), {.start_txt = text});
    window().move(main);
    dlgMemo->SetTop(top_left_by_player);
    QRect shown;
    // Must exist before LoadPuzzle, which shows the start text in a modal window: the closer's
    // timer records the frame while the dialog stands, then rejects it so the load can go on.
    TModalCloser closer;
    closer.on_shown = [&](QDialog& dialog) { shown = dialog.frameGeometry(); };
    window().LoadPuzzle(set);
    QCOMPARE(closer.captions, std::vector<QString>{"このパズルについて"});
    QVERIFY(reports.empty());
    // The width is read after the load, which fits the window to the new board. A window at 100
    // with a frame 300 wide puts the dialog at 402.
    if (expected.x() == -2) expected.setX(main.x() + window().Width() + 2);
    if (expected.x() == -1) expected.setX(Area().right() + 1 - shown.width());
    if (expected.y() == -1) expected.setY(Area().bottom() + 1 - shown.height());
    QCOMPARE(shown.topLeft(), expected);
    QVERIFY(Area().contains(shown));
  }

  void loadBringsTheWholeBoardIntoView_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("parts_num");
    QTest::addColumn<QPoint>("expected");  // x or y of -1: flush with the far edge
    QTest::newRow("grew past the bottom")
        << QPoint(20, Area().bottom() - 300) << 5 << QPoint(20, -1);
    QTest::newRow("grew past the right") << QPoint(Area().right() - 300, 20) << 5 << QPoint(-1, 20);
    QTest::newRow("still fits") << QPoint(20, 20) << 5 << QPoint(20, 20);
    // 10 parts of 100 make a board 1000 pixels a side; the row needs a screen too small for that,
    // where the window keeps its place.
    QTest::newRow("larger than the screen") << QPoint(20, 200) << 10 << QPoint(20, 200);
    QTest::newRow("left partly off the screen") << QPoint(-100, 200) << 5 << QPoint(-100, 200);
  }

  void loadBringsTheWholeBoardIntoView() {
    QFETCH(QPoint, place);
    QFETCH(int, parts_num);
    QFETCH(QPoint, expected);
    window().move(place);
    window().LoadPuzzle(WriteSet(dir_, "big", ScrambledPuzzle(parts_num, 100)));
    QVERIFY(reports.empty());
    // Shows that the window did take the board's size, without which an unmoved window would prove
    // nothing.
    QCOMPARE(window().ClientWidth(), parts_num * 100);
    const QRect frame = window().frameGeometry();
    if (expected.x() == -1) expected.setX(Area().right() + 1 - frame.width());
    if (expected.y() == -1) expected.setY(Area().bottom() + 1 - frame.height());
    QCOMPARE(frame.topLeft(), expected);
    QCOMPARE(QPoint(window().Left(), window().Top()), expected);
  }

 private:
  TfrmKOVAM& window() { return game_->Window(); }

  // Shared by all rows, so each WriteSet replaces the set the row before left under the same name.
  QTemporaryDir dir_;
  std::optional<TGame> game_;
};

QTEST_MAIN(OnScreenTest)
#include "onscreen_test.moc"

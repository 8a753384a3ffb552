// The real game zoomed by its keys on a real X desktop: the board at 2× pixel for pixel, a right
// click on the zoomed board, back to 1×, and the next run opening at the step left.
#include <QTest>

#include "core/board.h"
#include "tests/e2e/desktopgame.h"
#include "tests/imaging/repeated.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

// The board is 3 × 48 = 144 pixels a side, 288 at 2×.
constexpr int kPartsNum = 3;
constexpr int kPartsStep = 48;
constexpr uint32_t kSeed = 99;
constexpr int kZoom = 2;
constexpr int kSettleMs = 5000;
constexpr int kPollMs = 100;
// The cell turned: the middle one.
constexpr int kTurned = 5;

}  // namespace

class ZoomEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    session_.SetUp();
    // A failed check inside a helper returns only from that helper, so the caller has to ask
    // whether the test has failed.
    if (QTest::currentTestFailed()) return;
    const QString base = session_.WorkPath(QStringLiteral("zoomed"));
    puzzle_ = MakePuzzle(TestPicture(kPartsNum * kPartsStep), {kPartsNum, kPartsStep, kSeed});
    WritePuzzleSet(puzzle_, base.toStdString());
    puzzle_path_ = base + QStringLiteral(".kod");
  }
  void cleanupTestCase() { session_.TearDown(); }

  // Each step waits for its board before the next input is sent, so no key or click can overtake
  // the one before it.
  void zoomsByKeysAndOpensAtTheStepLeft() {
    Start();
    QVERIFY2(WaitForBoard(puzzle_.scrambled), "the board does not show at 1x");
    Key(QStringLiteral("ctrl+equal"));
    QVERIFY2(WaitForBoard(test::Repeated(puzzle_.scrambled, kZoom)),
             "Ctrl+= did not show the board at 2x");

    // A copy of the board follows the game's moves, and the picture expected is drawn from it.
    TBoard expected = puzzle_.board;
    expected.TurnCell(kTurned);
    // Cell 5 is in the second column and second row, so it starts at 48,48, or 96,96 at 2×. The
    // click lands 3 pixels further in, at 99,99. Taken without the zoom, that point would fall in
    // cell 9, so a wrong conversion turns another cell.
    const QPoint at = origin_ + QPoint(kPartsStep, kPartsStep) * kZoom + QPoint(3, 3);
    session_.Desktop().XDoTool({QStringLiteral("mousemove"), QString::number(at.x()),
                                QString::number(at.y()), QStringLiteral("click"),
                                QStringLiteral("3")});
    const QImage turned = RenderScrambled(puzzle_.solved, expected);
    QVERIFY2(WaitForBoard(test::Repeated(turned, kZoom)),
             "a right click on the zoomed board did not turn the cell under the pointer");

    Key(QStringLiteral("ctrl+0"));
    QVERIFY2(WaitForBoard(turned), "Ctrl+0 did not give back the board at 1x");
    Key(QStringLiteral("ctrl+equal"));
    QVERIFY2(WaitForBoard(test::Repeated(turned, kZoom)), "Ctrl+= did not zoom in again");

    // However the run ends, the step was kept when it was chosen.
    session_.KillGame();
    Start();
    // The scrambled board is expected, without the turn: the zoom carries over to the new run, the
    // play does not.
    QVERIFY2(WaitForBoard(test::Repeated(puzzle_.scrambled, kZoom)),
             "the next run did not open at the step left");
  }

 private:
  void Start() {
    session_.StartGame({puzzle_path_});
    if (QTest::currentTestFailed()) return;
    // Key() names no window, so the game's must be active before any key is sent.
    QVERIFY(session_.Desktop().WaitForActive(session_.Window()));
  }

  void Key(const QString& keys) { session_.Desktop().XDoTool({QStringLiteral("key"), keys}); }

  bool WaitForBoard(const QImage& board) {
    for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
      if (const auto origin = FindOnScreen(session_.Desktop().Screenshot(), board)) {
        // Updated with every board found, as the click is aimed from here and the board may have
        // moved since the last wait. A failed wait leaves the old value.
        origin_ = *origin;
        return true;
      }
      QTest::qWait(kPollMs);
    }
    return false;
  }

  TDesktopGame session_;
  TMadePuzzle puzzle_;
  QString puzzle_path_;
  QPoint origin_;
};

}  // namespace kova::e2e

QTEST_MAIN(kova::e2e::ZoomEndToEndTest)
#include "zoom_e2e_test.moc"

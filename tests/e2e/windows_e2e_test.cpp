// The real game in a real X session, where the window system matters: holds taken by a menu or
// by another window, a scale factor, screen edges, the wrapped menu bar, help beside a modal box,
// dialogs centred over the game.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "core/board.h"
#include "tests/e2e/desktopgame.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

constexpr int kSettleMs = 5000;
constexpr int kPollMs = 100;
constexpr QSize kScreen(1280, 1024);
const QString kAboutTitle = QStringLiteral("バージョン情報");
const QString kHelpTitle = QStringLiteral("KOVA100 ヘルプ");
const QString kStartTitle = QStringLiteral("このパズルについて");

// Fast transformation repeats each pixel as a block of factor x factor. Smooth scaling would blend
// neighbours, and the pixel for pixel search would find no match.
QImage Scaled(const QImage& picture, int factor) {
  return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

class WindowsEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanup() { session_.KillGame(); }
  void cleanupTestCase() { session_.TearDown(); }
  void menuByKeyDuringADragEndsIt();
  void anotherWindowTakingTheDragEndsIt();
  void scaleFactorTwoActsOnTheCellUnderEachPixel();
  void messageDialogOpensOnTheScreen();
  void loadMovesTheWindowToShowTheWholeBoard();
  void narrowBoardWrapsTheMenuBar();
  void helpStaysUsableWhileTheAboutBoxIsOpen();
  void errorBoxAndOpenDialogOpenCentredOverTheGame();

 private:
  TMadePuzzle MakeSet(const QString& name, int parts_num, int parts_step, bool start_text = false);
  void StartGame(const QStringList& arguments, const QByteArray& ini = {},
                 const QString& scale = {});
  bool WaitForPicture(const QImage& picture, QPoint* origin = nullptr);
  const TDesktop& Desktop() const { return session_.Desktop(); }
  QString Run(const QStringList& xdotool) const { return Desktop().XDoTool(xdotool); }
  bool Visible(const QString& title) const {
    return !Run({"search", "--onlyvisible", "--name", title}).isEmpty();
  }
  // Presses the left button at from and carries the part to to; runs what the player does
  // meanwhile and waits until it has taken effect; lets go.
  void Drag(QPoint from, QPoint to, const QStringList& while_held = {},
            const std::function<bool()>& taken = {});
  // A right click on a cell that a wrong swap would not touch, then the board it must give: once
  // it shows, anything the events before it did is on the screen too.
  bool TurnShowsNoSwap(const TMadePuzzle& puzzle, QPoint board, int cell, TBoard& expected);
  QString DataFile(const QString& name) const { return session_.WorkPath(name + ".kod"); }

  TDesktopGame session_;
  TMadePuzzle mid_;
  TMadePuzzle big_;
  TMadePuzzle tiny_;
};

void WindowsEndToEndTest::initTestCase() {
  session_.SetUp();
  if (QTest::currentTestFailed()) return;
  mid_ = MakeSet("mid", 4, 48);
  big_ = MakeSet("big", 10, 80);
  tiny_ = MakeSet("tiny", 3, 16);
  MakeSet("text", 3, 48, true);
}

TMadePuzzle WindowsEndToEndTest::MakeSet(const QString& name, int parts_num, int parts_step,
                                         bool start_text) {
  TMadePuzzle puzzle = MakePuzzle(TestPicture(parts_num * parts_step), {parts_num, parts_step, 77});
  TEventSources events;
  if (start_text) {
    QDir().mkpath(session_.WorkPath(QStringLiteral("sources")));
    const QString text = session_.WorkPath(QStringLiteral("sources/") + name + ".txt");
    QFile file(text);
    if (file.open(QIODevice::WriteOnly)) file.write("hello");
    events.start_txt = text.toStdString();
  }
  WritePuzzleSet(puzzle, session_.WorkPath(name).toStdString(), events);
  return puzzle;
}

void WindowsEndToEndTest::StartGame(const QStringList& arguments, const QByteArray& ini,
                                    const QString& scale) {
  const QString home = QStringLiteral("home-%1").arg(QTest::currentTestFunction());
  const QString config = session_.WorkPath(home + "/config/kova100");
  QDir().mkpath(config);
  if (!ini.isEmpty()) {
    QFile file(config + "/KOVAE.INI");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
  }
  QProcessEnvironment added;
  if (!scale.isEmpty()) added.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
  session_.StartGame(arguments, home, added);
  if (QTest::currentTestFailed()) return;
  Run({"windowactivate", "--sync", session_.Window()});
}

bool WindowsEndToEndTest::WaitForPicture(const QImage& picture, QPoint* origin) {
  for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
    if (const auto found = FindOnScreen(Desktop().Screenshot(), picture)) {
      if (origin != nullptr) *origin = *found;
      return true;
    }
    QTest::qWait(kPollMs);
  }
  Desktop().Screenshot().save(QDir::temp().filePath(
      QStringLiteral("kova-windows-e2e-%1.png").arg(QTest::currentTestFunction())));
  return false;
}

// The drag is split over separate xdotool runs. The X server keeps the button down between them,
// which leaves room for something else to happen while it is held.
void WindowsEndToEndTest::Drag(QPoint from, QPoint to, const QStringList& while_held,
                               const std::function<bool()>& taken) {
  Run({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "sleep",
       "0.1", "mousemove", QString::number(to.x()), QString::number(to.y()), "sleep", "0.1"});
  if (!while_held.isEmpty()) Run(while_held);
  // The result is kept and checked after the release. Failing here at once would leave the button
  // pressed on the X server for the tests that follow.
  const bool took = !taken || taken();
  Run({"mouseup", "1"});
  QVERIFY2(took, "what was done during the drag did not take effect");
}

bool WindowsEndToEndTest::TurnShowsNoSwap(const TMadePuzzle& puzzle, QPoint board, int cell,
                                          TBoard& expected) {
  const int step = expected.parts_step;
  const QPoint at = board + QPoint((cell - 1) % expected.parts_num * step + step / 2,
                                   (cell - 1) / expected.parts_num * step + step / 2);
  Run({"windowactivate", "--sync", session_.Window()});
  Run({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
  expected.TurnCell(static_cast<std::int16_t>(cell));
  return WaitForPicture(RenderScrambled(puzzle.solved, expected));
}

void WindowsEndToEndTest::menuByKeyDuringADragEndsIt() {
  StartGame({DataFile("mid")});
  QPoint board;
  QVERIFY2(WaitForPicture(mid_.scrambled, &board), "the board does not show");
  // Without --clearmodifiers, which would let the held button go first.
  Drag(board + QPoint(24, 24), board + QPoint(72, 72), {"key", "alt+m"},
       [&] { return !Desktop().WaitForMenu().isEmpty(); });
  Run({"key", "Escape"});
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().OpenMenu().isEmpty(), kSettleMs);
  Run({"mousemove", "1000", "900"});
  // No marker, no floating tile, no swap.
  TBoard expected = mid_.board;
  QVERIFY2(TurnShowsNoSwap(mid_, board, 16, expected), "the drag left the board changed");
  // Play goes on: a drag swaps.
  expected.SwapCells(1, 6);
  Drag(board + QPoint(24, 24), board + QPoint(72, 72));
  QVERIFY2(WaitForPicture(RenderScrambled(mid_.solved, expected)), "a later drag did not swap");
}

void WindowsEndToEndTest::anotherWindowTakingTheDragEndsIt() {
  StartGame({DataFile("mid")});
  QPoint board;
  QVERIFY2(WaitForPicture(mid_.scrambled, &board), "the board does not show");
  Run({"key", "--clearmodifiers", "alt+h"});
  const QString help = Desktop().WaitForWindow(kHelpTitle);
  QVERIFY2(!help.isEmpty(), "the help window did not appear");
  Run({"windowactivate", "--sync", session_.Window()});
  Drag(board + QPoint(24, 24), board + QPoint(72, 72), {"windowactivate", help},
       [&] { return Desktop().WaitForActive(help); });
  Run({"mousemove", "1000", "900"});
  TBoard expected = mid_.board;
  QVERIFY2(TurnShowsNoSwap(mid_, board, 16, expected),
           "a drag whose window lost activation swapped");
}

void WindowsEndToEndTest::scaleFactorTwoActsOnTheCellUnderEachPixel() {
  StartGame({DataFile("mid")}, {}, QStringLiteral("2"));
  QPoint board;
  QVERIFY2(WaitForPicture(Scaled(mid_.scrambled, 2), &board), "the board does not show at 2x");
  // The last physical column of cell 1, then the last physical row of cell 6.
  const QPoint cell1_last_column = board + QPoint(2 * 48 - 1, 10);
  const QPoint cell6_last_row = board + QPoint(2 * 48 + 10, 2 * 2 * 48 - 1);
  TBoard expected = mid_.board;
  for (const auto& [at, cell] : {std::pair{cell1_last_column, 1}, std::pair{cell6_last_row, 6}}) {
    Run({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    expected.TurnCell(static_cast<std::int16_t>(cell));
    QVERIFY2(WaitForPicture(Scaled(RenderScrambled(mid_.solved, expected), 2)),
             "a right click on a cell's last physical pixel turned another cell");
  }
}

void WindowsEndToEndTest::messageDialogOpensOnTheScreen() {
  StartGame({DataFile("text")}, "[Setting]\nLocx=1100\nLocy=20\n");
  const QString dialog = Desktop().WaitForWindow(kStartTitle);
  QVERIFY2(!dialog.isEmpty(), "the start text did not show");
  // Right of the main window as far as the screen lets it: flush with the right edge, once the
  // window manager has placed it and the game has moved it.
  QRect inside;
  const auto placed = [&] {
    inside = Desktop().WindowGeometry(dialog);
    return QRect(QPoint(0, 0), kScreen).contains(inside) && inside.right() >= kScreen.width() - 20;
  };
  QTRY_VERIFY2_WITH_TIMEOUT(placed(),
                            qPrintable(QStringLiteral("the dialog stands at %1,%2 %3x%4")
                                           .arg(inside.x())
                                           .arg(inside.y())
                                           .arg(inside.width())
                                           .arg(inside.height())),
                            kSettleMs);
}

void WindowsEndToEndTest::loadMovesTheWindowToShowTheWholeBoard() {
  StartGame({}, "[Setting]\nLocx=20\nLocy=500\n");
  QVERIFY2(Desktop().LoadThroughMenu(session_.Window(), DataFile("big")),
           "the open dialog did not appear");
  // All 800 x 800 pixels of the board on the 1024-line screen.
  QVERIFY2(WaitForPicture(big_.scrambled), "the whole board is not on the screen");
}

void WindowsEndToEndTest::narrowBoardWrapsTheMenuBar() {
  StartGame({DataFile("tiny")});
  QPoint board;
  QVERIFY2(WaitForPicture(tiny_.scrambled, &board), "the board does not show");
  const QRect inside = Desktop().WindowGeometry(session_.Window());
  QCOMPARE(inside.width(), 48);
  // Three lines above the 48 px board, one item on each.
  const int line = (inside.height() - 48) / 3;
  QVERIFY(line > 10);
  const auto click_line = [&](int n) {
    Run({"mousemove", QString::number(board.x() + 8),
         QString::number(board.y() - (3 - n) * line + line / 2), "click", "1"});
  };
  click_line(1);
  QVERIFY2(!Desktop().WaitForWindow(kAboutTitle).isEmpty(),
           "About on the second line did not answer");
  Run({"key", "Return"});
  QTRY_VERIFY_WITH_TIMEOUT(!Visible(kAboutTitle), kSettleMs);
  click_line(2);
  QVERIFY2(!Desktop().WaitForWindow(kHelpTitle).isEmpty(),
           "ヘルプ on the third line did not answer");
  Run({"key", "Escape"});
  QTRY_VERIFY_WITH_TIMEOUT(!Visible(kHelpTitle), kSettleMs);
  click_line(0);
  QVERIFY2(!Desktop().WaitForMenu().isEmpty(), "メニュー on the first line did not open");
  Run({"key", "x"});
  QVERIFY2(session_.Game().waitForFinished(kSettleMs),
           "メニュー on the first line did not open its drop-down");
}

void WindowsEndToEndTest::helpStaysUsableWhileTheAboutBoxIsOpen() {
  StartGame({});
  Run({"key", "--clearmodifiers", "alt+h"});
  const QString help = Desktop().WaitForWindow(kHelpTitle);
  QVERIFY2(!help.isEmpty(), "the help window did not appear");
  Run({"windowactivate", "--sync", session_.Window()});
  Run({"key", "--clearmodifiers", "alt+t"});
  QVERIFY2(!Desktop().WaitForWindow(kAboutTitle).isEmpty(), "the about box did not appear");
  Run({"windowactivate", "--sync", help});
  QVERIFY(Desktop().WaitForActive(help));
  Run({"key", "Escape"});
  QTRY_VERIFY2_WITH_TIMEOUT(!Visible(kHelpTitle),
                            "Escape did not close the help beside the about box", kSettleMs);
  QVERIFY(Visible(kAboutTitle));
}

// A report at start, while the window is only just framed, and the open dialog in play. Both have
// the window manager's frame of the main window, but for a few pixels at the bottom.
void WindowsEndToEndTest::errorBoxAndOpenDialogOpenCentredOverTheGame() {
  StartGame({session_.WorkPath(QStringLiteral("missing.kod"))}, "[Setting]\nLocx=400\nLocy=300\n");
  constexpr int kFrameDifference = 3;
  // Empty once centred, which the window manager's placing and the game's move may take a while
  // to reach; else how far off it still was at the end.
  const auto off_centre = [&](const QString& dialog) {
    QPoint off;
    const auto centred = [&] {
      off = Desktop().WindowGeometry(dialog).center() -
            Desktop().WindowGeometry(session_.Window()).center();
      return std::abs(off.x()) <= kFrameDifference && std::abs(off.y()) <= kFrameDifference;
    };
    if (QTest::qWaitFor(centred, kSettleMs)) return QString();
    return QStringLiteral("%1 px right, %2 px down of the game's centre").arg(off.x()).arg(off.y());
  };
  // The box carries the game's title too.
  QString box;
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        for (const QString& id : Run({"search", "--onlyvisible", "--name", kMainTitle}).split('\n'))
          if (id != session_.Window()) box = id;
        return !box.isEmpty();
      }(),
      kSettleMs);
  const QString box_off = off_centre(box);
  QVERIFY2(box_off.isEmpty(), qPrintable(box_off));

  cleanup();
  StartGame({}, "[Setting]\nLocx=400\nLocy=300\n");
  QVERIFY2(Desktop().ChooseFromMenu(session_.Window(), "f"), "the menu did not open");
  const QString open = Desktop().WaitForWindow(kOpenTitle);
  QVERIFY2(!open.isEmpty(), "the open dialog did not appear");
  const QString open_off = off_centre(open);
  QVERIFY2(open_off.isEmpty(), qPrintable(open_off));
}

}  // namespace kova::e2e

// A main without a GUI application: the test itself opens no windows and needs no display, while
// the game gets the private one through its environment.
QTEST_GUILESS_MAIN(kova::e2e::WindowsEndToEndTest)
#include "windows_e2e_test.moc"

// The real game in a real X session, where the window system matters: holds taken by a menu or
// by another window, a scale factor, screen edges, the wrapped menu bar, help beside a modal box,
// dialogs centred over the game.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "core/board.h"
#include "tests/e2e/desktop.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

constexpr int kSettleMs = 5000;
constexpr int kPollMs = 100;
constexpr QSize kScreen(1280, 1024);
const QString kMainTitle = QStringLiteral("パズル 『KOVA100』 zerorovav");
const QString kOpenTitle = QStringLiteral("パズルファイルの読み込み");
const QString kAboutTitle = QStringLiteral("バージョン情報");
const QString kHelpTitle = QStringLiteral("KOVA100 ヘルプ");
const QString kStartTitle = QStringLiteral("このパズルについて");

QImage TestPicture(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      picture.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, ((x / 5 + y / 3) % 4) * 60));
  }
  return picture;
}

QImage Scaled(const QImage& picture, int factor) {
  return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

class WindowsEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanup();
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
  void LoadThroughMenu(const QString& data_file);
  bool WaitForPicture(const QImage& picture, QPoint* origin = nullptr);
  QString Run(const QStringList& xdotool) const { return desktop_->XDoTool(xdotool); }
  bool Visible(const QString& title) const {
    return !Run({"search", "--onlyvisible", "--name", title}).isEmpty();
  }
  void Drag(QPoint from, QPoint to, const QStringList& while_held);
  QString DataFile(const QString& name) const { return work_.filePath(name + ".kod"); }

  std::optional<TDesktop> desktop_;
  QTemporaryDir work_;
  TMadePuzzle mid_;
  TMadePuzzle big_;
  TMadePuzzle tiny_;
  QProcess game_;
  QString window_;
};

void WindowsEndToEndTest::initTestCase() {
  desktop_.emplace();
  QVERIFY2(desktop_->Ready(), "Xvfb and openbox did not start");
  QVERIFY(work_.isValid());
  mid_ = MakeSet("mid", 4, 48);
  big_ = MakeSet("big", 10, 80);
  tiny_ = MakeSet("tiny", 3, 16);
  MakeSet("text", 3, 48, true);
}

void WindowsEndToEndTest::cleanup() {
  if (game_.state() != QProcess::NotRunning) {
    game_.kill();
    game_.waitForFinished();
  }
}

TMadePuzzle WindowsEndToEndTest::MakeSet(const QString& name, int parts_num, int parts_step,
                                         bool start_text) {
  TMadePuzzle puzzle = MakePuzzle(TestPicture(parts_num * parts_step), {parts_num, parts_step, 77});
  TEventSources events;
  if (start_text) {
    QDir().mkpath(work_.filePath(QStringLiteral("sources")));
    const QString text = work_.filePath(QStringLiteral("sources/") + name + ".txt");
    QFile file(text);
    if (file.open(QIODevice::WriteOnly)) file.write("hello");
    events.start_txt = text.toStdString();
  }
  WritePuzzleSet(puzzle, work_.filePath(name).toStdString(), events);
  return puzzle;
}

void WindowsEndToEndTest::StartGame(const QStringList& arguments, const QByteArray& ini,
                                    const QString& scale) {
  const QString config =
      work_.filePath(QStringLiteral("config-%1").arg(QTest::currentTestFunction()));
  QDir().mkpath(config + "/kova100");
  if (!ini.isEmpty()) {
    QFile file(config + "/kova100/KOVAE.INI");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
  }
  QProcessEnvironment environment = desktop_->Environment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  if (!scale.isEmpty()) environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
  game_.setProcessEnvironment(environment);
  game_.setProcessChannelMode(QProcess::ForwardedChannels);
  game_.start(QStringLiteral(KOVA100_BINARY), arguments);
  QVERIFY(game_.waitForStarted());
  window_ = desktop_->WaitForWindow(kMainTitle);
  QVERIFY2(!window_.isEmpty(), "the main window did not appear");
  Run({"windowactivate", "--sync", window_});
}

void WindowsEndToEndTest::LoadThroughMenu(const QString& data_file) {
  Run({"windowactivate", "--sync", window_});
  Run({"key", "--clearmodifiers", "alt+m"});
  QTest::qWait(300);
  Run({"key", "f"});
  QVERIFY2(!desktop_->WaitForWindow(kOpenTitle).isEmpty(), "the open dialog did not appear");
  QTest::qWait(300);
  Run({"type", "--delay", "10", data_file});
  Run({"key", "Return"});
}

bool WindowsEndToEndTest::WaitForPicture(const QImage& picture, QPoint* origin) {
  for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
    if (const auto found = FindOnScreen(desktop_->Screenshot(), picture)) {
      if (origin != nullptr) *origin = *found;
      return true;
    }
    QTest::qWait(kPollMs);
  }
  desktop_->Screenshot().save(QDir::temp().filePath(
      QStringLiteral("kova-windows-e2e-%1.png").arg(QTest::currentTestFunction())));
  return false;
}

// Presses the left button at from, carries it to to, runs what the player does meanwhile, lets go.
void WindowsEndToEndTest::Drag(QPoint from, QPoint to, const QStringList& while_held) {
  Run({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "sleep",
       "0.1", "mousemove", QString::number(to.x()), QString::number(to.y()), "sleep", "0.1"});
  if (!while_held.isEmpty()) Run(while_held);
  QTest::qWait(300);
  Run({"mouseup", "1"});
  QTest::qWait(200);
}

void WindowsEndToEndTest::menuByKeyDuringADragEndsIt() {
  StartGame({DataFile("mid")});
  QPoint board;
  QVERIFY2(WaitForPicture(mid_.scrambled, &board), "the board does not show");
  // Without --clearmodifiers, which would let the held button go first.
  Drag(board + QPoint(24, 24), board + QPoint(72, 72), {"key", "alt+m"});
  Run({"key", "Escape"});
  Run({"mousemove", "1000", "900"});
  // No marker, no floating tile, no swap.
  QVERIFY2(WaitForPicture(mid_.scrambled), "the drag left the board changed");
  // Play goes on: a drag swaps.
  TBoard expected = mid_.board;
  expected.SwapCells(1, 6);
  Drag(board + QPoint(24, 24), board + QPoint(72, 72), {});
  QVERIFY2(WaitForPicture(RenderScrambled(mid_.solved, expected)), "a later drag did not swap");
}

void WindowsEndToEndTest::anotherWindowTakingTheDragEndsIt() {
  StartGame({DataFile("mid")});
  QPoint board;
  QVERIFY2(WaitForPicture(mid_.scrambled, &board), "the board does not show");
  Run({"key", "--clearmodifiers", "alt+h"});
  const QString help = desktop_->WaitForWindow(kHelpTitle);
  QVERIFY2(!help.isEmpty(), "the help window did not appear");
  Run({"windowactivate", "--sync", window_});
  Drag(board + QPoint(24, 24), board + QPoint(72, 72), {"windowactivate", help});
  Run({"mousemove", "1000", "900"});
  QVERIFY2(WaitForPicture(mid_.scrambled), "a drag whose window lost activation swapped");
}

void WindowsEndToEndTest::scaleFactorTwoActsOnTheCellUnderEachPixel() {
  StartGame({DataFile("mid")}, {}, QStringLiteral("2"));
  QPoint board;
  QVERIFY2(WaitForPicture(Scaled(mid_.scrambled, 2), &board), "the board does not show at 2x");
  // The last physical column of cell 1, then the last physical row of cell 6.
  const QPoint cell1_last_column = board + QPoint(2 * 48 - 1, 10);
  const QPoint cell6_last_row = board + QPoint(2 * 48 + 10, 2 * 2 * 48 - 1);
  TBoard expected = mid_.board;
  for (const QPoint at : {cell1_last_column, cell6_last_row}) {
    Run({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    QTest::qWait(100);
  }
  expected.TurnCell(1);
  expected.TurnCell(6);
  QVERIFY2(WaitForPicture(Scaled(RenderScrambled(mid_.solved, expected), 2)),
           "a right click on a cell's last physical pixel turned another cell");
}

void WindowsEndToEndTest::messageDialogOpensOnTheScreen() {
  StartGame({DataFile("text")}, "[Setting]\nLocx=1100\nLocy=20\n");
  const QString dialog = desktop_->WaitForWindow(kStartTitle);
  QVERIFY2(!dialog.isEmpty(), "the start text did not show");
  QTest::qWait(500);
  const QRect inside = desktop_->WindowGeometry(dialog);
  QVERIFY2(QRect(QPoint(0, 0), kScreen).contains(inside),
           qPrintable(QStringLiteral("the dialog stands at %1,%2 %3x%4")
                          .arg(inside.x())
                          .arg(inside.y())
                          .arg(inside.width())
                          .arg(inside.height())));
  // Right of the main window as far as the screen lets it: flush with the right edge.
  QVERIFY(inside.right() >= kScreen.width() - 20);
}

void WindowsEndToEndTest::loadMovesTheWindowToShowTheWholeBoard() {
  StartGame({}, "[Setting]\nLocx=20\nLocy=500\n");
  LoadThroughMenu(DataFile("big"));
  // All 800 x 800 pixels of the board on the 1024-line screen.
  QVERIFY2(WaitForPicture(big_.scrambled), "the whole board is not on the screen");
}

void WindowsEndToEndTest::narrowBoardWrapsTheMenuBar() {
  StartGame({DataFile("tiny")});
  QPoint board;
  QVERIFY2(WaitForPicture(tiny_.scrambled, &board), "the board does not show");
  const QRect inside = desktop_->WindowGeometry(window_);
  QCOMPARE(inside.width(), 48);
  // Three lines above the 48 px board, one item on each.
  const int line = (inside.height() - 48) / 3;
  QVERIFY(line > 10);
  const auto click_line = [&](int n) {
    Run({"mousemove", QString::number(board.x() + 8),
         QString::number(board.y() - (3 - n) * line + line / 2), "click", "1"});
  };
  click_line(1);
  QVERIFY2(!desktop_->WaitForWindow(kAboutTitle).isEmpty(),
           "About on the second line did not answer");
  Run({"key", "Return"});
  QTRY_VERIFY_WITH_TIMEOUT(!Visible(kAboutTitle), kSettleMs);
  click_line(2);
  QVERIFY2(!desktop_->WaitForWindow(kHelpTitle).isEmpty(),
           "ヘルプ on the third line did not answer");
  Run({"key", "Escape"});
  QTRY_VERIFY_WITH_TIMEOUT(!Visible(kHelpTitle), kSettleMs);
  click_line(0);
  QTest::qWait(500);
  Run({"key", "x"});
  QVERIFY2(game_.waitForFinished(kSettleMs),
           "メニュー on the first line did not open its drop-down");
}

void WindowsEndToEndTest::helpStaysUsableWhileTheAboutBoxIsOpen() {
  StartGame({});
  Run({"key", "--clearmodifiers", "alt+h"});
  const QString help = desktop_->WaitForWindow(kHelpTitle);
  QVERIFY2(!help.isEmpty(), "the help window did not appear");
  Run({"windowactivate", "--sync", window_});
  Run({"key", "--clearmodifiers", "alt+t"});
  QVERIFY2(!desktop_->WaitForWindow(kAboutTitle).isEmpty(), "the about box did not appear");
  Run({"windowactivate", "--sync", help});
  QTest::qWait(300);
  Run({"key", "Escape"});
  QTRY_VERIFY2_WITH_TIMEOUT(!Visible(kHelpTitle),
                            "Escape did not close the help beside the about box", kSettleMs);
  QVERIFY(Visible(kAboutTitle));
}

// A report at start, while the window is only just framed, and the open dialog in play. Both have
// the window manager's frame of the main window, but for a few pixels at the bottom.
void WindowsEndToEndTest::errorBoxAndOpenDialogOpenCentredOverTheGame() {
  StartGame({work_.filePath(QStringLiteral("missing.kod"))}, "[Setting]\nLocx=400\nLocy=300\n");
  constexpr int kFrameDifference = 3;
  // Empty when centred, else how far off.
  const auto off_centre = [&](const QString& dialog) {
    QTest::qWait(500);
    const QPoint off =
        desktop_->WindowGeometry(dialog).center() - desktop_->WindowGeometry(window_).center();
    if (std::abs(off.x()) <= kFrameDifference && std::abs(off.y()) <= kFrameDifference)
      return QString();
    return QStringLiteral("%1 px right, %2 px down of the game's centre").arg(off.x()).arg(off.y());
  };
  // The box carries the game's title too.
  QString box;
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        for (const QString& id : Run({"search", "--onlyvisible", "--name", kMainTitle}).split('\n'))
          if (id != window_) box = id;
        return !box.isEmpty();
      }(),
      kSettleMs);
  const QString box_off = off_centre(box);
  QVERIFY2(box_off.isEmpty(), qPrintable(box_off));

  cleanup();
  StartGame({}, "[Setting]\nLocx=400\nLocy=300\n");
  Run({"windowactivate", "--sync", window_});
  Run({"key", "--clearmodifiers", "alt+m"});
  QTest::qWait(300);
  Run({"key", "f"});
  const QString open = desktop_->WaitForWindow(kOpenTitle);
  QVERIFY2(!open.isEmpty(), "the open dialog did not appear");
  const QString open_off = off_centre(open);
  QVERIFY2(open_off.isEmpty(), qPrintable(open_off));
}

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::WindowsEndToEndTest)
#include "windows_e2e_test.moc"

// The real game in a real X session: load through the menu, turn, swap, solve, exit; then continue
// the game in later runs, whichever way the run before ended.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "core/board.h"
#include "tests/e2e/desktopgame.h"
#include "tests/platform/wavfixture.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

constexpr int kPartsNum = 3;
constexpr int kPartsStep = 48;
constexpr uint32_t kSeed = 1234;
constexpr int kSettleMs = 5000;
constexpr int kPollMs = 100;
constexpr int kFirstStartSide = 240;
const QString kFinishTitle = QStringLiteral("完成おめでとう！");
const QString kAboutTitle = QStringLiteral("バージョン情報");
const QByteArray kFinishText = QByteArrayLiteral("よくできました！\nｶﾝｾｲです。");

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void playsAPuzzleFromMenuToSolution();
  void continuesWhereTheLastRunEnded();

 private:
  void MakeSet();
  void StartGame(const QStringList& arguments = {});
  void KillGame() { session_.KillGame(); }
  // Waits until the screen shows this board; remembers where.
  bool WaitForBoard(const QImage& board);
  QPoint CellCentre(int cell) const;
  void Turn(int cell);
  void Swap(int from, int to);
  void ExpectBoard(const char* what);
  QString ClipboardText() const;
  qsizetype MainTitleWindows() const;
  // Whether any cell of this board shows on the screen.
  bool AnyCellOnScreen(const QImage& board) const;

  const TDesktop& Desktop() const { return session_.Desktop(); }

  TDesktopGame session_;
  QString puzzle_path_;
  TMadePuzzle puzzle_;
  TBoard expected_;
  // Screen position of the board's top left pixel at the last successful WaitForBoard. It goes
  // stale if the window moves without another look.
  QPoint board_origin_;
};

void EndToEndTest::initTestCase() {
  session_.SetUp();
  if (QTest::currentTestFailed()) return;
  MakeSet();
  if (QTest::currentTestFailed()) return;
  StartGame();
}

void EndToEndTest::cleanupTestCase() { session_.TearDown(); }

void EndToEndTest::MakeSet() {
  const QString folder = session_.WorkPath(QStringLiteral("set"));
  const std::filesystem::path sources = session_.WorkPath(QStringLiteral("sources")).toStdString();
  std::filesystem::create_directories(sources);
  test::TSine chime;
  chime.sample_rate = 22050;
  chime.frames = 22050 / 4;
  test::WriteSineFile(sources / "fin.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, chime);
  QFile text(QString::fromStdString((sources / "fin.txt").string()));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write(kFinishText);
  text.close();

  puzzle_ = MakePuzzle(TestPicture(kPartsNum * kPartsStep), {kPartsNum, kPartsStep, kSeed});
  expected_ = puzzle_.board;
  const std::filesystem::path base = (folder + QStringLiteral("/e2e")).toStdString();
  WritePuzzleSet(puzzle_, base, {.end_wav = sources / "fin.wav", .end_txt = sources / "fin.txt"});
  puzzle_path_ = folder + QStringLiteral("/e2e.kod");
}

// Every run shares one home, so the later runs find what the earlier left.
void EndToEndTest::StartGame(const QStringList& arguments) { session_.StartGame(arguments); }

bool EndToEndTest::WaitForBoard(const QImage& board) {
  for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
    const QImage screen = Desktop().Screenshot();
    if (const auto origin = FindOnScreen(screen, board)) {
      board_origin_ = *origin;
      return true;
    }
    QTest::qWait(kPollMs);
  }
  // Kept for a look at what the screen showed instead.
  Desktop().Screenshot().save(QDir::temp().filePath(QStringLiteral("kova-e2e-failed.png")));
  return false;
}

// Cells count from 1, row by row. Cell 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so its centre
// lies (120, 72) from the board's corner.
QPoint EndToEndTest::CellCentre(int cell) const {
  const int column = (cell - 1) % kPartsNum;
  const int row = (cell - 1) / kPartsNum;
  return board_origin_ +
         QPoint(column * kPartsStep + kPartsStep / 2, row * kPartsStep + kPartsStep / 2);
}

void EndToEndTest::Turn(int cell) {
  const QPoint at = CellCentre(cell);
  Desktop().XDoTool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("click"), QStringLiteral("3")});
  expected_.TurnCell(static_cast<int16_t>(cell));
}

void EndToEndTest::Swap(int from, int to) {
  const QPoint a = CellCentre(from);
  const QPoint b = CellCentre(to);
  const QPoint middle = (a + b) / 2;
  Desktop().XDoTool({QStringLiteral("mousemove"), QString::number(a.x()), QString::number(a.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                     QStringLiteral("0.05"), QStringLiteral("mousemove"),
                     QString::number(middle.x()), QString::number(middle.y()),
                     QStringLiteral("sleep"), QStringLiteral("0.05"), QStringLiteral("mousemove"),
                     QString::number(b.x()), QString::number(b.y()), QStringLiteral("sleep"),
                     QStringLiteral("0.05"), QStringLiteral("mouseup"), QStringLiteral("1")});
  expected_.SwapCells(static_cast<int16_t>(from), static_cast<int16_t>(to));
}

// Cuts the solved picture up as the model says and waits for the result. As a helper it can only
// mark the test as failed, so callers look at currentTestFailed before they go on.
void EndToEndTest::ExpectBoard(const char* what) {
  QVERIFY2(WaitForBoard(RenderScrambled(puzzle_.solved, expected_)), what);
}

QString EndToEndTest::ClipboardText() const {
  QProcess xclip;
  xclip.setProcessEnvironment(Desktop().Environment());
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  xclip.waitForFinished();
  return QString::fromUtf8(xclip.readAllStandardOutput());
}

bool EndToEndTest::AnyCellOnScreen(const QImage& board) const {
  const QImage screen = Desktop().Screenshot();
  for (int cell = 1; cell <= kPartsNum * kPartsNum; ++cell) {
    const QPoint origin((cell - 1) % kPartsNum * kPartsStep, (cell - 1) / kPartsNum * kPartsStep);
    if (FindOnScreen(screen, board.copy(QRect(origin, QSize(kPartsStep, kPartsStep))))) {
      return true;
    }
  }
  return false;
}

qsizetype EndToEndTest::MainTitleWindows() const {
  const QString ids = Desktop().XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), kMainTitle});
  return ids.isEmpty() ? 0 : ids.split(QLatin1Char('\n')).size();
}

void EndToEndTest::playsAPuzzleFromMenuToSolution() {
  QVERIFY2(Desktop().LoadThroughMenu(session_.Window(), puzzle_path_),
           "the open dialog did not appear");
  QVERIFY2(WaitForBoard(puzzle_.scrambled), "the board does not show the picture file");

  // One turn and one swap, each checked pixel for pixel.
  int turned = 1;
  while (expected_.part_dir[turned] == 1) ++turned;
  Turn(turned);
  ExpectBoard("a right click did not turn the part a quarter");
  if (QTest::currentTestFailed()) return;
  const int other = turned == 1 ? 2 : 1;
  Swap(turned, other);
  ExpectBoard("a drag did not swap the two parts");
  if (QTest::currentTestFailed()) return;

  // Solve: bring every part home, then stand each upright; the last move finishes the puzzle.
  for (int cell = 1; cell <= expected_.parts_total; ++cell) {
    int holder = cell;
    while (expected_.part_no[holder] != cell) ++holder;
    if (holder != cell) Swap(holder, cell);
  }
  ExpectBoard("the parts did not all come home");
  if (QTest::currentTestFailed()) return;
  // Each turn on the screen before the next click, so that a lost click shows where it was lost.
  for (int cell = 1; cell <= expected_.parts_total; ++cell) {
    while (expected_.part_dir[cell] != 1) {
      Turn(cell);
      if (!expected_.IsSolved()) ExpectBoard("a right click did not turn the part a quarter");
      if (QTest::currentTestFailed()) return;
    }
  }
  QVERIFY(expected_.IsSolved());

  const QString finish = Desktop().WaitForWindow(kFinishTitle);
  QVERIFY2(!finish.isEmpty(), "the finish dialog did not appear");
  QVERIFY2(WaitForBoard(puzzle_.solved), "the solved picture is not on the screen");
  Desktop().XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), finish});
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
  QTRY_COMPARE_WITH_TIMEOUT(ClipboardText(), QString::fromUtf8(kFinishText), kSettleMs);

  // Close the dialog with its button, then leave through the menu.
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("space")});
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().WaitForWindow(kFinishTitle, 0).isEmpty(), kSettleMs);
  QVERIFY2(Desktop().ChooseFromMenu(session_.Window(), QStringLiteral("x")),
           "the menu did not open");
  QVERIFY2(session_.Game().waitForFinished(kSettleMs), "the game did not end through the menu");
  QCOMPARE(session_.Game().exitCode(), 0);

  const QString config_home = session_.WorkPath(QStringLiteral("home/config"));
  QFile ini(config_home + QStringLiteral("/kova100/KOVAE.INI"));
  QVERIFY(ini.open(QIODevice::ReadOnly));
  const QString settings = QString::fromUtf8(ini.readAll());
  // A fresh start opens the frame at (20, 20) and the window was never moved.
  QVERIFY2(settings.contains(QStringLiteral("[Setting]")), qPrintable(settings));
  QVERIFY2(settings.contains(QStringLiteral("Locx=20")), qPrintable(settings));
  QVERIFY2(settings.contains(QStringLiteral("Locy=20")), qPrintable(settings));
  QVERIFY2(settings.contains(QStringLiteral("KoDir=") + QFileInfo(puzzle_path_).absolutePath() +
                             QLatin1Char('/')),
           qPrintable(settings));
  QVERIFY2(settings.contains(QStringLiteral("BmpDir=") + config_home + QStringLiteral("/kova100")),
           qPrintable(settings));
}

void EndToEndTest::continuesWhereTheLastRunEnded() {
  const QStringList continuing{QStringLiteral("--continue")};
  // The last run ended through the exit command on the solved board.
  StartGame(continuing);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(WaitForBoard(puzzle_.solved), "the exit command's last board did not come back");

  Swap(1, 2);
  ExpectBoard("the continued board does not take a swap");
  if (QTest::currentTestFailed()) return;
  KillGame();
  StartGame(continuing);
  if (QTest::currentTestFailed()) return;
  ExpectBoard("a kill right after a swap lost it");
  if (QTest::currentTestFailed()) return;

  Turn(5);
  ExpectBoard("the continued board does not take a turn");
  if (QTest::currentTestFailed()) return;
  Desktop().XDoTool(
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session_.Window()});
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("alt+F4")});
  QVERIFY2(session_.Game().waitForFinished(kSettleMs), "the close box did not end the game");
  StartGame(continuing);
  if (QTest::currentTestFailed()) return;
  ExpectBoard("the close box lost the last turn");
  if (QTest::currentTestFailed()) return;
  KillGame();

  // A picture changed since: the game says so and starts as a first start does.
  QFile picture(QFileInfo(puzzle_path_).path() + QStringLiteral("/e2e.kog"));
  QVERIFY(picture.open(QIODevice::ReadWrite));
  QVERIFY(picture.seek(picture.size() - 1));
  char last = 0;
  QVERIFY(picture.getChar(&last));
  QVERIFY(picture.seek(picture.size() - 1));
  QVERIFY(picture.putChar(static_cast<char>(last ^ 0x55)));
  picture.close();
  StartGame(continuing);
  if (QTest::currentTestFailed()) return;
  // The report, a second window with the game's title, waits in front; its words are the forms
  // tests' to check. OK closes it.
  QTRY_COMPARE_WITH_TIMEOUT(MainTitleWindows(), 2, kSettleMs);
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  QTRY_COMPARE_WITH_TIMEOUT(MainTitleWindows(), 1, kSettleMs);
  session_.SetWindow(Desktop().WaitForWindow(kMainTitle));
  QCOMPARE(Desktop().WindowGeometry(session_.Window()).width(), kFirstStartSide);
  // Once the game has answered a later key, anything the continue would have shown is drawn: no
  // cell of the board kept in the record (one pixel aside) nor of a fresh load may show.
  Desktop().XDoTool(
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session_.Window()});
  Desktop().XDoTool(
      {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+t")});
  QVERIFY2(!Desktop().WaitForWindow(kAboutTitle).isEmpty(), "the about box did not appear");
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().WaitForWindow(kAboutTitle, 0).isEmpty(), kSettleMs);
  QVERIFY2(!AnyCellOnScreen(RenderScrambled(puzzle_.solved, expected_)),
           "the refused game's board shows");
  QVERIFY2(!AnyCellOnScreen(puzzle_.scrambled), "a fresh board shows after a refused continue");
  KillGame();
}

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::EndToEndTest)
#include "e2e_test.moc"

// The real game as a screen reader finds it on the accessibility bus: the board table and its named
// cells, a key move renaming a cell, and a whole game from the menu to the finish text played with
// the keyboard alone.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <array>

#include "core/board.h"
#include "tests/e2e/desktopgame.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

constexpr int kPartsNum = 3;
constexpr int kPartsStep = 48;
constexpr uint32_t kSeed = 4321;
constexpr int kSettleMs = 10000;
constexpr int kPollMs = 200;
const QString kFinishTitle = QStringLiteral("完成おめでとう！");
const QByteArray kFinishText = QByteArrayLiteral("よくできました！");

// What a cell should be called, worked out here from the board and not by the game's words.
QString ExpectedCellName(const TBoard& board, int cell) {
  static const std::array<const char*, 4> turns{"上向き", "左に90度", "180度", "右に90度"};
  const QString place =
      QStringLiteral("%1行%2列").arg((cell - 1) / kPartsNum + 1).arg((cell - 1) % kPartsNum + 1);
  const char* home = board.part_no[cell] == cell ? "正しい位置" : "違う位置";
  return place + QStringLiteral("、") + QString::fromUtf8(home) + QStringLiteral("、") +
         QString::fromUtf8(turns.at(board.part_dir[cell] - 1));
}

QStringList ExpectedCellNames(const TBoard& board) {
  QStringList names;
  for (int cell = 1; cell <= board.parts_total; ++cell) names << ExpectedCellName(board, cell);
  return names;
}

QStringList Strings(const QJsonArray& array) {
  QStringList strings;
  for (const QJsonValue& value : array) strings << value.toString();
  return strings;
}

}  // namespace

class AccessibleEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void theBoardIsFoundAndAKeyRenamesACell();
  void aWholeGameIsPlayedWithTheKeyboardAlone();

 private:
  void MakeSet();
  void StartGame();
  void LoadThroughMenu();
  // What the accessibility bus shows of the game now.
  QJsonObject Probe() const;
  QJsonObject Board() const { return Probe().value(QStringLiteral("board")).toObject(); }
  // Waits until the board's cells have these names; gives the board as last seen.
  QJsonObject WaitForCells(const QStringList& names) const;
  void Keys(const QStringList& keys);
  // Moves the keyboard cursor, as the test knows it, to the cell.
  void CursorTo(int cell, QStringList& keys);

  const TDesktop& Desktop() const { return session_.Desktop(); }

  TDesktopGame session_;
  QString puzzle_path_;
  TMadePuzzle puzzle_;
  TBoard expected_;
  int cursor_ = 1;
};

void AccessibleEndToEndTest::initTestCase() {
  QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
           "run under a private session bus (dbus-run-session)");
  session_.SetUp();
  if (QTest::currentTestFailed()) return;
  MakeSet();
  if (QTest::currentTestFailed()) return;
  // The pointer is parked where the game's window never comes, so the window gets no pointer event.
  Desktop().XDoTool({QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("1023")});
  StartGame();
  if (QTest::currentTestFailed()) return;
  LoadThroughMenu();
}

void AccessibleEndToEndTest::cleanupTestCase() { session_.TearDown(); }

void AccessibleEndToEndTest::MakeSet() {
  const std::filesystem::path sources = session_.WorkPath(QStringLiteral("sources")).toStdString();
  std::filesystem::create_directories(sources);
  QFile text(QString::fromStdString((sources / "fin.txt").string()));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write(kFinishText);
  text.close();
  puzzle_ = MakePuzzle(TestPicture(kPartsNum * kPartsStep), {kPartsNum, kPartsStep, kSeed});
  expected_ = puzzle_.board;
  const QString folder = session_.WorkPath(QStringLiteral("set"));
  WritePuzzleSet(puzzle_, (folder + QStringLiteral("/a11y")).toStdString(),
                 {.end_txt = sources / "fin.txt"});
  puzzle_path_ = folder + QStringLiteral("/a11y.kod");
}

void AccessibleEndToEndTest::StartGame() {
  // As when a screen reader runs: Qt speaks to the accessibility bus whatever the desktop says.
  QProcessEnvironment screen_reader;
  screen_reader.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  session_.StartGame({}, QStringLiteral("home"), screen_reader);
}

// The menu by its access key, the file name typed into the open dialog.
void AccessibleEndToEndTest::LoadThroughMenu() {
  QVERIFY2(Desktop().LoadThroughMenu(session_.Window(), puzzle_path_),
           "the open dialog did not appear");
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().WaitForWindow(kOpenTitle, 0).isEmpty(), kSettleMs);
}

QJsonObject AccessibleEndToEndTest::Probe() const {
  QProcess probe;
  probe.setProcessEnvironment(Desktop().Environment());
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  probe.start(QStringLiteral(KOVA_ATSPI_PROBE), {});
  if (!probe.waitForFinished(kSettleMs) || probe.exitCode() != 0) return {};
  return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

QJsonObject AccessibleEndToEndTest::WaitForCells(const QStringList& names) const {
  QJsonObject board;
  for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
    board = Board();
    if (Strings(board.value(QStringLiteral("cells")).toArray()) == names) return board;
    QTest::qWait(kPollMs);
  }
  return board;
}

void AccessibleEndToEndTest::Keys(const QStringList& keys) {
  Desktop().XDoTool(
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session_.Window()});
  Desktop().XDoTool(
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
}

void AccessibleEndToEndTest::CursorTo(int cell, QStringList& keys) {
  const auto column = [](int k) { return (k - 1) % kPartsNum; };
  const auto row = [](int k) { return (k - 1) / kPartsNum; };
  for (; column(cursor_) < column(cell); ++cursor_) keys << QStringLiteral("Right");
  for (; column(cursor_) > column(cell); --cursor_) keys << QStringLiteral("Left");
  for (; row(cursor_) < row(cell); cursor_ += kPartsNum) keys << QStringLiteral("Down");
  for (; row(cursor_) > row(cell); cursor_ -= kPartsNum) keys << QStringLiteral("Up");
}

void AccessibleEndToEndTest::theBoardIsFoundAndAKeyRenamesACell() {
  const QJsonObject board = WaitForCells(ExpectedCellNames(expected_));
  QCOMPARE(board.value(QStringLiteral("name")).toString(), QStringLiteral("パズル盤 3×3"));
  QCOMPARE(board.value(QStringLiteral("rows")).toInt(), kPartsNum);
  QCOMPARE(board.value(QStringLiteral("columns")).toInt(), kPartsNum);
  QCOMPARE(Strings(board.value(QStringLiteral("cells")).toArray()), ExpectedCellNames(expected_));
  QCOMPARE(Strings(board.value(QStringLiteral("cells_at")).toArray()),
           ExpectedCellNames(expected_));

  // The menu that opened the puzzle is named item by item.
  const QJsonArray main_window =
      Probe().value(QStringLiteral("windows")).toObject().value(kMainTitle).toArray();
  for (const char* item : {"メニュー(M)", "ﾊﾟｽﾞﾙLoad(F)", "終　　了(X)", "About(T)", "ヘルプ(H)"}) {
    QVERIFY2(
        main_window.contains(QJsonArray({QStringLiteral("menu item"), QString::fromUtf8(item)})),
        item);
  }

  // The first arrow shows the cursor on cell 1, which takes the focus; r turns its part.
  Keys({QStringLiteral("Right"), QStringLiteral("r")});
  expected_.TurnCell(1);
  const QJsonObject turned = WaitForCells(ExpectedCellNames(expected_));
  QCOMPARE(Strings(turned.value(QStringLiteral("cells")).toArray()), ExpectedCellNames(expected_));
  QCOMPARE(turned.value(QStringLiteral("description")).toString(),
           QStringLiteral("1行1列を左に90度回しました"));
  QCOMPARE(turned.value(QStringLiteral("focused")).toArray(), QJsonArray({0}));
}

// Each part is carried home with the cursor keys and Space, then turned upright with r; the
// finish text that follows is read and closed with the keyboard too.
void AccessibleEndToEndTest::aWholeGameIsPlayedWithTheKeyboardAlone() {
  QStringList keys;
  for (int cell = 1; cell <= expected_.parts_total; ++cell) {
    int holder = cell;
    while (expected_.part_no[holder] != cell) ++holder;
    if (holder != cell) {
      CursorTo(holder, keys);
      keys << QStringLiteral("space");
      CursorTo(cell, keys);
      keys << QStringLiteral("space");
      expected_.SwapCells(static_cast<int16_t>(holder), static_cast<int16_t>(cell));
    }
    CursorTo(cell, keys);
    while (expected_.part_dir[cell] != 1) {
      keys << QStringLiteral("r");
      expected_.TurnCell(static_cast<int16_t>(cell));
    }
  }
  QVERIFY(expected_.IsSolved());
  Keys(keys);

  const QString finish = Desktop().WaitForWindow(kFinishTitle);
  QVERIFY2(!finish.isEmpty(), "the finish text did not appear");
  // The cursor frame stands on the last cell; the rows above it show the solved picture.
  const QImage above_cursor =
      puzzle_.solved.copy(0, 0, kPartsNum * kPartsStep, (kPartsNum - 1) * kPartsStep);
  QVERIFY2(FindOnScreen(Desktop().Screenshot(), above_cursor), "the board is not solved");
  const QJsonObject solved = Probe();
  const QJsonObject board = solved.value(QStringLiteral("board")).toObject();
  QCOMPARE(Strings(board.value(QStringLiteral("cells")).toArray()), ExpectedCellNames(expected_));
  QVERIFY2(board.value(QStringLiteral("description")).toString().endsWith(QStringLiteral("。完成")),
           qPrintable(board.value(QStringLiteral("description")).toString()));
  // The finish text and its button are there to be read by name.
  const QJsonArray said =
      solved.value(QStringLiteral("windows")).toObject().value(kFinishTitle).toArray();
  QVERIFY2(said.contains(QJsonArray({QStringLiteral("text"), QString::fromUtf8(kFinishText)})),
           QJsonDocument(said).toJson().constData());
  QVERIFY2(said.contains(QJsonArray({QStringLiteral("push button"), QStringLiteral("OK")})),
           QJsonDocument(said).toJson().constData());

  Desktop().XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), finish});
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("space")});
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().WaitForWindow(kFinishTitle, 0).isEmpty(), kSettleMs);
  // And out through the menu.
  QVERIFY2(Desktop().ChooseFromMenu(session_.Window(), QStringLiteral("x")),
           "the menu did not open");
  QVERIFY2(session_.Game().waitForFinished(kSettleMs), "the game did not end through the menu");
  QCOMPARE(session_.Game().exitCode(), 0);
}

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::AccessibleEndToEndTest)
#include "a11y_e2e_test.moc"

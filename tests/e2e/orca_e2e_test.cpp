// The real game with the desktop's real screen reader: Orca, with its default settings and no
// speech server, logs what it would speak; a short game by keys alone, and every action's words
// are found spoken once, in order; then loads through the open dialog, after each of which Orca
// still speaks; then the help and the about box read.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>

#include "core/board.h"
#include "play/hints.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/orcalog.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

constexpr int kPartsNum = 3;
constexpr int kPartsStep = 40;
constexpr uint32_t kSeed = 2718;
// Orca, the accessibility bus and the game share a busy machine with other tests.
constexpr int kSpokenWithinMs = 60000;
constexpr int kPollMs = 100;
// Enough loads through the dialog to show that none leaves Orca silent.
constexpr int kDialogLoads = 10;
// A player's typing, not a program's: Orca reads each key and the dialog's answer to it.
constexpr int kTypingDelayMs = 100;
const QString kMainTitle = QStringLiteral("パズル 『KOVA100』 zerorovav");

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The words worked out here from the board, not by the game's own words.
QString Place(int cell) {
  return QStringLiteral("%1行%2列").arg((cell - 1) / kPartsNum + 1).arg((cell - 1) % kPartsNum + 1);
}

QString CellNow(const TBoard& board, int cell) {
  static const std::array<const char*, 4> turns{"上向き", "左に90度", "180度", "右に90度"};
  const char* home = board.part_no[cell] == cell ? "正しい位置" : "違う位置";
  return Place(cell) + Utf8("、") + Utf8(home) + Utf8("、") +
         Utf8(turns.at(static_cast<std::size_t>(board.part_dir[cell] - 1)));
}

QString TurnSaid(int cell, int quarters) {
  static const std::array<const char*, 3> turned{"を左に90度回しました", "を180度回しました",
                                                 "を右に90度回しました"};
  return Place(cell) + Utf8(turned.at(static_cast<std::size_t>(quarters - 1)));
}

QString SwapSaid(int from, int to) {
  return Place(from) + Utf8("と") + Place(to) + Utf8("を入れ替えました");
}

}  // namespace

class OrcaEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void cleanup() { failed_ = failed_ || QTest::currentTestFailed(); }
  void everyActionIsSpokenOnceInOrder();
  void speaksOnAfterEachLoadThroughTheFileDialog();
  void helpAndAboutBoxAreReadFromTheTop();

 private:
  void MakeSet();
  void StartOrca();
  void StartGame();
  // Sends the key to the game, then waits until Orca has spoken these words, after all it spoke
  // for the actions before. Words of the game's own are noted, to be found spoken once; the
  // cell Orca reads as the focus comes to it is not, as a row read may repeat it.
  void Act(const QString& key, const QString& words, bool ours = true);
  void Key(const QString& key);
  // Sends the key to the window that has the keyboard, then waits for these words.
  void Read(const QString& key, const QString& words);
  void Move(const QString& key, const QString& sentence);
  bool WaitForSpoken(const QString& words);

  std::optional<TDesktop> desktop_;
  TOrcaLog log_;
  // Beside the test, not in the shared temporary folder: the open dialog's look-in list is told
  // of every change in a folder on the typed path, and one that other programs change all the time
  // floods Orca, which then drops the game's words.
  QTemporaryDir work_{QCoreApplication::applicationDirPath() + QStringLiteral("/orca_e2e-XXXXXX")};
  QString puzzle_path_;
  TBoard expected_;
  int cursor_ = 1;
  QProcess orca_;
  QProcess game_;
  QString window_;
  // Where in Orca's speech each action's words were found.
  qsizetype spoken_to_ = 0;
  QStringList said_;
  bool failed_ = false;
};

void OrcaEndToEndTest::initTestCase() {
  QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
           "run under a private session bus (dbus-run-session)");
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("orca")).isEmpty(), "orca is missing");
  QVERIFY2(log_.Ready(), "no terminal for Orca's log");
  desktop_.emplace();
  QVERIFY2(desktop_->Ready(), "Xvfb and openbox did not start");
  QVERIFY(work_.isValid());
  MakeSet();
  desktop_->XDoTool({QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("1023")});
  StartOrca();
  if (QTest::currentTestFailed()) return;
  StartGame();
}

void OrcaEndToEndTest::cleanupTestCase() {
  // What Orca saw and said, beside the test's output, to tell why something was not spoken.
  if (QTest::currentTestFailed() || failed_) {
    QFile kept(QStringLiteral("orca_e2e_test.orca.log"));
    if (kept.open(QIODevice::WriteOnly)) kept.write(log_.Text().c_str());
    qWarning("Orca's log is in %s", qPrintable(QFileInfo(kept).absoluteFilePath()));
  }
  for (QProcess* process : {&game_, &orca_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(kSpokenWithinMs)) process->kill();
    process->waitForFinished();
  }
  desktop_.reset();
}

void OrcaEndToEndTest::MakeSet() {
  const TMadePuzzle puzzle =
      MakePuzzle(TestPicture(kPartsNum * kPartsStep), {kPartsNum, kPartsStep, kSeed});
  expected_ = puzzle.board;
  const QString folder = work_.filePath(QStringLiteral("set"));
  WritePuzzleSet(puzzle, (folder + QStringLiteral("/orca")).toStdString(), {});
  puzzle_path_ = folder + QStringLiteral("/orca.kod");
}

// Orca's settings and data in folders of the test's own, so it starts with its defaults; with no
// speech server to start, it speaks into its log only.
void OrcaEndToEndTest::StartOrca() {
  QProcessEnvironment environment = desktop_->Environment();
  const QString home = work_.filePath(QStringLiteral("orca"));
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    environment.insert(QString::fromLatin1(name), home);
  }
  environment.insert(QStringLiteral("SPEECHD_CMD"), QStringLiteral("/bin/false"));
  orca_.setProcessEnvironment(environment);
  orca_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  orca_.start(QStringLiteral("orca"),
              {QStringLiteral("--user-prefs"), home + QStringLiteral("/prefs"),
               QStringLiteral("--debug-file"), log_.Path()});
  QVERIFY(orca_.waitForStarted());
  const bool started = WaitForSpoken(QStringLiteral("Screen reader on."));
  // Orca will not start beside another Orca of the same user, and says so.
  QVERIFY2(started, qPrintable(QStringLiteral("Orca did not start: ") +
                               QString::fromLocal8Bit(orca_.readAllStandardOutput())));
}

// Qt speaks to the accessibility bus because the screen reader runs, as on a desktop.
void OrcaEndToEndTest::StartGame() {
  game_.setProcessEnvironment(desktop_->GameEnvironment(work_.filePath(QStringLiteral("home"))));
  game_.setProcessChannelMode(QProcess::ForwardedChannels);
  game_.start(QStringLiteral(KOVA100_BINARY), {puzzle_path_});
  QVERIFY(game_.waitForStarted());
  window_ = desktop_->WaitForWindow(kMainTitle);
  QVERIFY2(!window_.isEmpty(), "the main window did not appear");
}

bool OrcaEndToEndTest::WaitForSpoken(const QString& words) {
  QDeadlineTimer deadline(kSpokenWithinMs);
  while (!deadline.hasExpired() && orca_.state() != QProcess::NotRunning) {
    const QStringList spoken = log_.Spoken();
    for (qsizetype at = spoken_to_; at < spoken.size(); ++at) {
      if (!spoken[at].contains(words)) continue;
      spoken_to_ = at + 1;
      return true;
    }
    QTest::qWait(kPollMs);
  }
  return false;
}

void OrcaEndToEndTest::Key(const QString& key) {
  desktop_->XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_});
  desktop_->XDoTool({QStringLiteral("key"), key});
}

void OrcaEndToEndTest::Act(const QString& key, const QString& words, bool ours) {
  // After one action not spoken, the ones after it would only wait in vain.
  if (QTest::currentTestFailed()) return;
  Key(key);
  if (ours) said_ << words;
  QVERIFY2(WaitForSpoken(words), qPrintable(key + QStringLiteral(": not spoken: ") + words +
                                            QStringLiteral("\nlast spoken: ") +
                                            log_.Spoken().mid(spoken_to_).join(u'|')));
}

void OrcaEndToEndTest::Read(const QString& key, const QString& words) {
  if (QTest::currentTestFailed()) return;
  desktop_->XDoTool({QStringLiteral("key"), key});
  QVERIFY2(WaitForSpoken(words), qPrintable(key + QStringLiteral(": not read: ") + words +
                                            QStringLiteral("\nlast spoken: ") +
                                            log_.Spoken().mid(spoken_to_).join(u'|')));
}

// A move's words end with the cursor's cell as it now is.
void OrcaEndToEndTest::Move(const QString& key, const QString& sentence) {
  QString words = sentence + Utf8("。") + CellNow(expected_, cursor_);
  if (expected_.IsSolved()) words += Utf8("。完成");
  Act(key, words);
}

void OrcaEndToEndTest::everyActionIsSpokenOnceInOrder() {
  said_ << Utf8("orcaを読み込みました。パズル盤 3×3");
  QVERIFY2(WaitForSpoken(said_.last()), "the load was not spoken");

  // The first arrow shows the cursor on cell 1, which is read as it takes the focus.
  Act(QStringLiteral("Right"), CellNow(expected_, 1), false);
  if (QTest::currentTestFailed()) return;
  expected_.TurnCell(1);
  Move(QStringLiteral("r"), TurnSaid(1, 1));
  Act(QStringLiteral("space"), Place(1) + Utf8("を持ち上げました"));
  cursor_ = 2;
  Act(QStringLiteral("Right"), CellNow(expected_, 2), false);
  expected_.SwapCells(1, 2);
  Move(QStringLiteral("space"), SwapSaid(1, 2));
  Act(QStringLiteral("space"), Place(2) + Utf8("を持ち上げました"));
  Act(QStringLiteral("Escape"), Place(2) + Utf8("に戻しました"));
  Act(QStringLiteral("p"), Utf8("完成図を表示しています"));
  if (QTest::currentTestFailed()) return;
  said_ << Utf8("完成図を閉じました");
  QVERIFY2(WaitForSpoken(said_.last()), "the peek's end was not spoken");
  if (QTest::currentTestFailed()) return;

  // The hint takes the cursor to the part, which is read, then says where the part belongs.
  const std::optional<THint> hint = HintOf(expected_);
  QVERIFY(hint);
  const QString hinted =
      hint->home == hint->cell
          ? Utf8("ヒント：") + Place(hint->cell) + Utf8("の部品は向きだけ違います")
          : Utf8("ヒント：") + Place(hint->cell) + Utf8("の部品は") + Place(hint->home) +
                Utf8("へ");
  if (hint->cell == cursor_) {
    Act(QStringLiteral("h"), hinted);
  } else {
    cursor_ = hint->cell;
    Act(QStringLiteral("h"), CellNow(expected_, hint->cell), false);
    said_ << hinted;
    QVERIFY2(WaitForSpoken(hinted), qPrintable(hinted));
  }
  if (QTest::currentTestFailed()) return;

  // Shift+H to the solve.
  while (!expected_.IsSolved() && !QTest::currentTestFailed()) {
    const std::optional<TPlayMove> move = HintMoveOf(expected_);
    QVERIFY(move);
    if (const auto* swap = std::get_if<TSwap>(&*move)) {
      expected_.SwapCells(swap->from, swap->to);
      Move(QStringLiteral("shift+h"), SwapSaid(swap->from, swap->to));
    } else {
      const auto& turn = std::get<TTurn>(*move);
      for (int quarter = 0; quarter < turn.quarters; ++quarter) expected_.TurnCell(turn.cell);
      Move(QStringLiteral("shift+h"), TurnSaid(turn.cell, turn.quarters));
    }
  }
  if (QTest::currentTestFailed()) return;
  Act(QStringLiteral("h"), Utf8("ヒントはありません"));
  if (QTest::currentTestFailed()) return;

  // Nothing of our words twice: each action's words are in Orca's speech once.
  const QStringList spoken = log_.Spoken();
  for (const QString& words : said_) QCOMPARE(spoken.filter(words).size(), 1);
}

// The help opens at its top and is read line by line; Tab reads its links, and a link followed
// takes the reading to its section. The about box reads its lines, and Tab reaches each of them.
void OrcaEndToEndTest::helpAndAboutBoxAreReadFromTheTop() {
  Key(QStringLiteral("F1"));
  QVERIFY2(WaitForSpoken(Utf8("KOVA100 ヘルプ")), "the help window was not named");
  Read(QStringLiteral("Down"), Utf8("一枚の絵を正方形のパーツに切り分け"));
  Read(QStringLiteral("Tab"), Utf8("遊び方"));
  Read(QStringLiteral("Tab"), Utf8("キー操作"));
  desktop_->XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  Read(QStringLiteral("Down"), Utf8("矢印キー："));
  Read(QStringLiteral("Escape"), kMainTitle);
  if (QTest::currentTestFailed()) return;

  Key(QStringLiteral("alt+t"));
  QVERIFY2(WaitForSpoken(Utf8("バージョン情報 dialog ﾊﾟｽﾞﾙ 『 KOVA100 』zerorovav")),
           "the about box was not read");
  QVERIFY(WaitForSpoken(QStringLiteral("OK push button")));
  for (const char* line : {"ﾊﾟｽﾞﾙ 『 KOVA100 』zerorovav", "Version 1.00",
                           "Copyright (C) zerorovav  All rights reserved.",
                           "ご意見・ご感想は、パズルを配布した場所の掲示板へどうぞ。"})
    Read(QStringLiteral("Tab"), Utf8(line));
  Read(QStringLiteral("Tab"), QStringLiteral("OK push button"));
  if (QTest::currentTestFailed()) return;
  // OK closes it, as Escape does not.
  desktop_->XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  QDeadlineTimer deadline(kSpokenWithinMs);
  while (!desktop_
              ->XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), Utf8("バージョン情報")})
              .isEmpty() &&
         !deadline.hasExpired())
    QTest::qWait(kPollMs);
  QVERIFY2(!deadline.hasExpired(), "the about box did not close");
}

// The way a blind player loads: Alt+M, the open item, the path typed, Return; then a key whose
// words must be spoken.
void OrcaEndToEndTest::speaksOnAfterEachLoadThroughTheFileDialog() {
  for (int load = 1; load <= kDialogLoads && !QTest::currentTestFailed(); ++load) {
    QVERIFY2(desktop_->LoadThroughMenu(window_, puzzle_path_, kOpenTitle, kTypingDelayMs),
             "the open dialog did not come");
    QVERIFY2(WaitForSpoken(Utf8("orcaを読み込みました。パズル盤 3×3")),
             qPrintable(QStringLiteral("load %1 was not spoken, last spoken: ").arg(load) +
                        log_.Spoken().mid(spoken_to_).join(u'|')));
    // The key goes where the keyboard went back to by itself, as the player's would.
    QVERIFY2(desktop_->WaitForActive(window_),
             qPrintable(QStringLiteral("load %1: the game did not get the keyboard").arg(load)));
    desktop_->XDoTool({QStringLiteral("key"), QStringLiteral("p")});
    QVERIFY2(WaitForSpoken(Utf8("完成図を表示しています")),
             qPrintable(QStringLiteral("load %1: silent since, last spoken: ").arg(load) +
                        log_.Spoken().mid(spoken_to_).join(u'|')));
  }
}

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::OrcaEndToEndTest)
#include "orca_e2e_test.moc"

// Restart, hints, the records window and the sound switch on the real window, each by its key.
#include <qpa/qwindowsysteminterface.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/messages.h"
#include "forms/gamekeeper.h"
#include "forms/hintframe.h"
#include "forms/keyviews.h"
#include "forms/recordkeeper.h"
#include "forms/records.h"
#include "forms/settings.h"
#include "forms/soundswitch.h"
#include "platform/recordsfile.h"
#include "tests/forms/opencounter.h"
#include "tests/forms/playfixture.h"
#include "tests/platform/wavfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr int kStep = 32;

// Notes every sound opened and started; one started ends on the next turn of the event loop, or
// plays until it is stopped.
class TNotingOutput final : public TAudioOutput {
 public:
  void CheckFormat(const TPcmFormat&) override { ++opened; }
  void Start(const TPcmSound&) override {
    ++started;
    playing_ = true;
    if (!ends_by_itself) return;
    QTimer::singleShot(0, this, [this] {
      playing_ = false;
      Q_EMIT Finished();
    });
  }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }

  int opened = 0;
  int started = 0;
  bool ends_by_itself = true;

 private:
  bool playing_ = false;
};

void Key(TfrmKOVAM& window, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  QTest::keyClick(window.windowHandle(), key, mods);
}

TBoard Parts(const TBoard& board) {
  TBoard parts;
  parts.part_no = board.part_no;
  parts.part_dir = board.part_dir;
  return parts;
}

bool SameParts(const TBoard& a, const TBoard& b) {
  return a.part_no == b.part_no && a.part_dir == b.part_dir;
}

// Cells that are not their own part upright.
int Wrong() {
  int wrong = 0;
  for (int k = 1; k <= Board.parts_total; ++k) {
    if (Board.part_no[k] != k || Board.part_dir[k] > 1) ++wrong;
  }
  return wrong;
}

// The records' clock, moved on by hand.
struct TTestClock {
  TTestClock() {
    SetRecordsClock([this] { return now; });
  }
  ~TTestClock() { SetRecordsClock({}); }
  TTestClock(const TTestClock&) = delete;
  TTestClock& operator=(const TTestClock&) = delete;

  // The game's time after this much more of the clock.
  std::int64_t After(std::int64_t ms) {
    now += ms;
    return CurrentRecords().game.played_ms;
  }

  std::int64_t now = 1'000'000;
};

// The window has the keyboard, or soon gets it by itself.
bool GetsKeyboard(const QWidget& window) {
  return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

bool HasKeyboard(QWidget& window) {
  window.activateWindow();
  return GetsKeyboard(window);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two swaps and a turn from solved, so a few hints solve it.
TBoard NearlySolved() {
  TBoard board = SolvedBoard(3, kStep);
  board.SwapCells(1, 2);
  board.SwapCells(5, 9);
  board.part_dir[7] = 3;
  return board;
}

}  // namespace

class ExtrasTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QTemporaryDir state_;

  QString RecordsFolder() const { return state_.path() + QStringLiteral("/kova100/records"); }

 private Q_SLOTS:
  void initTestCase() {
    qputenv("XDG_STATE_HOME", state_.path().toUtf8());
    KeepRecords();
  }

  // The last test's records may still be on their way to the disk: the folder goes after them.
  void init() {
    FlushRecords();
    QDir(RecordsFolder()).removeRecursively();
  }

  void restartPutsTheLoadedBoardBackAndUndoTakesItBack() {
    TGame game;
    QVERIFY(game.Shown());
    game.Window().LoadPuzzle(WriteSet(dir_, "restart", ScrambledPuzzle(4, kStep)));
    const TBoard loaded = Parts(Board);
    Key(game.Window(), Qt::Key_R);
    Key(game.Window(), Qt::Key_Right);
    Key(game.Window(), Qt::Key_Right);
    Key(game.Window(), Qt::Key_R, Qt::ShiftModifier);
    const TBoard played = Parts(Board);
    QVERIFY(!SameParts(played, loaded));
    Key(game.Window(), Qt::Key_F5);
    QVERIFY(SameParts(Board, loaded));
    QCOMPARE(BoardPixels(game.Window()), Expected(PuzzleOf(Board)));
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameParts(Board, played));
  }

  void hintMarksTheHomeAndShiftHPutsThePartThere() {
    TGame game;
    QVERIFY(game.Shown());
    game.Window().LoadPuzzle(WriteSet(dir_, "hint", PuzzleOf(NearlySolved())));
    Key(game.Window(), Qt::Key_H);
    // The part of cell 1 belongs in cell 2.
    QVERIFY(game.Window().KeyCursor->isVisible());
    QCOMPARE(game.Window().KeyCursor->geometry(), TfrmKOVAM::CellRect(1));
    QVERIFY(game.Window().HintFrame->isVisible());
    QCOMPARE(game.Window().HintFrame->geometry(), TfrmKOVAM::CellRect(2));
    // The mark differs from the cursor's rings in pattern: its pixels are not the cursor's.
    const QImage shown = game.Window().Client()->grab(TfrmKOVAM::CellRect(2)).toImage();
    QVERIFY(shown.pixel(6, 6) != shown.pixel(10, 6));
    Key(game.Window(), Qt::Key_Down);
    QVERIFY(!game.Window().HintFrame->isVisible());

    const int wrong = Wrong();
    Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(Wrong(), wrong - 2);
    QCOMPARE(BoardPixels(game.Window()), Expected(PuzzleOf(Board)));
  }

  void recordsWindowFollowsMovesAndSolves() {
    TGame game;
    QVERIFY(game.Shown());
    const auto data_file = WriteSet(dir_, "records", PuzzleOf(NearlySolved()));
    // The records are found by the digest of the load's own read.
    TOpenCounter counter(dir_.path());
    game.Window().LoadPuzzle(data_file);
    QCOMPARE(counter.Opens().at("records.kod"), 1);
    Key(game.Window(), Qt::Key_H, Qt::ControlModifier);
    TfrmRecords& records = *game.Window().frmRecords;
    QVERIFY(records.isVisible());
    // Beside the game, the board in view, with the keyboard for its figures to be read.
    QVERIFY(!records.frameGeometry().intersects(game.Window().frameGeometry()));
    QVERIFY(GetsKeyboard(records));
    QVERIFY(records.lblMoves->hasFocus());
    // Ctrl+H in it closes it and gives the game the keyboard back.
    QTest::keyClick(&records, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!records.isVisible());
    QVERIFY(GetsKeyboard(game.Window()));

    // Open while the game plays, it follows the moves.
    Key(game.Window(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(GetsKeyboard(records));
    QVERIFY(HasKeyboard(game.Window()));
    QVERIFY(records.isVisible());
    Key(game.Window(), Qt::Key_R);
    Key(game.Window(), Qt::Key_R);
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(records.lblMoves->text(), QStringLiteral("1手"));
    QCOMPARE(records.lblSolved->text(), QStringLiteral("0回"));
    QCOMPARE(records.lblFewest->text(), QStringLiteral("－"));

    // Solved by hints: the turn undone, two swaps and a turn.
    TModalCloser closer;
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    for (int hint = 0; hint < 3; ++hint) Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    QVERIFY(Board.IsSolved());
    QCOMPARE(records.lblMoves->text(), QStringLiteral("3手"));
    QCOMPARE(records.lblHints->text(), QStringLiteral("3回"));
    QCOMPARE(records.lblSolved->text(), QStringLiteral("1回"));
    QCOMPARE(records.lblFewest->text(), QStringLiteral("3手（ヒントあり）"));
    QVERIFY(records.lblShortest->text().endsWith(QStringLiteral("（ヒントあり）")));

    // Written under the set's contents, so a copy elsewhere shares them.
    FlushRecords();
    const std::optional<TPuzzleRecords> kept = ParseRecords(
        FileBytes(QString::fromStdString(RecordsFileOf(PlayedSetDigest(data_file)).string()))
            .toStdString());
    QVERIFY(kept);
    QCOMPARE(kept->solved, 1);
    QCOMPARE(kept->fewest_moves, 3);
    game.Window().LoadPuzzle(WriteSet(dir_, "other/copy", PuzzleOf(NearlySolved())));
    QCOMPARE(records.lblSolved->text(), QStringLiteral("1回"));
    QCOMPARE(records.lblMoves->text(), QStringLiteral("0手"));

    // Ctrl+H in the game closes it, and Esc in the window itself.
    Key(game.Window(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!records.isVisible());
    Key(game.Window(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(GetsKeyboard(records));
    QTest::keyClick(&records, Qt::Key_Escape);
    QVERIFY(!records.isVisible());
    QVERIFY(GetsKeyboard(game.Window()));
  }

  void damagedRecordsAreSetAsideAndToldOnce() {
    TGame game;
    QVERIFY(game.Shown());
    const auto data_file = WriteSet(dir_, "damaged", PuzzleOf(NearlySolved()));
    const QString file = QString::fromStdString(RecordsFileOf(PlayedSetDigest(data_file)).string());
    QVERIFY(QDir().mkpath(RecordsFolder()));
    {
      QFile damaged(file);
      QVERIFY(damaged.open(QIODevice::WriteOnly));
      damaged.write("kova100 records 1\nsolved 9\n");
    }
    game.Window().LoadPuzzle(data_file);
    Key(game.Window(), Qt::Key_R);
    FlushRecords();
    game.Window().LoadPuzzle(data_file);
    QCOMPARE(reports.size(), std::size_t{1});
    QCOMPARE(reports[0].text,
             QString::fromUtf8(msg::Text(msg::kRecordsDamaged)) + QStringLiteral("。"));
    QCOMPARE(FileBytes(file + QStringLiteral(".damaged-1")),
             QByteArray("kova100 records 1\nsolved 9\n"));
    QVERIFY(ParseRecords(FileBytes(file).toStdString()));
  }

  // Its moves, time and hints go on; a restart still goes back to the data file's board.
  void aContinuedGameKeepsItsFiguresAndRestartsFromTheDataFile() {
    KeepGameState();
    const TBoard loaded = NearlySolved();
    const auto data_file = WriteSet(dir_, "continued", PuzzleOf(loaded));
    // Frozen but for the 700 ms it is moved on, so the continued game adds nothing of its own.
    TTestClock clock;
    TPlayTally before;
    {
      TGame game;
      QVERIFY(game.Shown());
      QVERIFY(HasKeyboard(game.Window()));
      game.Window().LoadPuzzle(data_file);
      Key(game.Window(), Qt::Key_R);
      Key(game.Window(), Qt::Key_H);
      QCOMPARE(clock.After(700), 700);
      before = CurrentRecords().game;
      FlushGameState();
      FlushRecords();
    }
    QCOMPARE(before.moves, 1);
    QCOMPARE(before.hints, 1);
    TGame game;
    QVERIFY(game.Shown());
    game.Window().ContinueLastGame();
    QVERIFY2(reports.empty(), reports.empty() ? "" : qPrintable(reports.front().text));
    const TPlayTally after = CurrentRecords().game;
    QCOMPARE(after.moves, 1);
    QCOMPARE(after.hints, 1);
    QCOMPARE(before.played_ms, 700);
    QCOMPARE(after.played_ms, before.played_ms);
    Key(game.Window(), Qt::Key_F5);
    QVERIFY(SameParts(Board, loaded));
    QCOMPARE(CurrentRecords().game.moves, 2);
  }

  // However often the board comes back to solved in one game, it is one solve; the finish events
  // come every time. A restart begins a new game.
  void aGameCountsOneSolve() {
    TGame game;
    QVERIFY(game.Shown());
    const auto text = WriteText(dir_, "well-done.txt", "できた");
    game.Window().LoadPuzzle(WriteSet(dir_, "once", PuzzleOf(NearlySolved()), {.end_txt = text}));
    TModalCloser closer;
    const auto finishes = [&] {
      return std::count(closer.captions.begin(), closer.captions.end(),
                        QStringLiteral("完成おめでとう！"));
    };
    for (int hint = 0; hint < 3; ++hint) Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    QVERIFY(Board.IsSolved());
    QCOMPARE(CurrentRecords().solved, 1);
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    Key(game.Window(), Qt::Key_Y, Qt::ControlModifier);
    for (int turn = 0; turn < 4; ++turn) Key(game.Window(), Qt::Key_R);
    QVERIFY(Board.IsSolved());
    Key(game.Window(), Qt::Key_F5);
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Board.IsSolved());
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    Key(game.Window(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Board.IsSolved());
    QCOMPARE(finishes(), 5);
    QCOMPARE(CurrentRecords().solved, 1);
    Key(game.Window(), Qt::Key_F5);
    for (int hint = 0; hint < 3; ++hint) Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(finishes(), 6);
    QCOMPARE(CurrentRecords().solved, 2);
    FlushRecords();
  }

  // The same hint shown again counts once, and once more when it is then made.
  void aHintAskedForAgainCountsOnce() {
    TGame game;
    QVERIFY(game.Shown());
    game.Window().LoadPuzzle(WriteSet(dir_, "hint-once", PuzzleOf(NearlySolved())));
    Key(game.Window(), Qt::Key_H);
    Key(game.Window(), Qt::Key_Down);
    Key(game.Window(), Qt::Key_H);
    Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(CurrentRecords().game.hints, 1);
    Key(game.Window(), Qt::Key_H);
    QCOMPARE(CurrentRecords().game.hints, 2);
  }

  // Only the game's own window with the keyboard counts; the clock stops at a solve until the next
  // move.
  void playIsTimedWhileTheGameHasTheKeyboard() {
    TTestClock clock;
    TGame game;
    QVERIFY(game.Shown());
    game.Window().LoadPuzzle(WriteSet(dir_, "timed", PuzzleOf(NearlySolved())));
    QVERIFY(HasKeyboard(game.Window()));
    QCOMPARE(clock.After(1000), 1000);

    Key(game.Window(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(HasKeyboard(*game.Window().frmRecords));
    QCOMPARE(clock.After(500), 1000);
    QVERIFY(HasKeyboard(game.Window()));
    QCOMPARE(clock.After(200), 1200);

    std::int64_t while_making = -1;
    {
      TModalCloser closer;
      closer.on_shown = [&](QDialog& maker) {
        if (QTest::qWaitFor(
                [&] { return QGuiApplication::focusWindow() == maker.windowHandle(); })) {
          while_making = clock.After(400);
        }
      };
      Key(game.Window(), Qt::Key_N, Qt::ControlModifier);
    }
    QCOMPARE(while_making, 1200);
    QVERIFY(HasKeyboard(game.Window()));
    QCOMPARE(clock.After(0), 1200);

    // Another program takes the keyboard: no window of the game has it.
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
    QVERIFY(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
    QCOMPARE(clock.After(800), 1200);
    QVERIFY(HasKeyboard(game.Window()));
    QCOMPARE(clock.After(100), 1300);

    TModalCloser closer;
    for (int hint = 0; hint < 3; ++hint) Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    QVERIFY(Board.IsSolved());
    QVERIFY(HasKeyboard(*game.Window().frmRecords));
    QVERIFY(HasKeyboard(game.Window()));
    QCOMPARE(clock.After(5000), 1300);
    QCOMPARE(CurrentRecords().shortest_ms, 1300);
    Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(clock.After(50), 1350);
  }

  void soundSwitchIsRememberedApartFromTheIniAndSilencesEveryEvent() {
    TGame game;
    QVERIFY(game.Shown());
    auto output = std::make_unique<TNotingOutput>();
    TNotingOutput& noted = *output;
    game.Window().MediaPlayer1.SetOutput(std::move(output));
    const std::filesystem::path wav = dir_.filePath("texts/beep.wav").toStdString();
    QDir().mkpath(dir_.filePath("texts"));
    WriteSineFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {});
    const auto text = WriteText(dir_, "hello.txt", "こんにちは");
    const auto data_file =
        WriteSet(dir_, "sounds", PuzzleOf(NearlySolved()),
                 {.start_wav = wav, .start_txt = text, .end_wav = wav, .end_txt = text});

    // Off before any puzzle: nothing opened or played, the texts still shown.
    Key(game.Window(), Qt::Key_M);
    QVERIFY(!SoundOn());
    QVERIFY(FileBytes(QString::fromStdString(OwnSettingsFile().string())).contains("On=0"));
    {
      TModalCloser closer;
      game.Window().LoadPuzzle(data_file);
      for (int hint = 0; hint < 3; ++hint) Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
      QVERIFY(Board.IsSolved());
      QCOMPARE(closer.captions, (std::vector<QString>{QStringLiteral("このパズルについて"),
                                                      QStringLiteral("完成おめでとう！")}));
    }
    QCOMPARE(noted.opened, 0);
    QCOMPARE(noted.started, 0);
    QVERIFY2(reports.empty(), reports.empty() ? "" : qPrintable(reports.front().text));
    QVERIFY(!FileBytes(QString::fromStdString(Settings.FileName.string())).contains("Sound"));
    ReadSoundSwitch();
    QVERIFY(!SoundOn());

    // On again: the finish sound is made ready; switched off while it plays, it stops.
    Key(game.Window(), Qt::Key_M);
    QVERIFY(SoundOn());
    QCOMPARE(noted.opened, 1);
    TModalCloser closer;
    // The first solve holds until its sound ends; the next one plays on while the game goes on.
    for (const bool ends : {true, false}) {
      noted.ends_by_itself = ends;
      Key(game.Window(), Qt::Key_Z, Qt::ControlModifier);
      Key(game.Window(), Qt::Key_H, Qt::ShiftModifier);
    }
    QCOMPARE(noted.started, 2);
    QVERIFY(noted.IsPlaying());
    Key(game.Window(), Qt::Key_M);
    QVERIFY(!noted.IsPlaying());
    Key(game.Window(), Qt::Key_M);
  }
};

QTEST_MAIN(ExtrasTest)
#include "extras_test.moc"

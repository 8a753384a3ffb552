// Continuing the last game: the state kept during play, read back by a fresh window, and every
// reason it cannot be continued, each leaving the first start and the state file as they were.
#include <QTest>

#include <sys/stat.h>

#include <map>

#include "core/gamestate.h"
#include "core/messages.h"
#include "forms/gamekeeper.h"
#include "forms/settings.h"
#include "platform/statefile.h"
#include "tests/forms/opencounter.h"
#include "tests/forms/playfixture.h"
#include "tests/platform/smalldisk.h"

using namespace kova;
using namespace kova::test;

namespace {

// Two parts a side give four cells, so the boards below can be followed by hand.
constexpr std::int16_t kParts = 2;
constexpr std::int16_t kStep = 32;
// Width and height of the window's client area while no puzzle has been loaded.
constexpr int kFirstSide = 240;
const QString kStartCaption = QStringLiteral("このパズルについて");
const QString kFinishCaption = QStringLiteral("完成おめでとう！");

// Two moves from solved and one more: cells 1 and 2 swapped, cell 3 a quarter clockwise.
TMadePuzzle NearlySolved() {
  TBoard board = SolvedBoard(kParts, kStep);
  board.SwapCells(1, 2);
  // A turn steps the code from 1 to 2, 3, 4 and back to 1, so a single TurnPart(3) rights this
  // cell.
  board.part_dir[3] = 4;
  return PuzzleOf(board);
}

// Gives empty bytes when the path cannot be opened, so a missing file and a folder in its place
// both read as empty. The comparison at the end of cannotContinue relies on that.
QByteArray FileBytes(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. The file is closed, and so flushed, on return, before the caller
// starts a game that reads it. A failed open returns from this function alone, so the calling test
// goes on, marked as failed.
void SetFileBytes(const std::filesystem::path& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

std::vector<TKeptCell> CellsOf(const TBoard& board) {
  std::vector<TKeptCell> cells;
  // Cells count from 1, so the entry at position k - 1 belongs to cell k.
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    cells.push_back({board.part_no[k], board.part_dir[k]});
  }
  return cells;
}

// Reads the file afresh at each call, so a test can poll it while the writer is still at work. It
// has no value while there is no record that parses.
std::optional<TGameState> StateOnDisk() {
  return ParseGameState(FileBytes(GameStateFile()).toStdString());
}

// True when nothing of a load shows: the board is hidden, the window has its first size and no
// load has been counted.
bool FirstStart(TfrmKOVAM& window) {
  return !window.Image1->isVisible() && window.ClientWidth() == kFirstSide &&
         window.ClientHeight() == kFirstSide && Board.load_count == 0;
}

// The reports of the writes done so far, once the writer has told the main thread.
std::vector<QString> ReportsAfterWrites() {
  // Both steps are needed, in this order: the flush waits for the writer, and handling events then
  // delivers what the writer passed to the main thread. Reading the reports before that could miss
  // a failed write.
  FlushGameState();
  QCoreApplication::processEvents();
  std::vector<QString> texts;
  for (const TReport& report : reports) texts.push_back(report.text);
  return texts;
}

// A report's text is the message followed by the Japanese full stop, so the expected strings are
// built the same way.
const QString kNotKept = QString::fromUtf8(msg::Text(msg::kGameNotKept)) + QStringLiteral("。");

}  // namespace

// A TGame in an inner scope stands for one run of the program, and a second TGame after that scope
// for the next. The first window is gone by then, so what the second shows must come from the
// state file and the set's files on disk.
class ContinueTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    QVERIFY(state_home_.emplace().isValid());
    // Points the state file into a temporary folder before KeepGameState and any game, so a test
    // neither reads nor overwrites the state of whoever runs it.
    qputenv("XDG_STATE_HOME", state_home_->path().toUtf8());
    QVERIFY(sets_.emplace().isValid());
    const auto start_text = WriteText(*sets_, QStringLiteral("start.txt"), "はじめ");
    const auto end_text = WriteText(*sets_, QStringLiteral("end.txt"), "おわり");
    puzzle_ = NearlySolved();
    // The set carries both a start and a finish text, so a load has a dialog to show and a solve
    // has one too. The captions the closer gathers then tell which events ran.
    data_file_ = WriteSet(*sets_, QStringLiteral("near"), puzzle_,
                          {.start_txt = start_text, .end_txt = end_text});
    KeepGameState();
  }

  void cleanup() {
    qunsetenv("XDG_STATE_HOME");
    state_home_.reset();
    sets_.reset();
  }

  void playIsKeptAndContinuedWithoutStartEvents() {
    std::vector<TKeptCell> played;
    QImage pixels;
    {
      TGame game;
      QVERIFY(game.Shown());
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      // The write happens in the background, so the test waits for it instead of reading at once.
      QTRY_VERIFY(StateOnDisk().has_value());
      QCOMPARE(StateOnDisk()->cells, CellsOf(Board));

      TPointer pointer(game.Window());
      // The right click turns cell 4 from code 1 to 2. The drag then exchanges cells 1 and 3,
      // putting part 3, with its code 4, in cell 1 and part 2 in cell 3.
      pointer.Click(Qt::RightButton, CellCentre(4));
      pointer.Press(Qt::LeftButton, CellCentre(1));
      pointer.Move(CellCentre(3));
      pointer.Release(Qt::LeftButton, CellCentre(3));
      played = CellsOf(Board);
      QTRY_COMPARE(StateOnDisk()->cells, played);
      pixels = BoardPixels(game.Window());
      QCOMPARE(closer.captions, std::vector<QString>{kStartCaption});
    }

    TGame game;
    QVERIFY(game.Shown());
    TModalCloser closer;
    game.Window().ContinueLastGame();
    QVERIFY(reports.empty());
    // No caption at all: the start text shown by the load in the first run does not come up again
    // on a continue.
    QVERIFY(closer.captions.empty());
    QCOMPARE(CellsOf(Board), played);
    QCOMPARE(BoardPixels(game.Window()), pixels);
    QCOMPARE(BoardPixels(game.Window()), Expected(puzzle_));
    QVERIFY(game.Window().Image1->isVisible());
    QCOMPARE(Board.load_count, 1);

    // Cells 1 and 3 swapped back leave cells 1 and 2 to swap, then a turn of 4 and one of 3.
    TfrmKOVAM& window = game.Window();
    window.SwapParts(1, 3);
    window.SwapParts(1, 2);
    // Cell 4 was kept at code 2, so three turns take it through 3 and 4 to 1. Cell 3 is still a
    // quarter off, so the board is not solved and no finish text may show yet.
    for (int turn = 0; turn < 3; ++turn) window.TurnPart(4);
    QVERIFY(closer.captions.empty());
    // The finish text shows only once the state on disk is the solved board.
    closer.on_shown = [](QDialog&) {
      QVERIFY(QTest::qWaitFor([] {
        const auto kept = StateOnDisk();
        return kept && kept->cells == CellsOf(Board);
      }));
    };
    // Brings cell 3 from code 4 to 1, the last thing missing. The hook above runs while the finish
    // dialog is up.
    window.TurnPart(3);
    QVERIFY(Board.IsSolved());
    QTRY_COMPARE(closer.captions, std::vector<QString>{kFinishCaption});
  }

  // The state is tied to the bytes the load read: a set replaced after it is never taken for the
  // one played.
  void theLoadsOwnReadIsDigested() {
    TOpenCounter counter(sets_->path());
    {
      TGame game;
      QVERIFY(game.Shown());
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      FlushGameState();
    }
    const std::map<std::string, int> opens = counter.Opens();
    // The data and picture files are opened once each, so the digest in the record cannot come
    // from a second read. The counts are taken before PlayedSetDigest below opens the files
    // itself.
    QCOMPARE(opens.at("near.kod"), 1);
    QCOMPARE(opens.at("near.kog"), 1);
    QCOMPARE(StateOnDisk()->files_digest, PlayedSetDigest(data_file_));
  }

  // Taking moves back and doing them again changes the board as any move does: a continue brings
  // the board back as they left it.
  void undoAndRedoAreContinued_data() {
    QTest::addColumn<QList<int>>("keys");
    // The moves made are a turn of cell 4 and then a swap of cells 1 and 3. One undo takes back
    // the swap. Two undos and a redo also end with the turn alone, but the last change to be kept
    // is then a redo.
    QTest::newRow("an undo") << QList<int>{Qt::Key_Z};
    QTest::newRow("two undos and a redo") << QList<int>{Qt::Key_Z, Qt::Key_Z, Qt::Key_Y};
  }

  void undoAndRedoAreContinued() {
    QFETCH(QList<int>, keys);
    std::vector<TKeptCell> played;
    {
      TGame game;
      QVERIFY(game.Shown());
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      TPointer pointer(game.Window());
      pointer.Click(Qt::RightButton, CellCentre(4));
      pointer.Press(Qt::LeftButton, CellCentre(1));
      pointer.Move(CellCentre(3));
      pointer.Release(Qt::LeftButton, CellCentre(3));
      const std::vector<TKeptCell> last_move = CellsOf(Board);
      for (const int key : keys) {
        QTest::keyClick(game.Window().windowHandle(), static_cast<Qt::Key>(key),
                        Qt::ControlModifier);
      }
      played = CellsOf(Board);
      // Makes sure the keys did change the board; otherwise the comparison after the continue
      // would pass without any undo having been kept.
      QVERIFY(played != last_move);
      FlushGameState();
    }

    TGame game;
    QVERIFY(game.Shown());
    const TModalCloser closer;
    game.Window().ContinueLastGame();
    QVERIFY(reports.empty());
    QCOMPARE(CellsOf(Board), played);
    QCOMPARE(BoardPixels(game.Window()), Expected(puzzle_));
  }

  // A second puzzle loaded in the same run is the one continued, tied to its own files.
  void theLastOfTwoLoadsIsContinued() {
    // A different number and size of parts from the first puzzle, so a mix-up of the two would
    // show in the board as well as in the picture.
    const TMadePuzzle second = ScrambledPuzzle(3, 16);
    std::vector<TKeptCell> played;
    {
      TGame game;
      QVERIFY(game.Shown());
      const TModalCloser closer;
      TPointer pointer(game.Window());
      game.Window().LoadPuzzle(data_file_);
      pointer.Click(Qt::RightButton, CellCentre(4));
      // Puts the first puzzle's record on disk before the second load, so that the second has a
      // record to replace.
      FlushGameState();
      game.Window().LoadPuzzle(WriteSet(*sets_, QStringLiteral("second"), second));
      pointer.Click(Qt::RightButton, CellCentre(2));
      played = CellsOf(Board);
      FlushGameState();
    }

    TGame game;
    QVERIFY(game.Shown());
    const TModalCloser closer;
    game.Window().ContinueLastGame();
    QVERIFY(reports.empty());
    QCOMPARE(Board.parts_num, 3);
    QCOMPARE(CellsOf(Board), played);
    QCOMPARE(BoardPixels(game.Window()), Expected(second));
  }

  // The board depends only on the data and picture files; the event file is read afresh, as a load
  // reads it, and one that is gone or no file does not stop the game.
  void continuesWhateverTheEventFile_data() {
    // The number picks what happens to the event file between the two runs: 0 leaves it, 1 removes
    // it, and 2 to 4 put something else in its place.
    QTest::addColumn<int>("event_file");
    QTest::addColumn<std::vector<QString>>("finish");
    QTest::newRow("as it was") << 0 << std::vector<QString>{kFinishCaption};
    QTest::newRow("gone") << 1 << std::vector<QString>{};
    QTest::newRow("changed to no finish text") << 2 << std::vector<QString>{};
    QTest::newRow("a fifo") << 3 << std::vector<QString>{};
    QTest::newRow("a link to /dev/zero") << 4 << std::vector<QString>{};
  }

  void continuesWhateverTheEventFile() {
    QFETCH(int, event_file);
    QFETCH(std::vector<QString>, finish);
    {
      TGame game;
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      FlushGameState();
    }
    const std::filesystem::path events = SetFilesOf(data_file_).event_file;
    // The old file has to go first, since neither mkfifo nor create_symlink replaces an existing
    // path.
    if (event_file != 0) std::filesystem::remove(events);
    if (event_file == 2) SetFileBytes(events, "*\r\n*\r\n*\r\n*\r\n");
    // Opening a fifo for reading blocks while nobody writes to it, and /dev/zero has no end, so in
    // this row and the next a plain read to the end would hang the continue.
    if (event_file == 3) QCOMPARE(::mkfifo(events.c_str(), 0644), 0);
    if (event_file == 4) std::filesystem::create_symlink("/dev/zero", events);

    TGame game;
    QVERIFY(game.Shown());
    const TModalCloser closer;
    game.Window().ContinueLastGame();
    QVERIFY(reports.empty());
    QCOMPARE(CellsOf(Board), CellsOf(puzzle_.board));
    // No move was made in the first run, so this swap and the one turn after it solve the board.
    game.Window().SwapParts(1, 2);
    game.Window().TurnPart(3);
    QVERIFY(Board.IsSolved());
    QCOMPARE(closer.captions, finish);
    // An event file that is gone or cannot be used is passed over without a word to the player.
    QVERIFY(ReportsAfterWrites().empty());
  }

  // Everything is checked before the load commits, the record first: a refused continue shows the
  // first start, with the folder the settings gave, and leaves the record alone.
  void refusedBeforeTheLoadCommits_data() {
    QTest::addColumn<int>("parts_num");
    QTest::addColumn<int>("parts_step");
    QTest::addColumn<bool>("damaged_and_set_gone");
    QTest::addColumn<QString>("message");
    const QString changed = QString::fromUtf8(msg::Text(msg::kLastPuzzleChanged));
    // Here and in the next row the digest matches the files, but the record claims 3 parts a side,
    // or a step of 16, where the set has 2 and 32. A matching digest alone must not be enough.
    QTest::newRow("the set's digest, another board size") << 3 << int{kStep} << false << changed;
    QTest::newRow("the set's digest, another part size") << int{kParts} << 16 << false << changed;
    QTest::newRow("a damaged record before a set that is gone")
        << int{kParts} << int{kStep} << true << QString::fromUtf8(msg::Text(msg::kLastGameDamaged));
  }

  void refusedBeforeTheLoadCommits() {
    QFETCH(int, parts_num);
    QFETCH(int, parts_step);
    QFETCH(bool, damaged_and_set_gone);
    QFETCH(QString, message);
    // The record is built by hand from the real set's digest, with as many cells as the claimed
    // size calls for: 9 for 3 parts a side.
    TGameState forged{.data_file = data_file_.string(),
                      .files_digest = PlayedSetDigest(data_file_),
                      .parts_num = static_cast<std::int16_t>(parts_num),
                      .parts_step = static_cast<std::int16_t>(parts_step),
                      .cells = std::vector<TKeptCell>(parts_num * parts_num, TKeptCell{1, 1})};
    QByteArray bytes = QByteArray::fromStdString(FormatGameState(forged));
    // Both faults at once show which check comes first: the message has to be the one for a
    // damaged record, not the one for a missing puzzle.
    if (damaged_and_set_gone) {
      bytes.chop(1);
      std::filesystem::remove(data_file_);
    }
    // No game has been played yet, so the folder is not there. create_directories returns false if
    // it already exists, so this also confirms a fresh start.
    QVERIFY(std::filesystem::create_directories(GameStateFile().parent_path()));
    SetFileBytes(GameStateFile(), bytes);

    TGame game;
    QVERIFY(game.Shown());
    const TModalCloser closer;
    const std::string ko_dir = Settings.KoDir;
    game.Window().ContinueLastGame();
    QCOMPARE(reports.size(), std::size_t{1});
    QCOMPARE(reports.front().text, message + QStringLiteral("。"));
    QVERIFY(FirstStart(game.Window()));
    QVERIFY(closer.captions.empty());
    QCOMPARE(Settings.KoDir, ko_dir);
    // Lets any write that a refused continue might have queued reach the disk before the bytes are
    // compared.
    FlushGameState();
    QCOMPARE(FileBytes(GameStateFile()), bytes);
  }

  // A continue on a full disk, with no move: the record stays whole and the player is told once;
  // once there is room again, the game continues from it.
  void aFullDiskKeepsTheRecordAndTellsOnce() {
    test::TSmallDisk disk(state_home_->path());
    qInfo("the full disk is %s", disk.How());
    {
      TGame game;
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      game.Window().TurnPart(4);
      QVERIFY(ReportsAfterWrites().empty());
    }
    const QByteArray record = FileBytes(GameStateFile());
    QVERIFY(StateOnDisk().has_value());
    // Filled after the first run has its record on disk, so there is a good record that a failing
    // write could spoil.
    disk.Fill();
    {
      TGame game;
      QVERIFY(game.Shown());
      const TModalCloser closer;
      game.Window().ContinueLastGame();
      QVERIFY(game.Window().Image1->isVisible());
      // The continue itself tries to keep the state, so the failure is reported before any move is
      // made.
      QCOMPARE(ReportsAfterWrites(), std::vector<QString>{kNotKept});
      game.Window().TurnPart(1);
      game.Window().TurnPart(2);
      // Still a single report after two more turns, and the comparison below shows the record
      // unchanged byte for byte.
      QCOMPARE(ReportsAfterWrites(), std::vector<QString>{kNotKept});
      QCOMPARE(FileBytes(GameStateFile()), record);
    }
    disk.Free();
    TGame game;
    QVERIFY(game.Shown());
    game.Window().ContinueLastGame();
    QVERIFY(ReportsAfterWrites().empty());
    // The game comes back as the first run left it, with cell 4 turned once. The turns of cells 1
    // and 2 were made while nothing could be kept, so they are not in it.
    QCOMPARE(CellsOf(Board), StateOnDisk()->cells);
  }

  // A state folder that cannot be made: play goes on, told once, and there is nothing to continue.
  void anUnwritableStateFolderIsToldOnce() {
    // An ordinary file sits where the folder should be, so the folder cannot be created whatever
    // rights the user running the test has.
    SetFileBytes(GameStateFile().parent_path(), "a file in the folder's place");
    {
      TGame game;
      QVERIFY(game.Shown());
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      game.Window().TurnPart(4);
      QCOMPARE(ReportsAfterWrites(), std::vector<QString>{kNotKept});
      game.Window().TurnPart(4);
      // Two turns from code 1 give 3: the moves count on the board although neither could be kept.
      QCOMPARE(Board.part_dir[4], 3);
      QCOMPARE(ReportsAfterWrites(), std::vector<QString>{kNotKept});
    }
    TGame game;
    game.Window().ContinueLastGame();
    // The new game starts with an empty list of reports, so the one found here comes from the
    // continue and not from the failed writes before it.
    QCOMPARE(reports.size(), std::size_t{1});
    QCOMPARE(reports.front().text,
             QString::fromUtf8(msg::Text(msg::kNoLastGame)) + QStringLiteral("。"));
  }

  void cannotContinue_data() {
    // The number selects a case of the switch in cannotContinue: 0 to 3 spoil the state file, 4 to
    // 7 the set's own files.
    QTest::addColumn<int>("spoil");
    QTest::addColumn<QString>("message");
    QTest::newRow("no state file") << 0 << QString::fromUtf8(msg::Text(msg::kNoLastGame));
    QTest::newRow("a byte of the state changed")
        << 1 << QString::fromUtf8(msg::Text(msg::kLastGameDamaged));
    QTest::newRow("the state cut short")
        << 2 << QString::fromUtf8(msg::Text(msg::kLastGameDamaged));
    QTest::newRow("a folder in the state file's place")
        << 3 << QString::fromUtf8(msg::Text(msg::kLastGameDamaged));
    QTest::newRow("a pixel of the picture changed")
        << 4 << QString::fromUtf8(msg::Text(msg::kLastPuzzleChanged));
    QTest::newRow("a turn in the data file changed, same size")
        << 5 << QString::fromUtf8(msg::Text(msg::kLastPuzzleChanged));
    QTest::newRow("the data file gone")
        << 6 << QString::fromUtf8(msg::Text(msg::kLastPuzzleMissing));
    QTest::newRow("the picture file gone")
        << 7 << QString::fromUtf8(msg::Text(msg::kLastPuzzleMissing));
  }

  void cannotContinue() {
    QFETCH(int, spoil);
    QFETCH(QString, message);
    {
      TGame game;
      const TModalCloser closer;
      game.Window().LoadPuzzle(data_file_);
      game.Window().TurnPart(4);
      FlushGameState();
    }
    const std::filesystem::path state = GameStateFile();
    const TSetFiles files = SetFilesOf(data_file_);
    // From here on bytes stands for what the state path should read as after the refusal. Cases
    // that remove the file or put a folder there clear it, and those that touch the set leave it
    // as the first run wrote it.
    QByteArray bytes = FileBytes(state);
    switch (spoil) {
      case 0:
        std::filesystem::remove(state);
        bytes.clear();
        break;
      case 1:
        // Overwrites the character six places on from the start of the word cells. The length
        // stays the same, so the size of the file gives nothing away.
        bytes[bytes.indexOf("cells") + 6] = '3';
        break;
      case 2:
        bytes.chop(5);
        break;
      case 3:
        std::filesystem::remove(state);
        std::filesystem::create_directory(state);
        bytes.clear();
        break;
      case 4: {
        QByteArray picture = FileBytes(files.picture_file);
        // Flips one bit of the last byte, which changes the picture's content but not its size.
        picture[picture.size() - 1] = static_cast<char>(picture.back() ^ 0x10);
        SetFileBytes(files.picture_file, picture);
        break;
      }
      case 5: {
        // Cell 1's turn code, one digit for another: only the bytes tell the files apart.
        QByteArrayList lines = FileBytes(files.data_file).split('\n');
        // Splitting at the line feed leaves the carriage return on each line. The check stops the
        // test here if the file's layout ever moves the turn code to another line.
        QCOMPARE(lines[3], QByteArray("1\r"));
        lines[3] = "3\r";
        SetFileBytes(files.data_file, lines.join('\n'));
        break;
      }
      case 6:
        std::filesystem::remove(files.data_file);
        break;
      case 7:
        std::filesystem::remove(files.picture_file);
        break;
    }
    // Cases 1 and 2 changed the bytes in memory alone, so they are written out here. The others
    // have already done their work on disk.
    if (spoil == 1 || spoil == 2) SetFileBytes(state, bytes);

    TGame game;
    QVERIFY(game.Shown());
    const TModalCloser closer;
    game.Window().ContinueLastGame();
    QCoreApplication::processEvents();
    QCOMPARE(reports.size(), std::size_t{1});
    QCOMPARE(reports.front().text, message + QStringLiteral("。"));
    QVERIFY(closer.captions.empty());
    QVERIFY(FirstStart(game.Window()));
    // Nothing is written over what was there, damaged or not.
    QCOMPARE(FileBytes(state), bytes);
    // Case 0 must not leave a new file behind. In case 3 the folder still counts as existing,
    // though it reads as empty.
    QCOMPARE(std::filesystem::exists(state), spoil != 0);
  }

 private:
  // Made anew by init and deleted by cleanup, so no record or puzzle file is carried from one test
  // or data row to the next.
  std::optional<QTemporaryDir> state_home_;
  std::optional<QTemporaryDir> sets_;
  TMadePuzzle puzzle_;
  std::filesystem::path data_file_;
};

QTEST_MAIN(ContinueTest)
#include "continue_test.moc"

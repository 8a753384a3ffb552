// Broken and odd puzzle sets through the real load: what the player reads, and that the game in
// play survives every one of them.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <cerrno>
#include <functional>

#include "core/messages.h"
#include "core/puzzlefiles.h"
#include "core/textlines.h"
#include "tests/forms/playfixture.h"
#include "tests/imaging/bmpfiles.h"

using namespace kova;
using namespace kova::test;

namespace {

namespace fs = std::filesystem;

// Typed as qint64 before the shift, because 4 << 30 does not fit in an int.
constexpr qint64 kFourGiB = qint64{4} << 30;
constexpr uid_t kNobody = 65534;
// The file header and the 40-byte information header of a picture file, without its pixels.
constexpr qsizetype kBmpHeadersBytes = 14 + 40;

// A set to load that fails, and the text the player reads.
struct TFailingSet {
  fs::path data_file;
  QString message;
  // Loaded as an ordinary user, so that a closed file stays closed when the test runs as root.
  bool as_nobody = false;
};
using TMakeFailingSet = std::function<TFailingSet(const QTemporaryDir&)>;

// The report box shows a full stop after the message, so one is added to the bare text. Rows that
// give their message as a finished literal include it themselves.
QString Shown(const std::string& message) { return QString::fromStdString(message) + "。"; }
QString Shown(const msg::TMessage& message) { return Shown(msg::Text(message)); }

// Replaces what the file held. It is closed on return, so a load that follows finds all the bytes
// in place.
void Put(const fs::path& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The head, then a hole up to the size: gigabytes that take no room on the disk.
void PutSparse(const fs::path& path, const QByteArray& head, qint64 size) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(head), head.size());
  // Growing the file writes nothing: the part past the head reads back as zero bytes.
  QVERIFY(file.resize(size));
}

// Works on a copy, since replace_extension() changes the path it is called on: "bad.kod" gives
// "bad.kog" and the caller's path stays.
fs::path WithExt(const fs::path& data_file, const char* ext) {
  return fs::path(data_file).replace_extension(ext);
}

// A whole set, for a row to break one of its files.
constexpr int kSetParts = 3;
constexpr int kSetStep = 32;
fs::path GoodSet(const QTemporaryDir& dir) {
  return WriteSet(dir, "bad", ScrambledPuzzle(kSetParts, kSetStep));
}

TMakeFailingSet WithData(QByteArray text, std::string message) {
  // The maker runs later, in the test function, after the row's data has been set up, so it
  // captures its arguments by value. It starts from a good set and replaces the data file alone,
  // which leaves the data as the one cause of the failure.
  return [=](const QTemporaryDir& dir) {
    const fs::path data_file = GoodSet(dir);
    Put(data_file, text);
    return TFailingSet{data_file, Shown(message)};
  };
}

TMakeFailingSet WithPicture(std::function<void(const fs::path&)> make) {
  return [=](const QTemporaryDir& dir) {
    const fs::path data_file = GoodSet(dir);
    const fs::path picture = WithExt(data_file, ".kog");
    // The old picture must go first: a link, pipe or folder cannot be created under a name that is
    // taken.
    fs::remove(picture);
    make(picture);
    return TFailingSet{data_file, Shown(msg::kInvalidBitmap)};
  };
}

TMakeFailingSet WithPictureBytes(QByteArray bytes) {
  return WithPicture([=](const fs::path& picture) { Put(picture, bytes); });
}

// A picture file that is no file: the load names it as one it cannot open.
TMakeFailingSet WithPictureNoFile(std::function<void(const fs::path&)> make) {
  return [=](const QTemporaryDir& dir) {
    const fs::path data_file = GoodSet(dir);
    const fs::path picture = WithExt(data_file, ".kog");
    fs::remove(picture);
    make(picture);
    // The message names the picture by its full path, which is known only once the test has its
    // folder. That is why it is built here and not passed in.
    return TFailingSet{data_file, Shown(msg::CannotOpen(picture.string()))};
  };
}

TMakeFailingSet DataFileIs(std::function<void(const fs::path&)> make, std::string message) {
  return [=](const QTemporaryDir& dir) {
    // No good set is written here: the odd data file stands alone in its folder, with no picture
    // or event file beside it.
    const fs::path data_file = fs::path(dir.path().toStdString()) / "bad.kod";
    make(data_file);
    return TFailingSet{data_file, Shown(message)};
  };
}

// Reading this to its end would go on forever, so a load that follows the link and reads would
// hang the test.
void LinkToZero(const fs::path& path) { fs::create_symlink("/dev/zero", path); }
// Opening a pipe to read blocks until something opens it to write, and nothing here does. A load
// that simply opened it would hang.
void MakeFifo(const fs::path& path) { QCOMPARE(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }
void MakeFolder(const fs::path& path) { QVERIFY(fs::create_directory(path)); }

// Root passes every permission check; with nobody's file-system identity this thread meets them.
// Without the right to change it the identity stays, and the test is then no root anyway.
class TAsNobody {
 public:
  // setfsuid() reports no error; it returns the identity held before, which is kept for the
  // destructor. It touches file access by the calling thread alone, not the other identities of
  // the process.
  TAsNobody() : was_(static_cast<uid_t>(::setfsuid(kNobody))) {}
  ~TAsNobody() { ::setfsuid(was_); }
  TAsNobody(const TAsNobody&) = delete;
  TAsNobody& operator=(const TAsNobody&) = delete;

 private:
  uid_t was_;
};

// Tries the closed file as nobody would, so that the test can skip where permissions do not bind.
bool ClosedToNobody(const fs::path& path) {
  const TAsNobody nobody;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  // errno still belongs to open() here: close() runs only after a success, and the old identity is
  // restored after this expression has been worked out.
  return fd < 0 && errno == EACCES;
}

// What a failed load must leave on the screen.
struct TOnScreen {
  // The three things a failed load could disturb: the drawn pixels, the size of the window's
  // client area, and the board, kept as a copy of the global one.
  QImage surface;
  QSize client;
  TBoard board;

  static TOnScreen Of(TfrmKOVAM& window) {
    return {window.Image1->Canvas().Made(), QSize(window.ClientWidth(), window.ClientHeight()),
            Board};
  }
  bool operator==(const TOnScreen& other) const {
    return surface == other.surface && client == other.client && SameBoard(board, other.board);
  }
};

// The board with the given cells painted over, so that only the rest is compared.
QImage Outside(QImage pixels, std::initializer_list<int> cells) {
  for (const int cell : cells) {
    const QRect rect = CellRect(cell);
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) pixels.setPixel(x, y, 0);
    }
  }
  return pixels;
}

bool IsBlank(const QImage& pixels) {
  // Same size and format as the image under test, so that the comparison turns on the pixels
  // alone.
  QImage blank(pixels.size(), pixels.format());
  blank.fill(kBlankPixel);
  return pixels == blank;
}

// The peak memory of this process so far, in KiB, as the kernel counts it.
qint64 PeakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  // A blank line still carries its line break, so an empty result means the end of the file.
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    // From a line such as "VmHWM:   12345 kB" the label's six characters are cut, the spaces
    // trimmed and the first word, 12345, returned. Without the file or the line the result is -1.
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  }
  return -1;
}

}  // namespace

// Lets a test data table hold makers as the values of a column.
Q_DECLARE_METATYPE(TMakeFailingSet)

class BadInputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    QVERIFY(game_->Shown());
    // Kept in a member because ExpectStillPlays() works out the expected pixels from it after the
    // bad set has been tried.
    puzzle_ = ScrambledPuzzle(4, 24);
    window().LoadPuzzle(WriteSet(dir_, "good", puzzle_));
    QVERIFY(reports.empty());
  }

  void cleanup() { game_.reset(); }

  void failedLoadKeepsThePuzzleInPlay_data() {
    QTest::addColumn<TMakeFailingSet>("make");
    // This row and the next differ in what is absent, the file or its folder, and the player reads
    // a different message for each.
    QTest::newRow("no data file") << TMakeFailingSet([](const QTemporaryDir& dir) {
      return TFailingSet{dir.filePath("none.kod").toStdString(), "ファイルが見つかりません。"};
    });
    QTest::newRow("no such folder") << TMakeFailingSet([](const QTemporaryDir& dir) {
      return TFailingSet{dir.filePath("none/bad.kod").toStdString(), "不正なファイル名です。"};
    });
    QTest::newRow("closed data file") << TMakeFailingSet([](const QTemporaryDir& dir) {
      using fs::perms;
      fs::permissions(dir.path().toStdString(),
                      perms::owner_all | perms::others_read | perms::others_exec);
      const fs::path data_file = GoodSet(dir);
      fs::permissions(data_file, perms::none);
      return TFailingSet{data_file, "ファイルへのアクセスが拒否されました。", true};
    });
    QTest::newRow("data file is a folder") << DataFileIs(MakeFolder, "I/O エラー (21)");
    QTest::newRow("data file is /dev/zero")
        << DataFileIs(LinkToZero, std::string(msg::Text(msg::kFileNotFound)));
    QTest::newRow("data file is a pipe")
        << DataFileIs(MakeFifo, std::string(msg::Text(msg::kFileNotFound)));
    // The number is not trimmed: the message quotes the line with its trailing space.
    QTest::newRow("space after the number")
        << WithData("3\r\n12 \r\n", "'12 ' は整数ではありません");
    std::string short_by_one = DataFileText(ScrambledPuzzle(kSetParts, kSetStep).board);
    // Drops the last line. The search starts three characters from the end and so passes over the
    // final line break: "3\r\n32\r\n7\r\n" becomes "3\r\n32\r\n". The load then meets an empty
    // line where a number is due.
    short_by_one.resize(short_by_one.rfind("\r\n", short_by_one.size() - 3) + 2);
    QTest::newRow("one line short")
        << WithData(QByteArray::fromStdString(short_by_one), "'' は整数ではありません");
    // These files stop after the two sizes. The message is about the board and not about a number
    // that is absent, so the sizes must be refused before the cells are read.
    for (const auto& [name, lines] : {std::pair{"0 parts", "0\r\n32\r\n"},
                                      {"11 parts", "11\r\n32\r\n"},
                                      {"-3 parts", "-3\r\n32\r\n"},
                                      {"parts of 0 pixels", "3\r\n0\r\n"},
                                      {"10 x 102 pixels", "10\r\n102\r\n"}}) {
      QTest::newRow(name) << WithData(lines, std::string(msg::Text(msg::kBoardRefused)));
    }
    // Nothing to make: the helper has already removed the picture.
    QTest::newRow("no picture file") << WithPictureNoFile([](const fs::path&) {});
    QTest::newRow("picture is a folder") << WithPictureNoFile(MakeFolder);
    QTest::newRow("picture is /dev/zero") << WithPictureNoFile(LinkToZero);
    QTest::newRow("picture is a pipe") << WithPictureNoFile(MakeFifo);

    const QImage shown = MarkedPicture(kSetParts * kSetStep);
    const QByteArray picture = BmpFile(shown, {});
    // Swaps the two signature letters and keeps every other byte, so the signature alone is wrong.
    QTest::newRow("not BM") << WithPictureBytes("MB" + picture.mid(2));
    for (const std::uint32_t header : {108u, 124u}) {
      QTest::addRow("%u-byte header", header)
          << WithPictureBytes(BmpFile(shown, {.info_size = header}));
    }
    QTest::newRow("cut in half") << WithPictureBytes(picture.left(picture.size() / 2));
    QTest::newRow("header only") << WithPictureBytes(picture.left(kBmpHeadersBytes));
    // The declared pixels would take about 3 GiB, 32767 × 32767 at three bytes each.
    QTest::newRow("32767 x 32767 declared")
        << WithPictureBytes(DeclaredOnly(32767, 32767, TPixelLayout::k24Bit));
    // The reverse of the row above: the headers declare an ordinary 96 × 96 picture, while the
    // file itself is 4 GiB long.
    QTest::newRow("picture of 4 GiB") << WithPicture([picture](const fs::path& path) {
      PutSparse(path, picture.left(kBmpHeadersBytes), kFourGiB);
    });
  }

  void failedLoadKeepsThePuzzleInPlay() {
    QFETCH(TMakeFailingSet, make);
    QTemporaryDir other;
    const TFailingSet failing = make(other);
    // Asked before the load, since without a real refusal the expected message could not appear.
    if (failing.as_nobody && !ClosedToNobody(failing.data_file)) {
      QSKIP("a closed file cannot be made here");
    }
    const TOnScreen before = TOnScreen::Of(window());
    TModalCloser closer;
    {
      // The identity changes for the load alone and is back before the checks and the removal of
      // the temporary folder. Rows that do not ask for it leave the optional empty.
      std::optional<TAsNobody> nobody;
      if (failing.as_nobody) nobody.emplace();
      window().LoadPuzzle(failing.data_file);
    }

    QCOMPARE(reports.size(), 1u);
    QCOMPARE(reports[0].text, failing.message);
    // The failure is told through the report alone: no event text of the broken set may open a
    // window.
    QVERIFY(closer.captions.empty());
    QVERIFY(TOnScreen::Of(window()) == before);
    ExpectStillPlays();
  }

  // Every byte of a line past the first 255 is skipped, also when there are gigabytes of them.
  void gigabyteLineEndsInBoundedMemory() {
    QTemporaryDir other;
    const fs::path data_file = GoodSet(other);
    // The second line of the data file begins after "3\r\n" and runs to the end of the file
    // without a line break.
    PutSparse(data_file, "3\r\n", kFourGiB);
    const TOnScreen before = TOnScreen::Of(window());
    const qint64 peak_before = PeakKiB();
    QElapsedTimer timer;
    timer.start();
    window().LoadPuzzle(data_file);
    qInfo("a 4 GiB data line took %lld ms", static_cast<long long>(timer.elapsed()));

    // The line holds only zero bytes, and the message box shows text up to the first of them.
    QCOMPARE(reports.size(), 1u);
    QCOMPARE(reports[0].text, QStringLiteral("'。"));
    // 64 MiB, counted in KiB like the kernel's figure. Holding the line would add 4 GiB, or
    // 4194304 KiB, far past this limit.
    constexpr qint64 kMaxGrowthKiB = 64 * 1024;
    QVERIFY2(PeakKiB() - peak_before < kMaxGrowthKiB, "the line was held in memory");
    QVERIFY(TOnScreen::Of(window()) == before);
    ExpectStillPlays();
  }

  void longEventLineIsCutNotRefused() {
    QTemporaryDir other;
    constexpr std::size_t kCutBytes = 45;
    // As long as a line may be, so the 45 bytes added in the event file are exactly what the cut
    // removes. A file of the short name is written too: the window with its text opens only if the
    // cut falls in the right place.
    const std::string name(kMaxLineBytes, 'n');
    const fs::path data_file = GoodSet(other);
    Put(WithExt(data_file, ".koi"),
        QByteArray::fromStdString("*\r\n" + name + std::string(kCutBytes, 'x') + "\r\n*\r\n*\r\n"));
    Put(data_file.parent_path() / name, "read me");
    TModalCloser closer;
    window().LoadPuzzle(data_file);
    QVERIFY(reports.empty());
    QCOMPARE(EventNames.start_txt, name);
    QCOMPARE(closer.captions, std::vector<QString>{"このパズルについて"});
  }

  // Cell 6 of a 4 x 4 board holds the odd entry; turning and carrying it touches its cells only.
  void oddBoardLoadsAndPlays_data() {
    // The turned column is the code after one right click. The rows fit adding 1 in 16 bits and
    // going back to 1 above 4: 5 gives 6 and so 1, while 32767 wraps to -32768, which is not above
    // 4 and stays.
    QTest::addColumn<std::int16_t>("part");
    QTest::addColumn<std::int16_t>("code");
    QTest::addColumn<std::int16_t>("turned");
    // An off-board part shows blank wherever it is drawn in a turn code of 1 to 4.
    QTest::addColumn<bool>("blank");
    QTest::newRow("part 0") << std::int16_t{0} << std::int16_t{1} << std::int16_t{2} << true;
    QTest::newRow("part -5") << std::int16_t{-5} << std::int16_t{3} << std::int16_t{4} << true;
    QTest::newRow("part 17 of 16")
        << std::int16_t{17} << std::int16_t{2} << std::int16_t{3} << true;
    // Cells 6 and 7 then both hold part 7; a part that appears twice is no reason to refuse the
    // board.
    QTest::newRow("part of cell 7 twice")
        << std::int16_t{7} << std::int16_t{1} << std::int16_t{2} << false;
    QTest::newRow("code 0") << std::int16_t{6} << std::int16_t{0} << std::int16_t{1} << false;
    QTest::newRow("code 5") << std::int16_t{6} << std::int16_t{5} << std::int16_t{1} << false;
    QTest::newRow("code -1") << std::int16_t{6} << std::int16_t{-1} << std::int16_t{0} << false;
    QTest::newRow("code 32767") << std::int16_t{6} << std::int16_t{32767} << std::int16_t{-32768}
                                << false;
    // The part is off the board, but its code after the turn, -32767, is not one of 1 to 4, so the
    // row does not promise a blank cell.
    QTest::newRow("part 32767, code -32768")
        << std::int16_t{32767} << std::int16_t{-32768} << std::int16_t{-32767} << false;
  }

  void oddBoardLoadsAndPlays() {
    QFETCH(std::int16_t, part);
    QFETCH(std::int16_t, code);
    QFETCH(std::int16_t, turned);
    QFETCH(bool, blank);
    constexpr int kOdd = 6, kOther = 11;
    constexpr std::int16_t kParts = 4, kStep = 24;
    TBoard board = SolvedBoard(kParts, kStep);
    board.part_no[kOdd] = part;
    board.part_dir[kOdd] = code;
    const QImage picture = MarkedPicture(kParts * kStep);
    QTemporaryDir other;
    const fs::path data_file = GoodSet(other);
    // Overwrites the data and then the picture of the good set, which serves here to give the
    // folder its files.
    WriteDataFile(board, data_file);
    Put(WithExt(data_file, ".kog"), BmpFile(picture, {}));
    window().LoadPuzzle(data_file);
    QVERIFY(reports.empty());
    QCOMPARE(Board.part_no[kOdd], part);
    QCOMPARE(Board.part_dir[kOdd], code);
    // After the load the board shows the picture file as it is, odd cell included. The part number
    // first tells on the pixels when the cell is drawn again, as by the turn below.
    QCOMPARE(BoardPixels(window()), picture);

    TPointer pointer(window());
    pointer.Click(Qt::RightButton, CellCentre(kOdd));
    QCOMPARE(Board.part_dir[kOdd], turned);
    QImage shown = BoardPixels(window());
    QCOMPARE(Outside(shown, {kOdd}), Outside(picture, {kOdd}));
    if (blank) QVERIFY(IsBlank(shown.copy(CellRect(kOdd))));

    Drag(kOdd, kOther);
    // Part and code travel together in a swap, odd values included, and part 11 comes back to cell
    // 6 from its solved place.
    QCOMPARE(Board.part_no[kOther], part);
    QCOMPARE(Board.part_dir[kOther], turned);
    QCOMPARE(Board.part_no[kOdd], kOther);
    QCOMPARE(Outside(BoardPixels(window()), {kOdd, kOther}), Outside(picture, {kOdd, kOther}));
    if (blank) QVERIFY(IsBlank(BoardPixels(window()).copy(CellRect(kOther))));
    QVERIFY(reports.empty());
  }

  // Where the picture has no pixels the board shows blank, and a full round of turns or a swap
  // there and back brings every cell back as it was.
  void pictureOfAnotherSizePlays_data() {
    QTest::addColumn<QSize>("size");
    // The board is 4 × 30 = 120 pixels a side: the first picture falls short both ways, the second
    // overlaps both ways, and the third is too wide but covers only the top 40 rows.
    QTest::newRow("smaller") << QSize(70, 50);
    QTest::newRow("larger") << QSize(150, 150);
    QTest::newRow("wide and low") << QSize(200, 40);
  }

  void pictureOfAnotherSizePlays() {
    QFETCH(QSize, size);
    constexpr int kTurnCodes = 4;
    QTemporaryDir other;
    const fs::path data_file = WriteSet(other, "sized", ScrambledPuzzle(4, 30, 3));
    // The marked picture is square, so it is made at the longer side and cut down: 200 × 200 cut
    // to 200 × 40 for the last row.
    const QImage picture =
        MarkedPicture(std::max(size.width(), size.height())).copy(QRect(QPoint(), size));
    Put(WithExt(data_file, ".kog"), BmpFile(picture, {}));
    window().LoadPuzzle(data_file);
    QVERIFY(reports.empty());
    const QImage loaded = BoardPixels(window());

    TPointer pointer(window());
    // Three corners and an inner cell. With the 70 × 50 picture, cell 1 is covered whole, cell 6
    // in part, and cells 4 and 16 not at all.
    for (const int cell : {1, 4, 6, 16}) {
      // Three turns, each leaving the other cells as they were. The fourth, after the loop,
      // completes the round and must bring back the whole image, blank areas too.
      for (int turn = 1; turn < kTurnCodes; ++turn) {
        pointer.Click(Qt::RightButton, CellCentre(cell));
        QCOMPARE(Outside(BoardPixels(window()), {cell}), Outside(loaded, {cell}));
      }
      pointer.Click(Qt::RightButton, CellCentre(cell));
      QCOMPARE(BoardPixels(window()), loaded);
    }
    Drag(1, 16);
    Drag(16, 1);
    QCOMPARE(BoardPixels(window()), loaded);
  }

  // Names that lead to no ordinary file are no events: nothing is read, nothing reported.
  void eventNamesThatAreNoFiles_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("folder") << QByteArray("sub");
    // Written with backslashes, as the name stands in the event file. The check on end_txt below
    // expects it kept in that form.
    QTest::newRow("/dev/zero") << QByteArray("\\dev\\zero");
    QTest::newRow("link to /dev/zero") << QByteArray("zero.txt");
    QTest::newRow("dangling link") << QByteArray("gone.txt");
    QTest::newRow("pipe") << QByteArray("pipe");
  }

  void eventNamesThatAreNoFiles() {
    QFETCH(QByteArray, name);
    TBoard board = SolvedBoard(3, 32);
    board.part_dir[5] = 4;  // one turn from solved
    QTemporaryDir other;
    const fs::path data_file = WriteSet(other, "events", PuzzleOf(board));
    const fs::path folder = data_file.parent_path();
    // All the odd entries are made for every row, and the row's name picks one. The target of
    // gone.txt is not created, so that link leads nowhere.
    MakeFolder(folder / "sub");
    fs::create_symlink("/dev/zero", folder / "zero.txt");
    fs::create_symlink(folder / "missing.txt", folder / "gone.txt");
    MakeFifo(folder / "pipe");
    const std::string event = name.toStdString();
    // The same name fills all four entries, so the start of the puzzle and its end both meet it.
    WriteEventFile({event, event, event, event}, WithExt(data_file, ".koi"));

    TModalCloser closer;
    window().LoadPuzzle(data_file);
    QVERIFY(reports.empty());
    QCOMPARE(EventNames.end_txt, event);
    QVERIFY(!end_wav_ready);
    // The load has tried the start of the puzzle; this click turns code 4 to 1 and solves it,
    // which brings on the end. The IsSolved() check proves that the end was reached, so that the
    // silence after it means something.
    TPointer(window()).Click(Qt::RightButton, CellCentre(5));
    QVERIFY(Board.IsSolved());
    QVERIFY(reports.empty());
    QVERIFY(closer.captions.empty());
  }

 private:
  TfrmKOVAM& window() { return game_->Window(); }

  // Press, move and release are sent one by one, since a part is carried between press and
  // release. Cells are numbered from 1.
  void Drag(int from, int to) {
    TPointer pointer(window());
    pointer.Press(Qt::LeftButton, CellCentre(from));
    pointer.Move(CellCentre(to));
    pointer.Release(Qt::LeftButton, CellCentre(to));
  }

  // A right press still turns a part of the puzzle in play and shows it turned.
  void ExpectStillPlays() {
    const std::int16_t code = Board.part_dir[6];
    TPointer(window()).Click(Qt::RightButton, CellCentre(6));
    // Codes run 1, 2, 3, 4 and back to 1: 4 % 4 + 1 = 1. This short form holds for the good
    // puzzle's codes, not for the odd ones tried above.
    QCOMPARE(Board.part_dir[6], static_cast<std::int16_t>(code % 4 + 1));
    QCOMPARE(BoardPixels(window()), Expected(puzzle_));
  }

  std::optional<TGame> game_;
  QTemporaryDir dir_;
  TMadePuzzle puzzle_;
};

QTEST_MAIN(BadInputTest)
#include "badinput_test.moc"

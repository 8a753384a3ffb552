// The real game started with a data file named on its command line: in raw CP932 bytes, and
// together with --continue, which the named puzzle goes before.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>

#include "tests/e2e/desktop.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace fs = std::filesystem;

namespace {

const QString kStartTitle = QStringLiteral("このパズルについて");
// パズル in CP932, as the shell's printf writes it.
constexpr char kCp932Stem[] = "\x83p\x83Y\x83\x8B";
// The same bytes as kCp932Stem, in octal: \203 is 0x83 and \213 is 0x8B. The two must agree, since
// one names the files and the other the argument.
const QString kPrintfStem = QStringLiteral("\\203p\\203Y\\203\\213");
constexpr int kSettleMs = 5000;

// Red follows x and green follows y in steps of 4, and XOR with one colour keeps different values
// different. No two of the 64 x 64 pixels are equal, so a part that is moved or turned shows.
QImage Picture(QRgb colour) {
  QImage picture(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, colour ^ qRgb(x * 4, y * 4, 0));
  }
  return picture;
}

void WriteText(const fs::path& path, const QByteArray& text) {
  fs::create_directories(path.parent_path());
  QFile file(QString::fromStdString(path.string()));
  if (file.open(QIODevice::WriteOnly)) file.write(text);
}

}  // namespace

// Qt Test runs init() and cleanup() around every test row, so each gets its own desktop, folder
// and game process. The optionals let these be built anew each time.
class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    desktop_.emplace();
    QVERIFY2(desktop_->Ready(), "Xvfb and openbox did not start");
    QVERIFY(work_.emplace().isValid());
    game_.emplace();
    // The game's config, state and data go under the work folder, so a run sees no record but its
    // own.
    game_->setProcessEnvironment(desktop_->GameEnvironment(work_->filePath("home")));
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
  }

  // The game ends before its desktop does.
  void cleanup() {
    // The game must be gone before its folder is removed, or it could still write there.
    StopGame();
    game_.reset();
    work_.reset();
    desktop_.reset();
  }

  void opensADataFileNamedInCp932Bytes() {
    const fs::path folder = work_->path().toStdString();
    WriteText(folder / "texts" / "hello.txt", "ようこそ");
    WritePuzzleSet(MakePuzzle(Picture(qRgb(10, 120, 200)), {4, 16, 5}), folder / "made",
                   {.start_txt = folder / "texts" / "hello.txt"});
    // The three files of a set share one stem, so all are renamed alike. On Linux a path is plain
    // bytes, and the CP932 name goes through unchanged.
    for (const char* extension : {".kod", ".koi", ".kog"}) {
      fs::rename(folder / (std::string("made") + extension),
                 folder / (std::string(kCp932Stem) + extension));
    }

    // The argument is a bare file name, so it is looked up in this folder.
    game_->setWorkingDirectory(work_->path());
    // QProcess would pass its arguments through text; the shell hands over the bytes.
    game_->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec \"$0\" \"$(printf '%1').kod\"").arg(kPrintfStem),
                  QStringLiteral(KOVA100_BINARY)});
    QVERIFY(game_->waitForStarted());
    QVERIFY2(!desktop_->WaitForWindow(kStartTitle).isEmpty(),
             "the puzzle's start text did not appear");
    // QTemporaryDir cannot remove names that are not UTF-8.
    StopGame();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  }

  // A record of another puzzle waits to be continued; the puzzle named opens instead, with its
  // start events, in either order of the arguments.
  void aNamedPuzzleGoesBeforeContinue_data() {
    QTest::addColumn<bool>("continue_first");
    QTest::newRow("--continue first") << true;
    QTest::newRow("--continue last") << false;
  }

  void aNamedPuzzleGoesBeforeContinue() {
    QFETCH(bool, continue_first);
    const fs::path folder = work_->path().toStdString();
    // This set has no start text, so the start window awaited below can come from the named puzzle
    // alone.
    WritePuzzleSet(MakePuzzle(Picture(qRgb(200, 40, 10)), {4, 16, 5}), folder / "recorded", {});
    WriteText(folder / "texts" / "named.txt", "なまえ");
    // Another picture and another seed, so this scrambled board cannot be taken for the recorded
    // one.
    const TMadePuzzle named = MakePuzzle(Picture(qRgb(10, 200, 40)), {4, 16, 6});
    WritePuzzleSet(named, folder / "named", {.start_txt = folder / "texts" / "named.txt"});

    game_->start(QStringLiteral(KOVA100_BINARY), {work_->filePath("recorded.kod")});
    QVERIFY(game_->waitForStarted());
    // StopGame() kills the process and leaves it no time to save on exit, so the record must be on
    // disk first.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work_->filePath("home/state/kova100/game.state")),
                             kSettleMs);
    StopGame();

    const QString continuing = QStringLiteral("--continue");
    const QString named_file = work_->filePath("named.kod");
    game_->start(QStringLiteral(KOVA100_BINARY), continue_first
                                                     ? QStringList{continuing, named_file}
                                                     : QStringList{named_file, continuing});
    QVERIFY(game_->waitForStarted());
    const QString start_text = desktop_->WaitForWindow(kStartTitle);
    QVERIFY2(!start_text.isEmpty(), "the named puzzle's start text did not appear");
    // The key goes to whichever window has the focus, so --sync waits until the start text is
    // active.
    desktop_->XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), start_text});
    desktop_->XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
    // Each try takes a new screenshot, since the board may be drawn some time after the text
    // closes. It must lie uncovered, as each pixel is compared.
    QTRY_VERIFY2_WITH_TIMEOUT(FindOnScreen(desktop_->Screenshot(), named.scrambled).has_value(),
                              "the named puzzle's board is not on the screen", kSettleMs);
  }

 private:
  // Does nothing when no game runs, so cleanup() may call it after a test already has. Waiting for
  // the end lets the same QProcess be started a second time.
  void StopGame() {
    if (!game_ || game_->state() == QProcess::NotRunning) return;
    game_->kill();
    game_->waitForFinished();
  }

  // Members are destroyed in reverse order, which matches cleanup(): game, folder, desktop.
  std::optional<TDesktop> desktop_;
  std::optional<QTemporaryDir> work_;
  std::optional<QProcess> game_;
};

}  // namespace kova::e2e

// The test program opens no window of its own and needs no display; the game gets the one from
// desktop_.
QTEST_GUILESS_MAIN(kova::e2e::CommandLineTest)
#include "commandline_test.moc"

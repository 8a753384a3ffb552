// The real game started with a data file named on its command line in raw CP932 bytes.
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
const QString kPrintfStem = QStringLiteral("\\203p\\203Y\\203\\213");

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void opensADataFileNamedInCp932Bytes() {
    TDesktop desktop;
    QVERIFY2(desktop.Ready(), "Xvfb and openbox did not start");
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    fs::create_directories(folder / "texts");
    {
      QFile text(QString::fromStdString((folder / "texts" / "hello.txt").string()));
      QVERIFY(text.open(QIODevice::WriteOnly));
      text.write("ようこそ");
    }
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    WritePuzzleSet(MakePuzzle(picture, {4, 16, 5}), folder / "made",
                   {.start_txt = folder / "texts" / "hello.txt"});
    for (const char* extension : {".kod", ".koi", ".kog"}) {
      fs::rename(folder / (std::string("made") + extension),
                 folder / (std::string(kCp932Stem) + extension));
    }

    QProcessEnvironment environment = desktop.Environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(work.path());
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    // QProcess would pass its arguments through text; the shell hands over the bytes.
    game.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"),
                QStringLiteral("exec \"$0\" \"$(printf '%1').kod\"").arg(kPrintfStem),
                QStringLiteral(KOVA100_BINARY)});
    QVERIFY(game.waitForStarted());
    const QString start_text = desktop.WaitForWindow(kStartTitle);
    game.kill();
    game.waitForFinished();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    QVERIFY2(!start_text.isEmpty(), "the puzzle's start text did not appear");
  }
};

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::CommandLineTest)
#include "commandline_test.moc"

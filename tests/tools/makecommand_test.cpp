// The kova100-make command run as a user would: what it writes, its errors and exit codes.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tools/bmpfile.h"
#include "tools/filebytes.h"
#include "tools/puzzlemaker.h"
#include "tools/setfiles.h"

namespace kova {
namespace {

constexpr int kExitFileError = 1;
constexpr int kExitBadArguments = 2;

struct TRun {
  int exit_code;
  QString out;
  QString err;
};

class MakeCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    picture_ = QImage(40, 24, QImage::Format_RGB32);
    for (int y = 0; y < picture_.height(); ++y) {
      for (int x = 0; x < picture_.width(); ++x) picture_.setPixel(x, y, qRgb(x * 6, y * 9, 40));
    }
    ASSERT_TRUE(picture_.save(Path("pic.png")));
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  TRun Make(const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(QStringLiteral(KOVA_MAKE_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished());
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  QTemporaryDir dir_;
  QImage picture_;
};

TEST_F(MakeCommandTest, WritesThePuzzleTheLibraryMakesForTheSameSeed) {
  const TRun run = Make({"--parts", "3", "--size", "16", "--seed", "77", "pic.png", "-o", "set/p"});
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("seed 77"));
  const TMadePuzzle expected = MakePuzzle(picture_, {3, 16, 77});
  EXPECT_EQ(ReadFileBytes(Path("set/p.kod").toStdString()), DataFileText(expected.board));
  const QByteArray bmp = BmpBytes(expected.scrambled);
  EXPECT_EQ(ReadFileBytes(Path("set/p.kog").toStdString()), bmp.toStdString());
  EXPECT_FALSE(QFile::exists(Path("set/p.koi")));
}

TEST_F(MakeCommandTest, DefaultsToFourPartsOfSixtyFourPixels) {
  ASSERT_EQ(Make({"pic.png", "-o", "p"}).exit_code, 0);
  EXPECT_TRUE(ReadFileBytes(Path("p.kod").toStdString()).starts_with("4\r\n64\r\n"));
}

TEST_F(MakeCommandTest, HelpNamesEveryOption) {
  const TRun run = Make({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  for (const char* option : {"--parts", "--size", "--seed", "--output", "--start-sound",
                             "--start-text", "--end-sound", "--end-text"}) {
    EXPECT_TRUE(run.out.contains(option)) << option;
  }
}

TEST_F(MakeCommandTest, ReportsEachErrorWithItsExitCode) {
  WriteFileBytes(Path("notes.txt").toStdString(), "not a picture");
  WriteFileBytes(Path("emoji.txt").toStdString(), "\xF0\x9F\x98\x80");
  WriteFileBytes(Path("file").toStdString(), "");
  const struct {
    QStringList arguments;
    int exit_code;
    const char* message;
  } cases[] = {
      {{"--parts", "2", "pic.png", "-o", "p"}, kExitBadArguments, "3 to 10"},
      {{"--parts", "11", "pic.png", "-o", "p"}, kExitBadArguments, "3 to 10"},
      {{"--size", "15", "pic.png", "-o", "p"}, kExitBadArguments, "16 to 100"},
      {{"--size", "101", "pic.png", "-o", "p"}, kExitBadArguments, "16 to 100"},
      {{"--parts", "four", "pic.png", "-o", "p"}, kExitBadArguments, "whole number"},
      {{"--size", "64px", "pic.png", "-o", "p"}, kExitBadArguments, "whole number"},
      {{"--seed", "-1", "pic.png", "-o", "p"}, kExitBadArguments, "whole number"},
      {{"--seed", "4294967296", "pic.png", "-o", "p"}, kExitBadArguments, "whole number"},
      {{"-o", "p"}, kExitBadArguments, "no picture"},
      {{"pic.png", "pic.png", "-o", "p"}, kExitBadArguments, "one picture"},
      {{"pic.png"}, kExitBadArguments, "-o"},
      {{"--colour", "pic.png", "-o", "p"}, kExitBadArguments, "colour"},
      {{"none.png", "-o", "p"}, kExitFileError, "no such picture"},
      {{"notes.txt", "-o", "p"}, kExitFileError, "cannot read the picture"},
      {{"pic.png", "--end-sound", "none.wav", "-o", "p"}, kExitFileError, "no such file"},
      {{"pic.png", "--start-text", "emoji.txt", "-o", "p"}, kExitFileError, "CP932"},
      {{"pic.png", "-o", "file/p"}, kExitFileError, "cannot make the folder"},
  };
  for (const auto& c : cases) {
    const std::string trace = c.arguments.join(' ').toStdString();
    const TRun run = Make(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << trace;
    EXPECT_TRUE(run.err.contains(c.message)) << trace << "\n" << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("p.kod"))) << trace;
  }
}

}  // namespace
}  // namespace kova

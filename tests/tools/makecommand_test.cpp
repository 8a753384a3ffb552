// The kova100-make command run as a user would: what it writes, its errors and exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "core/puzzlefiles.h"
#include "core/puzzleset.h"
#include "tests/platform/rawnames.h"
#include "tests/tools/makecommand.h"
#include "tools/bmpfile.h"
#include "tools/filebytes.h"
#include "tools/puzzlemaker.h"

namespace kova {
namespace {

// Runs the make command in a temporary folder, mostly through the fixture's Make, and checks exit
// codes, printed text and the files left on disk. The first test takes its expected bytes from the
// library, so command and library must agree for a given seed. Refused runs must leave an existing
// set alone, and --force runs must replace that set without touching unrelated files. The last two
// tests put raw CP932 bytes in file names and so make and remove their folders themselves.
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
  // Without --seed the board is not known beforehand, so only the two leading lines are compared:
  // parts per side, then pixels per part, each ended by CR LF.
  EXPECT_TRUE(ReadFileBytes(Path("p.kod").toStdString()).starts_with("4\r\n64\r\n"));
}

TEST_F(MakeCommandTest, HelpNamesEveryOption) {
  const TRun run = Make({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  // An option dropped from both the help and the manual page would still pass the comparison of
  // the two further down; this written-out list catches it.
  for (const char* option :
       {"--parts", "--size", "--seed", "--output", "--start-sound", "--start-text", "--end-sound",
        "--end-text", "--force", "--fix-names", "--dry-run"}) {
    EXPECT_TRUE(run.out.contains(option)) << option;
  }
}

TEST_F(MakeCommandTest, ReportsEachErrorWithItsExitCode) {
  WriteFileBytes(Path("notes.txt").toStdString(), "not a picture");
  WriteFileBytes(Path("emoji.txt").toStdString(), "\xF0\x9F\x98\x80");
  WriteFileBytes(Path("file").toStdString(), "");
  // 20 lines of 250 bytes ending in CR alone: 4096 bytes without a line feed by line 17.
  std::string cr_lines;
  // Each piece is 251 bytes with its CR, so 16 of them make 4016 bytes and the 17th runs to 4267,
  // past the limit of 4096.
  for (int i = 0; i < 20; ++i) cr_lines += std::string(250, 'x') + "\r";
  WriteFileBytes(Path("cr.txt").toStdString(), cr_lines);
  WriteFileBytes(Path("nul.txt").toStdString(), std::string("a\r\nb\0c", 6));
  // Opening a pipe for reading waits until something opens it for writing, and nothing here does,
  // so the command has to look at the file type before it opens the picture.
  ASSERT_EQ(::mkfifo(Path("pipe").toLocal8Bit().constData(), 0600), 0);
  // The numbers lie one step outside their ranges: 2 and 11 parts for 3 to 10, 15 and 101 pixels
  // for 16 to 100, and seeds of -1 and 4294967296, which is 2^32 and one more than 32 unsigned
  // bits hold.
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
      {{"pipe", "-o", "p"}, kExitFileError, "not a regular file: 'pipe'"},
      {{"/dev/zero", "-o", "p"}, kExitFileError, "not a regular file: '/dev/zero'"},
      {{"pic.png", "--end-sound", "none.wav", "-o", "p"}, kExitFileError, "no such file"},
      {{"pic.png", "--start-text", "emoji.txt", "-o", "p"}, kExitFileError, "CP932"},
      {{"pic.png", "--end-text", "cr.txt", "-o", "p"},
       kExitFileError,
       "line 17 of 'cr.txt' is the one where the text runs 4096 bytes without a line feed"},
      {{"pic.png", "--start-text", "nul.txt", "-o", "p"},
       kExitFileError,
       "line 2 of 'nul.txt' holds a NUL or Ctrl-Z byte"},
      {{"pic.png", "-o", "file/p"}, kExitFileError, "cannot make the folder"},
      {{"pic.png", "--start-sound", "notes.txt", "-o", "p"}, kExitFileError, "cannot be played"},
      {{"pic.png", "--dry-run", "-o", "p"}, kExitBadArguments, "--dry-run goes with --fix-names"},
      {{"--fix-names", ".", "pic.png"}, kExitBadArguments, "no picture"},
      {{"--fix-names", ".", "-o", "p"}, kExitBadArguments, "no -o"},
      {{"--fix-names", "none"}, kExitFileError, "cannot read the folder"},
      {{"--fix-names", "no\nsuch"}, kExitFileError, "cannot read the folder 'no\\x0Asuch'"},
  };
  for (const auto& c : cases) {
    const std::string trace = c.arguments.join(' ').toStdString();
    const TRun run = Make(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << trace;
    EXPECT_TRUE(run.err.contains(c.message)) << trace << "\n" << run.err.toStdString();
    // The folder is not cleaned between rows, so a row that wrote p.kod in spite of its error
    // would make the rows after it fail too; look at the first trace.
    EXPECT_FALSE(QFile::exists(Path("p.kod"))) << trace;
  }
}

TEST_F(MakeCommandTest, ASecondSetOfTheSameNameNeedsForce) {
  ASSERT_EQ(Make({"--seed", "1", "pic.png", "-o", "p"}).exit_code, 0);
  const std::string first = ReadFileBytes(Path("p.kod").toStdString());
  const TRun refused = Make({"--seed", "2", "pic.png", "-o", "p"});
  EXPECT_EQ(refused.exit_code, kExitFileError);
  EXPECT_TRUE(refused.err.contains("already there") && refused.err.contains("--force"))
      << refused.err.toStdString();
  EXPECT_EQ(ReadFileBytes(Path("p.kod").toStdString()), first);
  EXPECT_EQ(Make({"--seed", "2", "pic.png", "-o", "p", "--force"}).exit_code, 0);
  EXPECT_NE(ReadFileBytes(Path("p.kod").toStdString()), first);
}

// Every option of --help has its paragraph in the manual page, and the page lists no other.
TEST_F(MakeCommandTest, HelpAndTheManualPageNameTheSameOptions) {
  const TRun run = Make({"--help"});
  ASSERT_EQ(run.exit_code, 0);
  // The name must follow the start of the text, white space, an opening bracket or a comma, so the
  // hyphen inside a word such as file-size is not taken for an option. From "-o, --output" the
  // captures are -o and --output.
  const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[(,])(--?[a-z][a-z-]*)"));
  const auto options = [&](const QString& text) {
    std::set<std::string> found;
    for (const QRegularExpressionMatch& match : option.globalMatch(text)) {
      found.insert(match.captured(1).toStdString());
    }
    return found;
  };
  std::set<std::string> help;
  // The two leading spaces are themselves a separator, so section 0 is empty and section 1 holds
  // the names: "  -o, --output <x>  Text" gives "-o, --output <x>". Options mentioned in a
  // description are thereby left out.
  for (const QString& line : run.out.split('\n')) {
    // An option's line starts with its names, then its description after a wide gap.
    if (line.startsWith(QStringLiteral("  -")))
      help.merge(options(line.section(QStringLiteral("  "), 1, 1)));
  }
  // Guards the comparison below: if the layout of the help changed and no names were found, two
  // empty sets could compare equal.
  ASSERT_TRUE(help.contains("--fix-names"));
  QString manual = QString::fromStdString(ReadFileBytes(KOVA_MAKE_MANUAL_PAGE));
  // The page writes a hyphen as \- and switches fonts with codes such as \fB. Both go before the
  // search, since the B of \fB\-o would stand right before the dash and keep the pattern from
  // matching.
  manual.replace(QStringLiteral("\\-"), QStringLiteral("-"));
  manual.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
  // Each option of the page is the tag of a paragraph: the line after ".TP".
  std::set<std::string> listed;
  const QStringList lines = manual.section(QStringLiteral(".SH OPTIONS"), 1)
                                .section(QStringLiteral(".SH "), 0, 0)
                                .split('\n');
  // Stopping one line early keeps lines[i + 1] in range when .TP is the last line of the section.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == QStringLiteral(".TP")) listed.merge(options(lines[i + 1]));
  }
  EXPECT_EQ(listed, help);
  // The synopsis names nothing else either.
  const QString synopsis =
      manual.section(QStringLiteral(".SH SYNOPSIS"), 1).section(QStringLiteral(".SH "), 0, 0);
  for (const std::string& name : options(synopsis)) EXPECT_TRUE(help.contains(name)) << name;
}

// A stale ÉTÉ.KOI is the event file the game would take for été.kod: the maker refuses the set
// beside it, and with --force removes it.
TEST_F(MakeCommandTest, ASetInAnotherCaseOfAccentedLettersNeedsForce) {
  WriteFileBytes(Path("ÉTÉ.KOI").toStdString(), "stale.wav\r\n*\r\n*\r\n*\r\n");
  const TRun refused = Make({"-n", "4", "-s", "32", "-o", "été", "pic.png"});
  EXPECT_EQ(refused.exit_code, kExitFileError);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("ÉTÉ.KOI")) && refused.err.contains("--force"))
      << refused.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("été.kod")));
  EXPECT_FALSE(QFile::exists(Path("été.kog")));

  const TRun forced = Make({"-n", "4", "-s", "32", "-o", "été", "pic.png", "--force"});
  EXPECT_EQ(forced.exit_code, 0) << forced.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("ÉTÉ.KOI")));
  const TSetFiles game = SetFilesOf(Path("été.kod").toStdString());
  EXPECT_FALSE(std::filesystem::exists(game.event_file)) << game.event_file;
  EXPECT_TRUE(std::filesystem::is_regular_file(game.picture_file));
}

// Remaking a set that had texts and sounds takes away the copies made for it, and nothing else.
TEST_F(MakeCommandTest, ForceRemovesTheCopiesMadeForTheSetItReplaces) {
  WriteFileBytes(Path("end.txt").toStdString(), "end");
  // This name starts with the set's name and a dash, just as the made copy e-end.txt does, so a
  // removal that went by the prefix alone would delete it.
  WriteFileBytes(Path("e-notes.txt").toStdString(), "the player's");
  ASSERT_EQ(Make({"pic.png", "-o", "e", "--end-text", "end.txt"}).exit_code, 0);
  ASSERT_TRUE(QFile::exists(Path("e-end.txt")));
  const TRun again = Make({"pic.png", "-o", "e", "--force"});
  EXPECT_EQ(again.exit_code, 0) << again.err.toStdString();
  // The count and the five names together leave no room for e-end.txt or an event file from the
  // first run.
  EXPECT_EQ(FolderContents(dir_.path().toStdString()).size(), 5U);
  for (const char* name : {"e.kod", "e.kog", "pic.png", "end.txt", "e-notes.txt"}) {
    EXPECT_TRUE(QFile::exists(Path(name))) << name;
  }
}

// The folder is named in CP932 bytes too, which only a shell can hand over unchanged.
TEST_F(MakeCommandTest, FixNamesRenamesCp932NamesAndADryRunOnlyTells) {
  const std::string folder = dir_.path().toStdString() + "/\x83p";  // パ
  // The script gets the binary as $0, and printf turns octal 203 into the raw byte 0x83. The
  // options are pasted into the script text, so the shell splits them. With exec the command takes
  // the shell's place, and the exit code is its own.
  const auto fix = [&](const QString& options) {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" --fix-names \"$(printf '\\203p')\" ") + options,
                   QStringLiteral(KOVA_MAKE_BINARY)});
    EXPECT_TRUE(process.waitForFinished());
    return TRun{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
  };
  ASSERT_TRUE(test::MakeRawFolder(folder));
  ASSERT_TRUE(test::MakeRawFile(folder + "/\x8A\xAE\x90\xAC.TXT", "text"));

  const TRun dry = fix(QStringLiteral("--dry-run"));
  EXPECT_EQ(dry.exit_code, 0) << dry.err.toStdString();
  EXPECT_EQ(dry.out, QStringLiteral("would rename '\\x8A\\xAE\\x90\\xAC.TXT' to '完成.TXT'\n"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/\x8A\xAE\x90\xAC.TXT"));

  const TRun done = fix({});
  EXPECT_EQ(done.exit_code, 0) << done.err.toStdString();
  EXPECT_EQ(done.out, QStringLiteral("renamed '\\x8A\\xAE\\x90\\xAC.TXT' to '完成.TXT'\n"));
  EXPECT_EQ(ReadFileBytes(folder + "/完成.TXT"), "text");

  const TRun again = fix({});
  EXPECT_EQ(again.exit_code, 0);
  EXPECT_TRUE(again.out.startsWith(QStringLiteral("no CP932 names in '\\x83p'")))
      << again.out.toStdString();

  // A name that is taken is left, and the command says so by its exit code.
  ASSERT_TRUE(test::MakeRawFile(folder + "/\x8A\xAE\x90\xAC.TXT", "second"));
  // The old name is back while its UTF-8 name is in use from the earlier run, so this run must
  // refuse it and keep the bytes "text".
  const TRun taken = fix({});
  EXPECT_EQ(taken.exit_code, kExitFileError);
  EXPECT_TRUE(taken.out.contains(QStringLiteral("'完成.TXT' already exists")))
      << taken.out.toStdString();
  EXPECT_EQ(ReadFileBytes(folder + "/完成.TXT"), "text");
  std::filesystem::remove_all(folder);
}

// A name with a line feed or a terminal's escape in it is shown escaped, on the one line of its
// entry.
TEST_F(MakeCommandTest, FixNamesShowsEachEntryOnOneLine) {
  const std::string folder = dir_.path().toStdString() + "/old";
  ASSERT_TRUE(test::MakeRawFolder(folder));
  ASSERT_TRUE(
      test::MakeRawFile(folder + "/\x83p\n\x1B[2J.txt", "a"));  // パ, a line feed, an escape
  // 0xFF begins no character in either UTF-8 or CP932, so this entry is left, and one left entry
  // is enough for the error exit code even in a dry run.
  ASSERT_TRUE(test::MakeRawFile(folder + "/\xFF\r.txt", "b"));
  const TRun run = Make({"--fix-names", "old", "--dry-run"});
  EXPECT_EQ(run.exit_code, kExitFileError) << run.err.toStdString();
  EXPECT_EQ(run.out,
            QStringLiteral("would rename '\\x83p\\x0A\\x1B[2J.txt' to 'パ\\x0A\\x1B[2J.txt'\n"
                           "left '\\xFF\\x0D.txt': its name is neither UTF-8 nor CP932\n"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kova

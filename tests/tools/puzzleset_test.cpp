// Writing a whole puzzle set: its three files, the event files brought beside them, refusals.
#include "tools/puzzleset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "core/puzzlefiles.h"
#include "tools/filebytes.h"
#include "tools/makeerrors.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// "あ": three bytes in UTF-8, two in CP932.
constexpr std::string_view kHiraganaA = "\xE3\x81\x82";
constexpr std::string_view kHiraganaACp932 = "\x82\xA0";

std::string Repeat(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class PuzzleSetTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  fs::path Path(const std::string& name) const {
    return fs::path(dir_.path().toStdString()) / name;
  }

  fs::path Put(const std::string& name, std::string_view bytes) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    WriteFileBytes(path, bytes);
    return path;
  }

  static TMadePuzzle Puzzle() {
    QImage picture(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) picture.setPixel(x, y, qRgb(x * 8, y * 8, 99));
    }
    return MakePuzzle(picture, {3, 16, 9});
  }

  QTemporaryDir dir_;
};

TEST_F(PuzzleSetTest, WritesTheThreeFilesAndBringsTheEventsIntoANewFolder) {
  // "表紙.txt", UTF-8 with a byte-order mark, mixed line ends, a second line of exactly 255
  // bytes once converted.
  const std::string long_line = "a" + Repeat(kHiraganaA, 127);
  const fs::path text = Put("src/\xE8\xA1\xA8\xE7\xB4\x99.txt",
                            std::string(kBom) + "\xE5\xAE\x8C\xE6\x88\x90\r\n" + long_line + "\n");
  const std::string sound_bytes("RIFF\0\x01\xFF", 7);
  const fs::path sound = Put("src/end.wav", sound_bytes);
  const TMadePuzzle puzzle = Puzzle();
  const fs::path base = Path("new/folder/cat");

  WritePuzzleSet(puzzle, base, {.start_txt = text, .end_wav = sound});

  EXPECT_EQ(ReadFileBytes(Path("new/folder/cat.koi")),
            "*\r\n\x95\x5C\x8E\x86.txt\r\nend.wav\r\n*\r\n");
  EXPECT_EQ(ReadFileBytes(Path("new/folder/\xE8\xA1\xA8\xE7\xB4\x99.txt")),
            "\x8A\xAE\x90\xAC\r\na" + Repeat(kHiraganaACp932, 127) + "\n");
  EXPECT_EQ(ReadFileBytes(Path("new/folder/end.wav")), sound_bytes);

  TBoard board;
  ReadDataFile(Path("new/folder/cat.kod"), board);
  EXPECT_EQ(board.parts_total, 9);
  EXPECT_EQ(board.part_no, puzzle.board.part_no);
  EXPECT_EQ(board.part_dir, puzzle.board.part_dir);
  const QImage picture(QString::fromStdString(Path("new/folder/cat.kog").string()), "BMP");
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), puzzle.scrambled);
}

TEST_F(PuzzleSetTest, ASoundAlreadyInTheFolderMayServeBothEvents) {
  const std::string sound_bytes = "RIFF-ding";
  const fs::path sound = Put("out/ding.wav", sound_bytes);
  WritePuzzleSet(Puzzle(), Path("out/cat"), {.start_wav = sound, .end_wav = sound});
  EXPECT_EQ(ReadFileBytes(Path("out/cat.koi")), "ding.wav\r\n*\r\nding.wav\r\n*\r\n");
  EXPECT_EQ(ReadFileBytes(sound), sound_bytes);
}

TEST_F(PuzzleSetTest, WithoutEventsNoEventFileRemains) {
  Put("cat.koi", "old.wav\r\n");
  WritePuzzleSet(Puzzle(), Path("cat"));
  EXPECT_TRUE(fs::exists(Path("cat.kod")));
  EXPECT_TRUE(fs::exists(Path("cat.kog")));
  EXPECT_FALSE(fs::exists(Path("cat.koi")));
}

TEST_F(PuzzleSetTest, RefusedEventsLeaveNothingWritten) {
  const fs::path good_text = Put("memo.txt", "hello\r\n");
  const fs::path folder = Path("folder.wav");
  fs::create_directories(folder);
  struct Case {
    const char* what;
    TEventSources events;
  };
  const Case cases[] = {
      {"missing sound", {.start_wav = Path("none.wav")}},
      {"missing text", {.end_txt = Path("none.txt")}},
      {"a folder as sound", {.end_wav = folder}},
      {"emoji", {.start_txt = Put("emoji.txt", "\xF0\x9F\x98\x80")}},
      {"not UTF-8", {.end_txt = Put("latin1.txt", "caf\xE9")}},
      {"line of 256 bytes", {.end_txt = Put("long.txt", Repeat(kHiraganaA, 128))}},
      {"name read as no event", {.end_wav = Put("*x.wav", "RIFF")}},
      {"name with a backslash", {.end_wav = Put("a\\b.wav", "RIFF")}},
      {"two files of one name",
       {.start_wav = Put("one/a.wav", "RIFF1"), .end_wav = Put("two/a.wav", "RIFF2")}},
      {"text in the set's folder", {.start_txt = Put("out/memo.txt", "hello")}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(WritePuzzleSet(Puzzle(), Path("out/cat"), c.events), EMakeFileError) << c.what;
    EXPECT_FALSE(fs::exists(Path("out/cat.kod"))) << c.what;
  }
  EXPECT_NO_THROW(WritePuzzleSet(Puzzle(), Path("out/cat"), {.end_txt = good_text}));
}

TEST(SetFilePath, AddsTheExtensionOrReplacesOneOfTheSets) {
  const struct {
    const char* base;
    const char* extension;
    const char* path;
  } cases[] = {
      {"dir/cat", ".kod", "dir/cat.kod"},       {"dir/cat.kod", ".kog", "dir/cat.kog"},
      {"cat.KOI", ".kod", "cat.kod"},           {"my.puzzle", ".koi", "my.puzzle.koi"},
      {"dir.v2/cat", ".kog", "dir.v2/cat.kog"},
  };
  for (const auto& c : cases) EXPECT_EQ(SetFilePath(c.base, c.extension), fs::path(c.path));
}

}  // namespace
}  // namespace kova

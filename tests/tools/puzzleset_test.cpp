// Writing a whole puzzle set: its three files, the event files brought beside them, refusals.
#include "tools/puzzleset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "core/puzzlefiles.h"
#include "tests/platform/rawnames.h"
#include "tests/platform/wavfixture.h"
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

// Each test works in its own temporary folder, removed with the fixture. Put and Wav create
// missing parent folders and return the path, so a source can be made right inside the list of
// events.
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

  // A sound the game can play; its bytes differ by its length.
  fs::path Wav(const std::string& name, sf_count_t frames = 100) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    test::WriteSineFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.frames = frames});
    return path;
  }

  // The seed is fixed, so each call gives the same puzzle, and the colour gradient makes misplaced
  // pixels visible when the written picture is read back.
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
  // The second line is 1 + 127 × 3 = 382 bytes in UTF-8 but 1 + 127 × 2 = 255 in CP932. It is
  // accepted, so the length limit counts converted bytes.
  const fs::path text = Put("src/\xE8\xA1\xA8\xE7\xB4\x99.txt",
                            std::string(kBom) + "\xE5\xAE\x8C\xE6\x88\x90\r\n" + long_line + "\n");
  const fs::path sound = Wav("src/end.wav");
  const std::string sound_bytes = ReadFileBytes(sound);
  const TMadePuzzle puzzle = Puzzle();
  // Neither folder exists yet; the writer has to create both.
  const fs::path base = Path("new/folder/cat");

  WritePuzzleSet(puzzle, base, {.start_txt = text, .end_wav = sound});

  // The four lines stand for start sound, start text, end sound and end text, in that order, with
  // * where there is no event. Copies are named after the set and the event, not after their
  // sources.
  EXPECT_EQ(ReadFileBytes(Path("new/folder/cat.koi")),
            "*\r\ncat-start.txt\r\ncat-end.wav\r\n*\r\n");
  // The byte-order mark is dropped and the characters are converted, but each line keeps the end
  // it had: CR LF after the first, a bare LF after the second.
  EXPECT_EQ(ReadFileBytes(Path("new/folder/cat-start.txt")),
            "\x8A\xAE\x90\xAC\r\na" + Repeat(kHiraganaACp932, 127) + "\n");
  EXPECT_EQ(ReadFileBytes(Path("new/folder/cat-end.wav")), sound_bytes);

  // The data file is read back through the reader in core, which checks that both sides agree on
  // the format and not just that a file exists.
  TBoard board;
  ReadDataFile(Path("new/folder/cat.kod"), board);
  EXPECT_EQ(board.parts_total, 9);
  EXPECT_EQ(board.part_no, puzzle.board.part_no);
  EXPECT_EQ(board.part_dir, puzzle.board.part_dir);
  // QImage compares pixel formats as well as pixels, so the loaded picture is brought to RGB32
  // before the comparison.
  const QImage picture(QString::fromStdString(Path("new/folder/cat.kog").string()), "BMP");
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), puzzle.scrambled);
}

TEST_F(PuzzleSetTest, ASoundAlreadyInTheFolderMayServeBothEvents) {
  const fs::path sound = Wav("out/ding.wav");
  const std::string sound_bytes = ReadFileBytes(sound);
  // The sound already lies in the set's folder, so it is not copied: both event lines carry its
  // own name, and no cat-start.wav or cat-end.wav is named.
  WritePuzzleSet(Puzzle(), Path("out/cat"), {.start_wav = sound, .end_wav = sound});
  EXPECT_EQ(ReadFileBytes(Path("out/cat.koi")), "ding.wav\r\n*\r\nding.wav\r\n*\r\n");
  EXPECT_EQ(ReadFileBytes(sound), sound_bytes);
}

TEST_F(PuzzleSetTest, WithoutEventsNoEventFileRemains) {
  Put("cat.koi", "old.wav\r\n");
  // The old .koi has to go even though no new one replaces it, or its events would attach
  // themselves to the new puzzle.
  WritePuzzleSet(Puzzle(), Path("cat"), {}, TExistingSet::Replace);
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
  // The sources are created while this array is built, so they all exist before the first write.
  // The cut sound keeps 20 bytes, which end before the format data of a WAV header. 128 characters
  // of two CP932 bytes make 256, one over the limit. Sources without an extension, snd/hello and
  // txt/hello, would both be copied to cat-start.
  const Case cases[] = {
      {"missing sound", {.start_wav = Path("none.wav")}},
      {"text as sound", {.start_wav = Put("notes.txt", "not a sound")}},
      {"cut-off sound", {.end_wav = Put("cut.wav", ReadFileBytes(Wav("whole.wav")).substr(0, 20))}},
      {"missing text", {.end_txt = Path("none.txt")}},
      {"a folder as sound", {.end_wav = folder}},
      {"emoji", {.start_txt = Put("emoji.txt", "\xF0\x9F\x98\x80")}},
      {"not UTF-8", {.end_txt = Put("latin1.txt", "caf\xE9")}},
      {"line of 256 bytes", {.end_txt = Put("long.txt", Repeat(kHiraganaA, 128))}},
      // Sounds in the set's folder keep their names, so these names would stand in the .koi.
      {"name read as no event", {.end_wav = Wav("out/*x.wav")}},
      {"name with a backslash", {.end_wav = Wav("out/a\\b.wav")}},
      {"sound and text of one copy name",
       {.start_wav = Wav("snd/hello"), .start_txt = Put("txt/hello", "hello")}},
      {"text under its copy's name", {.start_txt = Put("out/cat-start.txt", "hello")}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(WritePuzzleSet(Puzzle(), Path("out/cat"), c.events), EMakeFileError) << c.what;
    // The cases share one base name. A .kod left by one of them would make the next fail merely
    // because a set exists, and hide whether its own events were refused.
    EXPECT_FALSE(fs::exists(Path("out/cat.kod"))) << c.what;
  }
  // The same base is accepted once the event is good, so the refusals did not come from the puzzle
  // or the folder.
  EXPECT_NO_THROW(WritePuzzleSet(Puzzle(), Path("out/cat"), {.end_txt = good_text}));
}

TEST_F(PuzzleSetTest, ASecondSetInTheSameFolderLeavesTheFirstWhole) {
  const fs::path first_text = Put("a/start.txt", "first");
  const fs::path second_text = Put("b/start.txt", "second");
  // The sources of the two sets share their file names, so copies that kept those names would
  // collide. The lengths of 100 and 200 frames make the sounds' bytes differ.
  const fs::path first_sound = Wav("a/end.wav", 100);
  const fs::path second_sound = Wav("b/end.wav", 200);
  WritePuzzleSet(Puzzle(), Path("out/one"), {.start_txt = first_text, .end_wav = first_sound});
  WritePuzzleSet(Puzzle(), Path("out/two"), {.start_txt = second_text, .end_wav = second_sound});

  // The copies are looked up through the names in each .koi, so the test follows the path a
  // player's set takes and does not depend on how copies are named.
  TEventNames names;
  ReadEventFile(Path("out/one.koi"), names);
  EXPECT_EQ(ReadFileBytes(Path("out") / names.start_txt), "first");
  EXPECT_EQ(ReadFileBytes(Path("out") / names.end_wav), ReadFileBytes(first_sound));
  ReadEventFile(Path("out/two.koi"), names);
  EXPECT_EQ(ReadFileBytes(Path("out") / names.start_txt), "second");
  EXPECT_EQ(ReadFileBytes(Path("out") / names.end_wav), ReadFileBytes(second_sound));
}

TEST_F(PuzzleSetTest, AnExistingSetIsReplacedOnlyWhenAsked) {
  const fs::path text = Put("src/memo.txt", "new");
  // What stands in the way: the set in any case of its names, or a file a copy would overwrite.
  for (const std::string in_the_way : {"cat.kod", "CAT.KOG", "Cat.Koi", "cat-end.txt"}) {
    // The previous round leaves a complete set here, which would itself block the first write of
    // this round.
    fs::remove_all(Path("out"));
    Put("out/" + in_the_way, "old");
    try {
      WritePuzzleSet(Puzzle(), Path("out/cat"), {.end_txt = text});
      ADD_FAILURE() << in_the_way << " was replaced";
    } catch (const EMakeFileError& error) {
      // The refusal has to mention the option that allows replacing, since the message is what
      // tells the user how to go on.
      EXPECT_TRUE(std::string(error.what()).find("--force") != std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadFileBytes(Path("out/" + in_the_way)), "old") << in_the_way;
    // A refused write must not leave a new .kod; one may exist only in the round where the test
    // put it there itself.
    EXPECT_EQ(fs::exists(Path("out/cat.kod")), in_the_way == "cat.kod") << in_the_way;

    WritePuzzleSet(Puzzle(), Path("out/cat"), {.end_txt = text}, TExistingSet::Replace);
    // The game would find the old files under other cases beside the new ones.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Path("out")))
      left.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted first. The order is by bytes, where
    // '-' comes before '.', which puts cat-end.txt ahead of cat.kod.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"cat-end.txt", "cat.kod", "cat.kog", "cat.koi"}))
        << in_the_way;
    EXPECT_EQ(ReadFileBytes(Path("out/cat-end.txt")), "new") << in_the_way;
  }
}

TEST_F(PuzzleSetTest, ASoundTheGameCannotDecodeIsRefusedWithItsReason) {
  const fs::path notes = Put("notes.txt", "not a sound");
  try {
    WritePuzzleSet(Puzzle(), Path("out/cat"), {.start_wav = notes});
    ADD_FAILURE() << "a text was taken as a sound";
  } catch (const EMakeFileError& error) {
    const std::string message = error.what();
    EXPECT_TRUE(message.find("notes.txt' cannot be played by the game: ") != std::string::npos)
        << message;
    // The decoder's reason follows the last colon; a message ending there would mean that the
    // reason came back empty.
    EXPECT_FALSE(message.ends_with(": ")) << message;
  }
  // Every WAV flavour the game plays is taken.
  for (const int format : {SF_FORMAT_PCM_U8, SF_FORMAT_IMA_ADPCM, SF_FORMAT_ULAW}) {
    // The same sound file is rewritten for each format, and the set from the round before is still
    // there, so the write below needs Replace.
    const fs::path sound = Path("flavour.wav");
    test::WriteSineFile(sound, SF_FORMAT_WAV | format, {});
    EXPECT_NO_THROW(
        WritePuzzleSet(Puzzle(), Path("out/cat"), {.end_wav = sound}, TExistingSet::Replace))
        << format;
  }
}

// A file left in the folder under some name: the game takes it for the set's exactly when the
// maker refuses to write the set beside it, and removes it when told to replace.
TEST_F(PuzzleSetTest, TheGameAndTheMakerTakeTheSameFilesForASet) {
  // Letter case is ignored in the extension and in decoded letters, accented and full-width ones
  // included. In a CP932 name the trail bytes 0x50 and 0x70 look like 'P' and 'p' but belong to
  // different characters, so they must not be folded together. A name in CP932 bytes and the same
  // name in UTF-8 count as different.
  const struct {
    const char* what;
    std::string left;  // raw bytes
    std::string base;  // raw bytes
    bool taken;
  } cases[] = {
      {"ASCII", "ete.koi", "ete", true},
      {"upper case", "ETE.KOI", "ete", true},
      {"non-ASCII in another case", "ÉTÉ.KOI", "été", true},
      {"full-width in another case", "ＡＢ.KOG", "ａｂ", true},
      {"another letter", "ete.koi", "été", false},
      {"another set", "ete2.koi", "ete", false},
      {"CP932, its extension in upper case", "\x83p.KOI", "\x83p", true},
      {"CP932, a trail byte in another case", "\x83P.koi", "\x83p", false},
      {"CP932 bytes of a UTF-8 name", "\x83p.koi", "パ", false},
  };
  const fs::path folder = Path("set");
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(test::MakeRawFile((folder / c.left).string(), "old")) << c.what;

    // The game's lookup runs before any write, so it sees just the leftover file. Leftovers are
    // .koi or .kog files, hence the two members compared; the .kod asked for does not exist yet.
    const TSetFiles game = SetFilesOf(folder / (c.base + kDataFileExt));
    EXPECT_EQ(game.event_file == folder / c.left || game.picture_file == folder / c.left, c.taken)
        << c.what;
    bool refused = false;
    try {
      WritePuzzleSet(Puzzle(), folder / c.base);
    } catch (const EMakeFileError&) {
      refused = true;
    }
    EXPECT_EQ(refused, c.taken) << c.what;
    // By now a set may exist either way: the leftover blocked the first write, or that write
    // succeeded. Replace covers both, and the next check shows that a foreign file survives it.
    WritePuzzleSet(Puzzle(), folder / c.base, {}, TExistingSet::Replace);
    EXPECT_EQ(fs::exists(folder / c.left), !c.taken) << c.what;
  }
  fs::remove_all(folder);  // Qt cannot name the raw names
}

// The set made with texts and sounds leaves the copies the maker made for it; nothing else.
TEST_F(PuzzleSetTest, ReplacingASetRemovesTheCopiesMadeForItOnly) {
  const fs::path folder = Path("out");
  const fs::path sound = Wav("out/ding.wav");
  // This writes the copies e-start.txt, e-end.wav and e-end.txt, while ding.wav is used where it
  // lies. The names in e.koi are what later marks the copies as belonging to the set.
  WritePuzzleSet(Puzzle(), folder / "e",
                 {.start_wav = sound,
                  .start_txt = Put("src/hello.txt", "hello"),
                  .end_wav = Wav("src/fin.wav"),
                  .end_txt = Put("src/bye.txt", "bye")});
  // Files of the same pattern that the old event file does not name, or another set's.
  Put("out/e-start.wav", "not named by e.koi");
  Put("out/f-end.txt", "another set's");
  Put("out/e-notes.txt", "the player's");
  // And a copy named by an old event file in another case.
  Put("out/E.KOI", "*\r\nE-END.TXT\r\n*\r\n*\r\n");
  Put("out/E-END.TXT", "old");

  // The new set has an end text only, so e-start.txt and e-end.wav must go without being
  // overwritten. E-END.TXT goes too, because E.KOI names it and counts as this set's event file.
  WritePuzzleSet(Puzzle(), folder / "e", {.end_txt = Put("src/new.txt", "new")},
                 TExistingSet::Replace);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // A file is removed only if an old event file names it and its name has the pattern of a copy.
  // So ding.wav stays although e.koi named it, and e-start.wav stays although its name fits, as no
  // event file names it.
  EXPECT_EQ(left, (std::vector<std::string>{"ding.wav", "e-end.txt", "e-notes.txt", "e-start.wav",
                                            "e.kod", "e.kog", "e.koi", "f-end.txt"}));
  EXPECT_EQ(ReadFileBytes(folder / "e-end.txt"), "new");
}

// An extension is replaced if it is one of the set's own, in any case, as cat.KOI becomes cat.kod.
// Any other dot belongs to the name, so my.puzzle becomes my.puzzle.koi, and a dot in a folder
// name is left alone.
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

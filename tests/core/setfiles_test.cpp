// The data and event files: their exact lines, and what the game's readers make of them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/puzzlefiles.h"
#include "tempfolder.h"

namespace kova {
namespace {

// Checks the writers of both files against exact bytes, then passes their output to the game's
// readers and compares the result with what was written. The sample board has parts 1 and 9
// exchanged and mixed turns, so a number stored in the wrong cell or field shows up.
TBoard ThreeByThree() {
  TBoard board;
  board.parts_num = 3;
  board.parts_step = 32;
  board.parts_total = 9;
  const int16_t parts[] = {9, 2, 3, 4, 5, 6, 7, 8, 1};
  const int16_t turns[] = {1, 2, 3, 4, 1, 2, 3, 4, 2};
  for (int k = 1; k <= 9; ++k) {
    board.part_no[k] = parts[k - 1];
    board.part_dir[k] = turns[k - 1];
  }
  return board;
}

TEST(DataFileText, OneNumberALineEachEndingInCrLf) {
  // Part and turn alternate cell by cell after the two sizes. parts_total has no line of its own.
  EXPECT_EQ(DataFileText(ThreeByThree()),
            "3\r\n32\r\n"
            "9\r\n1\r\n2\r\n2\r\n3\r\n3\r\n4\r\n4\r\n5\r\n1\r\n"
            "6\r\n2\r\n7\r\n3\r\n8\r\n4\r\n1\r\n2\r\n");
}

TEST(DataFileText, TheGamesReaderGetsTheBoardBack) {
  const testing::TempFolder dir;
  const std::filesystem::path path = dir.Path() / "p.kod";
  const TBoard written = ThreeByThree();
  WriteDataFile(written, path);
  TBoard read;
  ReadDataFile(path, read);
  EXPECT_EQ(read.parts_num, 3);
  EXPECT_EQ(read.parts_step, 32);
  // Worked out by the reader as 3 x 3, as the file doesn't hold it.
  EXPECT_EQ(read.parts_total, 9);
  // Compares the whole arrays, so entries past cell 9 must be untouched by the reader as well.
  EXPECT_EQ(read.part_no, written.part_no);
  EXPECT_EQ(read.part_dir, written.part_dir);
}

TEST(DataFileText, ABoardBeyondTheEntriesIsRefused) {
  TBoard board;
  // 11 a side needs 121 entries, more than a board holds, so the writer must throw before it
  // indexes them.
  board.parts_num = 11;
  board.parts_total = 121;
  EXPECT_THROW(DataFileText(board), std::invalid_argument);
}

TEST(EventFileText, AbsentEventsAreAsterisksAndNamesStayByteForByte) {
  // "表.txt" in CP932: its second byte is the code of "\".
  const TEventNames names{"", "\x95\x5C.txt", " a.wav", ""};
  // An empty name has to become "*", while the blank before "a.wav" must not be trimmed, nor 0x5C
  // taken for a separator.
  const std::string text = EventFileText(names);
  EXPECT_EQ(text, "*\r\n\x95\x5C.txt\r\n a.wav\r\n*\r\n");

  const testing::TempFolder dir;
  const std::filesystem::path path = dir.Path() / "p.koi";
  WriteEventFile(names, path);
  // Starts with "x" everywhere, so the empty names below can only come from the asterisks read.
  TEventNames read{"x", "x", "x", "x"};
  ReadEventFile(path, read);
  EXPECT_EQ(read.start_wav, "");
  EXPECT_EQ(read.start_txt, names.start_txt);
  EXPECT_EQ(read.end_wav, names.end_wav);
  EXPECT_EQ(read.end_txt, "");
}

}  // namespace
}  // namespace kova

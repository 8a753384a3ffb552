// The data and event files: their exact lines, and what the game's readers make of them.
#include "tools/setfiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "core/puzzlefiles.h"

namespace kova {
namespace {

// Checks the text of both set files byte for byte, then writes each to a temporary folder and
// reads it back with the game's reader, so writer and reader are held to one format. Two of the
// data file tests share this 3 by 3 board. Its slots count from 1: parts 1 and 9 have changed
// places, so part_no[1] is 9 and part_no[9] is 1.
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

TEST(DataFile, OneNumberALineEachEndingInCrLf) {
  // After the 3 and the 32, each slot gives its part and then its turn: slot 1 is 9 and 1.
  EXPECT_EQ(DataFileText(ThreeByThree()),
            "3\r\n32\r\n"
            "9\r\n1\r\n2\r\n2\r\n3\r\n3\r\n4\r\n4\r\n5\r\n1\r\n"
            "6\r\n2\r\n7\r\n3\r\n8\r\n4\r\n1\r\n2\r\n");
}

TEST(DataFile, TheGamesReaderGetsTheBoardBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path path = dir.filePath(QStringLiteral("p.kod")).toStdString();
  const TBoard written = ThreeByThree();
  WriteDataFile(written, path);
  TBoard read;
  ReadDataFile(path, read);
  EXPECT_EQ(read.parts_num, 3);
  EXPECT_EQ(read.parts_step, 32);
  // The total has no line of its own in the file.
  EXPECT_EQ(read.parts_total, 9);
  EXPECT_EQ(read.part_no, written.part_no);
  EXPECT_EQ(read.part_dir, written.part_dir);
}

TEST(DataFile, ABoardBeyondTheEntriesIsRefused) {
  TBoard board;
  board.parts_num = 11;
  board.parts_total = 121;
  EXPECT_THROW(DataFileText(board), std::invalid_argument);
}

TEST(EventFile, AbsentEventsAreAsterisksAndNamesStayByteForByte) {
  // "表.txt" in CP932: its second byte is the code of "\".
  const TEventNames names{"", "\x95\x5C.txt", " a.wav", ""};
  const std::string text = EventFileText(names);
  EXPECT_EQ(text, "*\r\n\x95\x5C.txt\r\n a.wav\r\n*\r\n");

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path path = dir.filePath(QStringLiteral("p.koi")).toStdString();
  WriteEventFile(names, path);
  // Filled beforehand, so the empty strings below show that the reader cleared the absent events.
  TEventNames read{"x", "x", "x", "x"};
  ReadEventFile(path, read);
  EXPECT_EQ(read.start_wav, "");
  EXPECT_EQ(read.start_txt, names.start_txt);
  EXPECT_EQ(read.end_wav, names.end_wav);
  EXPECT_EQ(read.end_txt, "");
}

}  // namespace
}  // namespace kova

// The data and event file readers: what they store, where they stop, what they refuse.
#include "core/puzzlefiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"
#include "raised.h"
#include "tempfolder.h"

namespace kova {
namespace {

// Builds file texts line by line, writes them to a temporary folder and lets the real readers load
// them over values that are already set. What is left of the old values shows how far a failed
// read got, since the data reader stores as it goes and does not roll back. The event reader is
// more lenient: missing lines are no error there.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

// The lines of an n x n board of s pixels: cell k holds part total + 1 - k, turned k mod 4 + 1.
std::vector<std::string> BoardLines(int n, int s) {
  // BoardLines(3, 32) starts 3, 32, then 9, 2 for cell 1 and 8, 3 for cell 2, and ends with 1, 2
  // for cell 9.
  std::vector<std::string> lines = {std::to_string(n), std::to_string(s)};
  for (int k = 1; k <= n * n; ++k) {
    lines.push_back(std::to_string(n * n + 1 - k));
    lines.push_back(std::to_string(k % 4 + 1));
  }
  return lines;
}

// A board as a previous puzzle left it, to see what a read overwrites.
TBoard PreviousBoard() {
  // Only the entries are marked. The size fields keep TBoard's own defaults, which later tests
  // expect to be 6 parts a side and 48 pixels.
  TBoard board;
  board.part_no.fill(77);
  board.part_dir.fill(3);
  return board;
}

class DataFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& bytes) const {
    return folder_.Write("p.kod", bytes);
  }
  testing::TempFolder folder_;
  TBoard board_ = PreviousBoard();
};

TEST_F(DataFile, ReadsAThreeByThreeSetAndNoFurther) {
  auto lines = BoardLines(3, 32);
  // Two size lines and two for each of the 9 cells, so the line added next is the first one the
  // reader has no use for.
  ASSERT_EQ(lines.size(), 20u);
  lines.push_back("not read");
  ReadDataFile(Write(Lines(lines)), board_);

  EXPECT_EQ(board_.parts_num, 3);
  EXPECT_EQ(board_.parts_total, 9);
  EXPECT_EQ(board_.parts_step, 32);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(board_.part_no[k], 10 - k) << k;
    EXPECT_EQ(board_.part_dir[k], k % 4 + 1) << k;
  }
  EXPECT_EQ(board_.part_no[10], 77) << "entries past the board keep their values";
}

TEST_F(DataFile, OneLineShortFailsAtTheEmptyLineKeepingTheRest) {
  auto lines = BoardLines(3, 32);
  lines.pop_back();
  const auto path = Write(Lines(lines));
  // Past the end of the file the reader gets an empty line, and it is the conversion of that line
  // that fails.
  EXPECT_EQ(testing::Raised<EConvertError>([&] { ReadDataFile(path, board_); }),
            "'' は整数ではありません");
  EXPECT_EQ(board_.part_no[9], 1) << "the last line read was stored";
  // Still the 3 of PreviousBoard; the dropped line would have made it 2.
  EXPECT_EQ(board_.part_dir[9], 3);
}

TEST_F(DataFile, BadSecondLineKeepsTheNewSizeBesideTheOldRest) {
  // The first line sets both parts_num and parts_total, 4 and 16, before the second is converted.
  // After such an error the board is a mix of old and new.
  EXPECT_THROW(ReadDataFile(Write(Lines({"4", "x", "1", "1"})), board_), EConvertError);
  EXPECT_EQ(board_.parts_num, 4);
  EXPECT_EQ(board_.parts_total, 16);
  EXPECT_EQ(board_.parts_step, 48);
  EXPECT_EQ(board_.part_no[1], 77);
  EXPECT_EQ(board_.part_dir[1], 3);
}

TEST_F(DataFile, LfOnlyLinesFailAtTheFirstLineCutTo255Bytes) {
  // A lone LF does not end a line, so the whole file is one line, and the error quotes its first
  // 255 bytes, LFs included.
  const std::string text = Lines(BoardLines(10, 100), "\n");
  ASSERT_GT(text.size(), 255u);
  const auto path = Write(text);
  EXPECT_EQ(testing::Raised<EConvertError>([&] { ReadDataFile(path, board_); }),
            "'" + text.substr(0, 255) + "' は整数ではありません");
  EXPECT_EQ(board_.parts_num, 6);
}

TEST_F(DataFile, RefusesUnplayableBoardsBeforeAnyEntry) {
  struct Size {
    int n, s;
  };
  // The side must be 1 to 10 parts, the part size at least 1, and their product at most 1010: 10 x
  // 102 is 1020 and 2 x 506 is 1012. 11 x 16 is small enough in pixels but has too many parts.
  for (const Size size : {Size{0, 32}, {-1, 32}, {11, 16}, {1, 0}, {3, -5}, {10, 102}, {2, 506}}) {
    board_ = PreviousBoard();
    // Garbage where the entries would be: reading them would fail differently.
    const auto path = Write(Lines({std::to_string(size.n), std::to_string(size.s), "x"}));
    EXPECT_EQ(testing::Raised<EKovaError>([&] { ReadDataFile(path, board_); }),
              msg::Text(msg::kBoardRefused))
        << size.n << "x" << size.s;
    // The refused sizes are already stored when the error comes, so the caller no longer holds the
    // previous board.
    EXPECT_EQ(board_.parts_num, size.n);
    EXPECT_EQ(board_.parts_step, size.s);
    EXPECT_EQ(board_.part_no[1], 77);
  }
}

TEST_F(DataFile, AcceptsTheLargestBoards) {
  struct Size {
    int n, s;
  };
  // Apart from 1 x 1, the smallest board, these sizes multiply to exactly 1010, the last width
  // accepted.
  for (const Size size : {Size{10, 101}, {1, 1010}, {1, 1}, {2, 505}}) {
    ReadDataFile(Write(Lines(BoardLines(size.n, size.s))), board_);
    EXPECT_EQ(board_.parts_step, size.s);
    // The parts count down, so the last cell holding 1 proves the read went to the end.
    EXPECT_EQ(board_.part_no[size.n * size.n], 1);
  }
}

class EventFile : public ::testing::Test {
 protected:
  TEventNames Read(const std::string& bytes) {
    // Old names in all four fields show that an absent event is cleared and not just left alone.
    TEventNames names{"old1", "old2", "old3", "old4"};
    ReadEventFile(folder_.Write("p.koi", bytes), names);
    return names;
  }
  testing::TempFolder folder_;
};

TEST_F(EventFile, AsteriskAndEmptyLinesMeanNoEvent) {
  // The fourth line is missing and still gives an empty name without an error.
  const TEventNames names = Read(Lines({"*", "", "a.txt"}));
  EXPECT_EQ(names.start_wav, "");
  EXPECT_EQ(names.start_txt, "");
  EXPECT_EQ(names.end_wav, "a.txt");
  EXPECT_EQ(names.end_txt, "");
}

TEST_F(EventFile, TakesTheLineWhole) {
  const std::string long_line(300, 'n');
  struct Case {
    std::string line, name;
  };
  // An asterisk in the first column drops the whole line, but after a blank it is part of the
  // name. Blanks at either end are kept, and a line of 300 bytes is cut to 255.
  for (const Case& c : {Case{"*name.wav", ""},
                        {" *", " *"},
                        {"  a b.wav  ", "  a b.wav  "},
                        {"\x83\x5C\\b.wav", "\x83\x5C\\b.wav"},
                        {long_line, long_line.substr(0, 255)}}) {
    EXPECT_EQ(Read(Lines({c.line, "2", "3", "4", "5"})).start_wav, c.name) << c.line;
  }
  const TEventNames names = Read(Lines({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(names.end_txt, "4");
}

}  // namespace
}  // namespace kova

// The records of a puzzle: solves noted, and their text read back exactly or refused when damaged.
#include "play/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamestate.h"

namespace kova {
namespace {

// The best values come from different solves: 20 moves from the second, which used hints, and 9000
// ms from the first, which used none. Each hinted flag must therefore follow its own record, not
// the latest solve.
TEST(Records, SolvesKeepTheFewestMovesAndTheShortestTimeEachWithItsHints) {
  TPuzzleRecords records;
  RecordSolve(records, {.moves = 30, .hints = 0, .played_ms = 9000});
  RecordSolve(records, {.moves = 20, .hints = 2, .played_ms = 12000});
  // This solve beats neither 20 moves nor 9000 ms, so it raises the solve count and changes
  // nothing else.
  RecordSolve(records, {.moves = 25, .hints = 0, .played_ms = 12000});
  EXPECT_EQ(records.solved, 3);
  EXPECT_EQ(records.fewest_moves, 20);
  EXPECT_TRUE(records.fewest_hinted);
  EXPECT_EQ(records.shortest_ms, 9000);
  EXPECT_FALSE(records.shortest_hinted);
}

TEST(Records, TextReadsBackExactly) {
  const TPuzzleRecords records{.solved = 4,
                               .fewest_moves = 17,
                               .fewest_hinted = true,
                               .shortest_ms = 65432,
                               .shortest_hinted = false,
                               .game = {.moves = 8, .hints = 1, .played_ms = 3210}};
  const std::string text = FormatRecords(records);
  EXPECT_TRUE(text.starts_with(
      "kova100 records 1\nsolved 4\nfewest 17 1\nshortest 65432 0\ngame 8 1 3210\ncheck "));
  EXPECT_EQ(ParseRecords(text), records);
  // Records with nothing solved yet must survive the round trip too.
  EXPECT_EQ(ParseRecords(FormatRecords({})), TPuzzleRecords{});
}

TEST(Records, DamagedTextIsRefused) {
  const std::string good = FormatRecords({.solved = 2, .fewest_moves = 9, .shortest_ms = 100});
  // In turn: no text, the last byte lost, half the text, a byte too many, and another number in
  // the header, whose first 17 characters are replaced.
  std::vector<std::string> damaged{
      "",         good.substr(0, good.size() - 1),       good.substr(0, good.size() / 2),
      good + "x", "kova100 records 2" + good.substr(17),
  };
  std::string flipped = good;
  // One letter changes case while the length and the check line stay as they were.
  flipped[flipped.find("solved 2")] = 'S';
  damaged.push_back(flipped);
  // Lines right in form but wrong in meaning, sealed as the writer seals.
  const std::string header = "kova100 records 1\n";
  // In turn: a hinted flag of 2, a negative count, no game line, a fourth number on the game line,
  // an extra line, a missing flag and a letter for a number.
  for (const std::string& body :
       {std::string("solved 1\nfewest 3 2\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved -1\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 0\nmore 1\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5\ngame 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 x\n")}) {
    // With a seal made for this very body, the refusal has to come from reading the fields.
    damaged.push_back(SealGameState(header + body));
  }
  for (const std::string& bytes : damaged) {
    EXPECT_FALSE(ParseRecords(bytes)) << bytes;
  }
}

}  // namespace
}  // namespace kova

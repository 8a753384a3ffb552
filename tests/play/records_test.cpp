// The records of a puzzle: solves noted, and their text read back exactly or refused when damaged.
#include "play/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/gamestate.h"

namespace kova {
namespace {

// Checks how solved games are folded into a puzzle's records and how those records are kept as
// text. RecordSolve puts one tally into the records, CombineRecords adds one game's share to
// records already kept, and FormatRecords and ParseRecords must undo each other. The table below
// gives each case as a run of solves, in order, with the bests that must stand at the end. Each
// test builds its own values, so the tests share no state and may run in any order.
struct TBestsCase {
  const char* name;
  std::vector<TPlayTally> solves;
  std::int64_t fewest_moves;
  bool fewest_hinted;
  std::int64_t shortest_ms;
  bool shortest_hinted;
};

// A solve without hints always goes before one with them; a tie keeps the best that came first.
TEST(Records, BestsWithoutHintsGoBeforeHintedOnes) {
  // The two bests are judged apart, each with its own hinted mark. In the first case the fewest
  // moves, 25, come from the second solve and the shortest time, 5000, from the first. The order
  // within a case matters, because ties are decided by which solve came first.
  const std::vector<TBestsCase> cases{
      {"each best from its own solve",
       {{.moves = 30, .played_ms = 5000}, {.moves = 25, .played_ms = 9000}},
       25,
       false,
       5000,
       false},
      {"hinted only: the fewest and the shortest, marked",
       {{.moves = 20, .hints = 2, .played_ms = 8000}, {.moves = 25, .hints = 1, .played_ms = 7000}},
       20,
       true,
       7000,
       true},
      {"a hinted solve never replaces one without hints",
       {{.moves = 30, .played_ms = 9000}, {.moves = 20, .hints = 2, .played_ms = 8000}},
       30,
       false,
       9000,
       false},
      {"a solve without hints replaces hinted bests, even a worse one",
       {{.moves = 20, .hints = 2, .played_ms = 8000}, {.moves = 30, .played_ms = 9000}},
       30,
       false,
       9000,
       false},
      {"a tie without hints takes the place of a hinted best",
       {{.moves = 20, .hints = 1, .played_ms = 8000}, {.moves = 20, .played_ms = 8000}},
       20,
       false,
       8000,
       false},
      {"a hinted tie leaves a best without hints",
       {{.moves = 20, .played_ms = 8000}, {.moves = 20, .hints = 3, .played_ms = 8000}},
       20,
       false,
       8000,
       false},
      {"a tie in moves with a shorter time: only the time moves",
       {{.moves = 20, .played_ms = 9000}, {.moves = 20, .hints = 0, .played_ms = 8000}},
       20,
       false,
       8000,
       false},
      {"a hinted tie in time, fewer moves: neither best moves",
       {{.moves = 30, .played_ms = 8000}, {.moves = 10, .hints = 1, .played_ms = 8000}},
       30,
       false,
       8000,
       false},
  };
  for (const TBestsCase& c : cases) {
    TPuzzleRecords records;
    for (const TPlayTally& solve : c.solves) RecordSolve(records, solve);
    // Solves with hints count here too; hints only affect the bests.
    EXPECT_EQ(records.solved, static_cast<std::int64_t>(c.solves.size())) << c.name;
    EXPECT_EQ(records.fewest_moves, c.fewest_moves) << c.name;
    EXPECT_EQ(records.fewest_hinted, c.fewest_hinted) << c.name;
    EXPECT_EQ(records.shortest_ms, c.shortest_ms) << c.name;
    EXPECT_EQ(records.shortest_hinted, c.shortest_hinted) << c.name;
  }
}

// However two games' shares come in, each solve is counted and each best kept.
TEST(Records, SharesOfSeveralGamesAddUp) {
  TPuzzleRecords kept;
  RecordSolve(kept, {.moves = 40, .played_ms = 20000});
  TGameShare fast;
  RecordSolve(fast.bests, {.moves = 50, .played_ms = 10000});
  // Set by hand to the number of solves recorded in bests, since RecordSolve is handed only the
  // bests and cannot reach this field.
  fast.unwritten = 1;
  TGameShare few{.unwritten = 2, .bests = {}, .game = {.moves = 3, .hints = 0, .played_ms = 1}};
  RecordSolve(few.bests, {.moves = 30, .hints = 1, .played_ms = 5000});
  // This solve without hints pushes out the hinted 30 moves and 5000 ms, so the share's bests
  // become 35 and 30000, although its time is the longer one.
  RecordSolve(few.bests, {.moves = 35, .played_ms = 30000});
  // No solves, but a game figure unlike the others, so it shows when the game is taken from a
  // share that adds nothing else.
  const TGameShare idle{
      .unwritten = 0, .bests = {}, .game = {.moves = 7, .hints = 0, .played_ms = 2}};
  // The same shares forwards and backwards: the count and the bests must not depend on the order,
  // while the game must be that of the share combined last.
  for (const auto& order : {std::vector{fast, few, idle}, std::vector{idle, few, fast}}) {
    TPuzzleRecords records = kept;
    for (const TGameShare& share : order) records = CombineRecords(records, share);
    // One solve kept, plus 1, 2 and 0 from the shares. The fewest moves are the least of 40, 50
    // and 35, and the shortest time the least of 20000, 10000 and 30000.
    EXPECT_EQ(records.solved, 4);
    EXPECT_EQ(records.fewest_moves, 35);
    EXPECT_FALSE(records.fewest_hinted);
    EXPECT_EQ(records.shortest_ms, 10000);
    EXPECT_EQ(records.game, order.back().game);
  }
  // Records with no solve have no bests to keep.
  EXPECT_EQ(CombineRecords({.fewest_moves = 1, .shortest_ms = 1}, fast).fewest_moves, 50);
}

// Counting stops at the bound, which a file may hold but never pass.
TEST(Records, FiguresStopAtTheirBound) {
  // Every count starts at the bound, so a single further step in any of them would pass it.
  TPuzzleRecords records{.solved = kMaxFigure,
                         .fewest_moves = kMaxFigure,
                         .shortest_ms = kMaxFigure,
                         .game = {.moves = kMaxFigure, .hints = kMaxFigure, .played_ms = 0}};
  RecordSolve(records, records.game);
  EXPECT_EQ(records.solved, kMaxFigure);
  CountMove(records.game, TTurn{.cell = 1});
  EXPECT_EQ(records.game.moves, kMaxFigure);
  EXPECT_EQ(CombineRecords(records, {.unwritten = kMaxFigure, .bests = {}, .game = {}}).solved,
            kMaxFigure);
  // A plain sum here would overflow a signed 64-bit integer, which is undefined behaviour, so the
  // bound has to be applied without first forming the sum.
  EXPECT_EQ(AddFigure(kMaxFigure - 1, INT64_MAX), kMaxFigure);
  // The bound itself must be accepted when read; a reader that refused figures equal to it would
  // fail here.
  EXPECT_EQ(ParseRecords(FormatRecords(records)), records);
}

// The same hint asked for again before a move counts once; after a move it is a new hint.
TEST(Records, AHintCountsOnceUntilTheNextMove) {
  TPlayTally tally;
  THintTally hints;
  hints.Asked(tally, {.cell = 1, .home = 2});
  hints.Asked(tally, {.cell = 1, .home = 2});
  EXPECT_EQ(tally.hints, 1);
  // A different hint counts at once, with no move in between.
  hints.Asked(tally, {.cell = 3, .home = 4});
  EXPECT_EQ(tally.hints, 2);
  // Moved takes no tally and so counts nothing itself. It only makes the next request new: without
  // it, asking for the hint from 3 to 4 again would leave the count at 2.
  hints.Moved();
  hints.Asked(tally, {.cell = 3, .home = 4});
  EXPECT_EQ(tally.hints, 3);
}

TEST(Records, TextReadsBackExactly) {
  const TPuzzleRecords records{.solved = 4,
                               .fewest_moves = 17,
                               .fewest_hinted = true,
                               .shortest_ms = 65432,
                               .shortest_hinted = false,
                               .game = {.moves = 8, .hints = 1, .played_ms = 3210}};
  const std::string text = FormatRecords(records);
  // The comparison stops before the check value, so the layout is fixed here without tying the
  // test to the checksum's result. A hinted mark is written as 1 or 0, and the game line holds
  // moves, hints and time in that order.
  EXPECT_TRUE(text.starts_with(
      "kova100 records 1\nsolved 4\nfewest 17 1\nshortest 65432 0\ngame 8 1 3210\ncheck "));
  EXPECT_EQ(ParseRecords(text), records);
  // Records without a single solve must survive the round trip as well.
  EXPECT_EQ(ParseRecords(FormatRecords({})), TPuzzleRecords{});
}

TEST(Records, DamagedTextIsRefused) {
  const std::string good = FormatRecords({.solved = 2, .fewest_moves = 9, .shortest_ms = 100});
  // Nothing at all, the last byte lost, half the text, one byte too many, and another version
  // number. The header without its line end is 17 characters long, so substr(17) keeps everything
  // after the version.
  std::vector<std::string> damaged{
      "",         good.substr(0, good.size() - 1),       good.substr(0, good.size() / 2),
      good + "x", "kova100 records 2" + good.substr(17),
  };
  std::string flipped = good;
  // The search finds its text because good was made with two solves. The length stays the same, so
  // only the content gives the damage away.
  flipped[flipped.find("solved 2")] = 'S';
  damaged.push_back(flipped);
  // Lines right in form but wrong in meaning, sealed as the writer seals.
  const std::string header = "kova100 records 1\n";
  for (const std::string& body :
       {std::string("solved 1\nfewest 3 2\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved -1\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 0\nmore 1\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5\ngame 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 x\n"),
        // Past the bound, or spelt otherwise than the writer spells it.
        std::string("solved 9223372036854775807\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved 1000000000000001\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved 1\nfewest 3 0\nshortest 5 0\ngame 0 0 1000000000000001\n"),
        std::string("solved 01\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved -0\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n"),
        std::string("solved +1\nfewest 3 0\nshortest 5 0\ngame 0 0 0\n")}) {
    // A valid seal gets these bodies past the check, so each refusal has to come from reading the
    // fields themselves. Left unsealed, they would be refused whatever the fields held.
    damaged.push_back(SealGameState(header + body));
  }
  for (const std::string& bytes : damaged) {
    EXPECT_FALSE(ParseRecords(bytes)) << bytes;
  }
}

}  // namespace
}  // namespace kova

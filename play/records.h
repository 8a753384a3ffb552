// The records of one puzzle over all games, the game in play among them, and their file's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/tally.h"

namespace kova {

struct TPuzzleRecords {
  std::int64_t solved = 0;
  // The fewest moves and the shortest time of a solve, each with whether that solve used hints;
  // meaningful once solved is above 0. A solve without hints always goes before one with them.
  std::int64_t fewest_moves = 0;
  bool fewest_hinted = false;
  std::int64_t shortest_ms = 0;
  bool shortest_hinted = false;
  // The game in play, so a continued game keeps its figures.
  TPlayTally game = {};
  bool operator==(const TPuzzleRecords&) const = default;
};

// The board became solved with these figures.
void RecordSolve(TPuzzleRecords& records, const TPlayTally& tally);

// What one game adds to its puzzle's records: its solves the file does not hold yet, the bests of
// all its solves (their count in solved), and its own figures.
struct TGameShare {
  std::int64_t unwritten = 0;
  TPuzzleRecords bests;
  TPlayTally game;
};
// The records on disk with the game's share added: its solves counted, the better of each best
// kept, and the game's line its own. However the shares of several games come in, none is lost.
TPuzzleRecords CombineRecords(TPuzzleRecords kept, const TGameShare& share);

// The file's bytes: a few lines of text ending in a checksum of everything before it.
std::string FormatRecords(const TPuzzleRecords& records);
// The records the bytes hold, or nothing when they are damaged in any way or hold a figure past
// kMaxFigure. What it gives, FormatRecords writes back as exactly these bytes.
std::optional<TPuzzleRecords> ParseRecords(std::string_view bytes);

}  // namespace kova

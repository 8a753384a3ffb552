// Fuzzes the records reader. The first byte picks how the rest is used: as a whole records file,
// or as the lines inside a valid checksum. What parses is within the figures' bound, writes back as
// the very bytes read, and plays on: a solve, a move and another game's share add without
// overflow and read back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "fuzz/fuzzinput.h"
#include "play/records.h"

namespace {

using kova::kMaxFigure;
using kova::fuzz::Require;

enum TMode : std::uint8_t { kWholeFile, kSealed, kModes };

bool Within(std::int64_t figure) { return figure >= 0 && figure <= kMaxFigure; }

bool Within(const kova::TPuzzleRecords& records) {
  return Within(records.solved) && Within(records.fewest_moves) && Within(records.shortest_ms) &&
         Within(records.game.moves) && Within(records.game.hints) && Within(records.game.played_ms);
}

void ReadsBack(const kova::TPuzzleRecords& records) {
  Require(Within(records));
  Require(kova::ParseRecords(kova::FormatRecords(records)) == records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || data[0] >= kModes) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string bytes = data[0] == kWholeFile
                                ? std::string(rest)
                                : kova::SealGameState("kova100 records 1\n" + std::string(rest));
  const std::optional<kova::TPuzzleRecords> records = kova::ParseRecords(bytes);
  if (!records) return 0;
  Require(Within(*records));
  Require(kova::FormatRecords(*records) == bytes);

  kova::TPuzzleRecords played = *records;
  kova::CountMove(played.game, kova::TTurn{.cell = 1});
  played.game.played_ms = kova::AddFigure(played.game.played_ms, records->shortest_ms);
  kova::RecordSolve(played, played.game);
  ReadsBack(played);
  Require(played.solved == std::min(records->solved + 1, kMaxFigure));

  const kova::TGameShare share{.unwritten = records->solved, .bests = *records, .game = {}};
  const kova::TPuzzleRecords combined = kova::CombineRecords(played, share);
  ReadsBack(combined);
  Require(combined.solved >= played.solved);
  return 0;
}

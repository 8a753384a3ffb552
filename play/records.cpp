// Records written as plain lines a player can read, sealed the way the game state is.
#include "play/records.h"

#include <charconv>
#include <vector>

#include "core/gamestate.h"

namespace kova {

namespace {

// Records become sealed text and back. FormatRecords writes a header and four keyed lines, then
// seals them; ParseRecords checks header and seal first, then reads the lines through one TLines
// in the same order. RecordSolve works apart from the text, updating the best figures from a
// game's tally. A line written here must be matched by a read there in key, count and place.
constexpr std::string_view kHeader = "kova100 records 1\n";

std::string Line(std::string_view key, std::initializer_list<std::int64_t> values) {
  std::string line(key);
  for (const std::int64_t value : values) line += " " + std::to_string(value);
  return line + "\n";
}

// Digits as the writer spells a number: no sign and no leading zero, so the text read is the text
// written.
bool Canonical(std::string_view digits) {
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  return digits.front() != '0' || digits.size() == 1;
}

// The body's lines in order, each a key and non-negative decimal numbers; nothing when any line is
// not so.
class TLines {
 public:
  explicit TLines(std::string_view body) : rest_(body) {}

  std::optional<std::vector<std::int64_t>> Next(std::string_view key, std::size_t count) {
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    if (!line.starts_with(key)) return std::nullopt;
    line.remove_prefix(key.size());
    std::vector<std::int64_t> values;
    while (!line.empty()) {
      if (line.front() != ' ') return std::nullopt;
      line.remove_prefix(1);
      std::int64_t value = 0;
      const auto [at, error] = std::from_chars(line.data(), line.data() + line.size(), value);
      const std::string_view digits = line.substr(0, static_cast<std::size_t>(at - line.data()));
      if (error != std::errc() || !Canonical(digits) || value > kMaxFigure) return std::nullopt;
      line.remove_prefix(digits.size());
      values.push_back(value);
    }
    if (values.size() != count) return std::nullopt;
    return values;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<bool> Flag(std::int64_t value) {
  // Next has already refused negative values, so only 0 and 1 pass.
  if (value > 1) return std::nullopt;
  return value == 1;
}

// A best of this value, with or without hints, goes before the best kept: a solve without hints
// before any with them, then the smaller value; a tie keeps the best that came first.
bool Better(std::int64_t value, bool hinted, std::int64_t kept, bool kept_hinted) {
  if (hinted != kept_hinted) return !hinted;
  return value < kept;
}

// The bests of `from` taken into `into` where they are better; either side without a solve has
// no bests to give.
void TakeBests(TPuzzleRecords& into, bool into_solved, const TPuzzleRecords& from) {
  if (from.solved == 0) return;
  if (!into_solved ||
      Better(from.fewest_moves, from.fewest_hinted, into.fewest_moves, into.fewest_hinted)) {
    into.fewest_moves = from.fewest_moves;
    into.fewest_hinted = from.fewest_hinted;
  }
  if (!into_solved ||
      Better(from.shortest_ms, from.shortest_hinted, into.shortest_ms, into.shortest_hinted)) {
    into.shortest_ms = from.shortest_ms;
    into.shortest_hinted = from.shortest_hinted;
  }
}

}  // namespace

void RecordSolve(TPuzzleRecords& records, const TPlayTally& tally) {
  const bool hinted = tally.hints > 0;
  const TPuzzleRecords solve{.solved = 1,
                             .fewest_moves = tally.moves,
                             .fewest_hinted = hinted,
                             .shortest_ms = tally.played_ms,
                             .shortest_hinted = hinted};
  const bool solved_before = records.solved > 0;
  records.solved = AddFigure(records.solved, 1);
  TakeBests(records, solved_before, solve);
}

TPuzzleRecords CombineRecords(TPuzzleRecords kept, const TGameShare& share) {
  const bool solved_before = kept.solved > 0;
  kept.solved = AddFigure(kept.solved, share.unwritten);
  TakeBests(kept, solved_before, share.bests);
  kept.game = share.game;
  return kept;
}

std::string FormatRecords(const TPuzzleRecords& records) {
  std::string text(kHeader);
  text += Line("solved", {records.solved});
  text += Line("fewest", {records.fewest_moves, records.fewest_hinted ? 1 : 0});
  text += Line("shortest", {records.shortest_ms, records.shortest_hinted ? 1 : 0});
  text += Line("game", {records.game.moves, records.game.hints, records.game.played_ms});
  return SealGameState(text);
}

std::optional<TPuzzleRecords> ParseRecords(std::string_view bytes) {
  if (!bytes.starts_with(kHeader)) return std::nullopt;
  // The last match ends the body, and the + 1 below keeps its newline, which Next needs to find
  // the final line.
  const std::size_t check_at = bytes.rfind("\ncheck ");
  if (check_at == std::string_view::npos) return std::nullopt;
  const std::string_view body = bytes.substr(0, check_at + 1);
  // Sealing the body again and comparing all bytes also refuses a difference after the body.
  if (SealGameState(body) != bytes) return std::nullopt;
  TLines lines(body.substr(kHeader.size()));
  const auto solved = lines.Next("solved", 1);
  const auto fewest = lines.Next("fewest", 2);
  const auto shortest = lines.Next("shortest", 2);
  const auto game = lines.Next("game", 3);
  // A line left over refuses the text, even with a matching seal.
  if (!solved || !fewest || !shortest || !game || !lines.AtEnd()) return std::nullopt;
  const auto fewest_hinted = Flag((*fewest)[1]);
  const auto shortest_hinted = Flag((*shortest)[1]);
  if (!fewest_hinted || !shortest_hinted) return std::nullopt;
  return TPuzzleRecords{
      .solved = (*solved)[0],
      .fewest_moves = (*fewest)[0],
      .fewest_hinted = *fewest_hinted,
      .shortest_ms = (*shortest)[0],
      .shortest_hinted = *shortest_hinted,
      .game = {.moves = (*game)[0], .hints = (*game)[1], .played_ms = (*game)[2]}};
}

}  // namespace kova

// The state file's text: written and read strictly, so any damage is found rather than half-read.
#include "core/gamestate.h"

#include <charconv>
#include <cstdio>

namespace kova {

namespace {

// Turns a game in progress into text and back. FormatGameState writes the body and SealGameState
// adds the check line; ParseGameState verifies that line first and only then lets ReadBody walk
// the body through a TReader. Writer and reader share the key constants and must keep the same
// order of fields, so a change of layout belongs in both. StateFitsBoard is a separate step,
// comparing a parsed state with a board.
constexpr std::string_view kHeader = "KOVA100 game state 1\n";
constexpr std::string_view kPuzzleKey = "puzzle ";
constexpr std::string_view kDigestKey = "files ";
constexpr std::string_view kBoardKey = "board ";
constexpr std::string_view kCellsKey = "cells";
constexpr std::string_view kCheckKey = "check ";
constexpr int kCheckDigits = 16;
// The boards a load accepts; a state of any other board cannot come from play.
constexpr int kMaxPartsNum = 10;
constexpr int kBoardSurface = 1010;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// FNV-1a: enough to tell a damaged file, which is all the check is for.
std::string Checksum(std::string_view bytes) {
  std::uint64_t hash = kFnvOffset;
  for (const char byte : bytes) {
    // Without the cast a signed char such as 0xE3 would be sign-extended and flip the upper bits
    // of the hash too.
    hash ^= static_cast<unsigned char>(byte);
    hash *= kFnvPrime;
  }
  char text[kCheckDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Reads the text front to back; every step fails on anything but what the writer puts there.
class TReader {
 public:
  // Only a view is kept, so the text must outlive the reader.
  explicit TReader(std::string_view text) : rest_(text) {}

  bool Literal(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  // Only as the writer spells a number: no leading zero and no "-0", so the text read is the
  // text written.
  template <typename Int>
  std::optional<Int> Number() {
    Int value{};
    // from_chars accepts no leading space or "+", and reports overflow: 40000 is refused as an
    // int16_t.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc() || end == rest_.data()) return std::nullopt;
    std::string_view digits = rest_.substr(0, static_cast<std::size_t>(end - rest_.data()));
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    // "0" passes, while "07", "-0" and "-05" are refused.
    if (digits.starts_with('0') && (digits.size() > 1 || negative)) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
  }

  std::optional<std::string> Bytes(std::size_t count) {
    // A length beyond what remains is refused before anything is copied.
    if (rest_.size() < count) return std::nullopt;
    std::string bytes(rest_.substr(0, count));
    rest_.remove_prefix(count);
    return bytes;
  }

  std::optional<std::string> Word() {
    const auto end = rest_.find_first_of(" \n");
    // The space or newline that ends the word stays unread for the caller's next Literal.
    if (end == 0 || end == std::string_view::npos) return std::nullopt;
    return Bytes(end);
  }

  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Ten parts of 101 pixels make 1010 and fit; ten of 102 make 1020 and do not.
bool Playable(int parts_num, int parts_step) {
  return parts_num >= 1 && parts_num <= kMaxPartsNum && parts_step >= 1 &&
         parts_num * parts_step <= kBoardSurface;
}

std::optional<TGameState> ReadBody(TReader& in) {
  TGameState state;
  if (!in.Literal(kHeader) || !in.Literal(kPuzzleKey)) return std::nullopt;
  const auto length = in.Number<std::size_t>();
  if (!length || *length == 0 || !in.Literal("\n")) return std::nullopt;
  // The path is read by its length, not up to a newline, because it may itself contain one.
  auto data_file = in.Bytes(*length);
  if (!data_file || !in.Literal("\n") || !in.Literal(kDigestKey)) return std::nullopt;
  state.data_file = std::move(*data_file);
  auto digest = in.Word();
  if (!digest || !in.Literal("\n") || !in.Literal(kBoardKey)) return std::nullopt;
  state.files_digest = std::move(*digest);
  const auto parts_num = in.Number<std::int16_t>();
  if (!parts_num || !in.Literal(" ")) return std::nullopt;
  const auto parts_step = in.Number<std::int16_t>();
  if (!parts_step || !Playable(*parts_num, *parts_step) || !in.Literal("\n")) return std::nullopt;
  state.parts_num = *parts_num;
  state.parts_step = *parts_step;
  if (!in.Literal(kCellsKey)) return std::nullopt;
  // The board size sets the count: 6 parts a side need exactly 36 pairs, and a 37th fails at the
  // newline check below. Playable has already held the count to 100.
  for (int k = 1; k <= *parts_num * *parts_num; ++k) {
    if (!in.Literal(" ")) return std::nullopt;
    const auto part_no = in.Number<std::int16_t>();
    if (!part_no || !in.Literal(",")) return std::nullopt;
    const auto part_dir = in.Number<std::int16_t>();
    if (!part_dir) return std::nullopt;
    state.cells.push_back({*part_no, *part_dir});
  }
  if (!in.Literal("\n")) return std::nullopt;
  return state;
}

}  // namespace

std::string FormatGameState(const TGameState& state) {
  std::string text(kHeader);
  text += std::string(kPuzzleKey) + std::to_string(state.data_file.size()) + "\n";
  text += state.data_file + "\n";
  text += std::string(kDigestKey) + state.files_digest + "\n";
  text += std::string(kBoardKey) + std::to_string(state.parts_num) + " " +
          std::to_string(state.parts_step) + "\n";
  text += kCellsKey;
  for (const TKeptCell& cell : state.cells) {
    text += " " + std::to_string(cell.part_no) + "," + std::to_string(cell.part_dir);
  }
  text += "\n";
  return SealGameState(text);
}

std::string SealGameState(std::string_view body) {
  return std::string(body) + std::string(kCheckKey) + Checksum(body) + "\n";
}

std::optional<TGameState> ParseGameState(std::string_view bytes) {
  // The last match is taken because the path in the body may contain the same word.
  const auto check_at = bytes.rfind(kCheckKey);
  // At position 0 the body is empty; that passes here and fails on the header in ReadBody.
  if (check_at == std::string_view::npos || (check_at > 0 && bytes[check_at - 1] != '\n')) {
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, check_at);
  // The whole tail is compared, so a missing final newline, extra bytes or uppercase digits are
  // refused.
  if (bytes.substr(check_at) != std::string(kCheckKey) + Checksum(body) + "\n") return std::nullopt;
  TReader in(body);
  auto state = ReadBody(in);
  // A body can carry a correct checksum and still have text after its cells, since SealGameState
  // seals whatever it is given.
  if (!state || !in.AtEnd()) return std::nullopt;
  return state;
}

bool StateFitsBoard(const TGameState& state, const TBoard& board) {
  return state.parts_num == board.parts_num && state.parts_step == board.parts_step &&
         static_cast<int>(state.cells.size()) == board.parts_total;
}

}  // namespace kova

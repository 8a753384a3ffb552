// Fuzzes the game state reader. The first byte picks how the rest is used: as a whole state file;
// as the text inside a valid checksum; or as the board and cell lines of a state tied to a real
// small set. What parses is a board a load accepts, reads back as the very bytes written, and
// plays; against the set, it continues only onto a board of its own size.
#include <QBuffer>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/gamestate.h"
#include "core/puzzlefiles.h"
#include "fuzz/fuzzinput.h"
#include "platform/statefile.h"

namespace {

using kova::fuzz::Require;

enum TMode : std::uint8_t { kWholeFile, kSealed, kOfTheSet, kModes };

constexpr int kMaxPartsNum = 10;
// The set: 3 x 3 parts of 16 pixels, every part home and upright.
constexpr int kSetParts = 3;
constexpr int kSetStep = 16;

struct TSet {
  std::filesystem::path data_file;
  std::string digest;
  kova::TBoard board;
  // What a state of the set starts with, up to its board line.
  std::string head;
};

std::string SolvedDataFile() {
  std::string text = std::to_string(kSetParts) + "\r\n" + std::to_string(kSetStep) + "\r\n";
  for (int k = 1; k <= kSetParts * kSetParts; ++k) text += std::to_string(k) + "\r\n1\r\n";
  return text;
}

QByteArray PictureFile() {
  QImage picture(kSetParts * kSetStep, kSetParts * kSetStep, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes;
}

TSet MakeSet() {
  TSet set;
  const std::string data = SolvedDataFile();
  const QByteArray picture = PictureFile();
  set.data_file = kova::fuzz::WriteInput(
      "set.kod", reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  const auto picture_file =
      kova::fuzz::WriteInput("set.kog", reinterpret_cast<const std::uint8_t*>(picture.constData()),
                             static_cast<std::size_t>(picture.size()));
  set.digest = kova::FilesDigest({set.data_file, picture_file});
  kova::ReadDataFile(set.data_file, set.board);
  // A state of no board at all, cut before its board line: the writer's own head for this set.
  const kova::TGameState empty{.data_file = set.data_file.string(), .files_digest = set.digest};
  const std::string written = kova::FormatGameState(empty);
  set.head = written.substr(0, written.find("\nboard ") + 1);
  return set;
}

const TSet& Set() {
  static const TSet set = MakeSet();
  return set;
}

bool Playable(const kova::TGameState& state) {
  const int n = state.parts_num;
  return n >= 1 && n <= kMaxPartsNum && state.parts_step >= 1 &&
         n * state.parts_step <= kova::kBoardSurfaceSize &&
         state.cells.size() == static_cast<std::size_t>(n * n) && !state.data_file.empty() &&
         !state.files_digest.empty();
}

// Every rule of play on the board of the state, as the game would run them after a continue.
void Play(kova::TBoard board, const kova::TGameState& state) {
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    board.part_no[k] = state.cells[static_cast<std::size_t>(k - 1)].part_no;
    board.part_dir[k] = state.cells[static_cast<std::size_t>(k - 1)].part_dir;
  }
  const auto side = static_cast<std::int16_t>(board.parts_num * board.parts_step);
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    const kova::TCellSquare square = board.CellSquare(k);
    const auto cell = board.CellAt(static_cast<std::int16_t>(square.left + square.side - 1),
                                   static_cast<std::int16_t>(square.top));
    Require(cell == k);
    board.TurnCell(k);
    board.SwapCells(k, board.CellAt(side, side));
    static_cast<void>(board.IsSolved());
  }
}

void Check(const std::string& bytes) {
  const auto state = kova::ParseGameState(bytes);
  if (!state) return;
  Require(Playable(*state));
  Require(kova::FormatGameState(*state) == bytes);
  kova::TBoard board;
  board.parts_num = state->parts_num;
  board.parts_step = state->parts_step;
  board.parts_total = static_cast<std::int16_t>(state->parts_num * state->parts_num);
  Require(kova::StateFitsBoard(*state, board));
  Play(board, *state);
  // The continue's check: the set's own digest, and a board of the set's size.
  const TSet& set = Set();
  if (state->data_file == set.data_file.string() && state->files_digest == set.digest &&
      kova::StateFitsBoard(*state, set.board)) {
    Play(set.board, *state);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % kModes) {
    case kWholeFile:
      Check(std::string(rest));
      break;
    case kSealed:
      Check(kova::SealGameState(rest));
      break;
    default:
      Check(kova::SealGameState(Set().head + std::string(rest)));
      break;
  }
  return 0;
}

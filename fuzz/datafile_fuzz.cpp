// Fuzzes the data file reader: any bytes give a playable board or a typed refusal.
#include <cstddef>
#include <cstdint>

#include "core/board.h"
#include "core/errors.h"
#include "core/puzzlefiles.h"
#include "fuzz/fuzzinput.h"

namespace {

// Checks the total against the square of the parts per side, so 3 parts need a total of 9, and the
// parts laid side by side must fit the board surface.
bool Playable(const kova::TBoard& board) {
  constexpr int kMaxPartsNum = 10;
  return board.parts_num >= 1 && board.parts_num <= kMaxPartsNum && board.parts_step >= 1 &&
         board.parts_num * board.parts_step <= kova::kBoardSurfaceSize &&
         board.parts_total == board.parts_num * board.parts_num;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = kova::fuzz::WriteInput("puzzle.kod", data, size);
  kova::TBoard board;
  try {
    kova::ReadDataFile(path, board);
  } catch (const kova::EConvertError&) {
    return 0;
  } catch (const kova::EBoardRefused&) {
    return 0;
  }
  kova::fuzz::Require(Playable(board));
  return 0;
}

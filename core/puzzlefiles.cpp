// Reads a puzzle set's data and event files line by line, storing as it goes.
#include "core/puzzlefiles.h"

#include "core/errors.h"
#include "core/intconv.h"
#include "core/messages.h"
#include "core/textlines.h"

namespace kova {

namespace {

constexpr int kMinPartsNum = 1;
// More parts per side would overrun the arrays' 101 entries.
constexpr int kMaxPartsNum = 10;
constexpr int kMinPartsStep = 1;
constexpr char kNoEventMark = '*';

int16_t ReadNumber(TextLineReader& lines) { return StrToInt16(lines.ReadLine()); }

void RefuseUnplayable(const TBoard& board) {
  const bool playable = board.parts_num >= kMinPartsNum && board.parts_num <= kMaxPartsNum &&
                        board.parts_step >= kMinPartsStep &&
                        board.parts_num * board.parts_step <= kBoardSurfaceSize;
  if (!playable) throw EBoardRefused(msg::kBoardRefused);
}

std::string ReadEventName(TextLineReader& lines) {
  std::string line = lines.ReadLine();
  if (!line.empty() && line.front() == kNoEventMark) line.clear();
  return line;
}

}  // namespace

void ReadDataFile(const std::filesystem::path& path, TBoard& board) {
  TextLineReader lines(path);
  board.parts_num = ReadNumber(lines);
  board.parts_total = static_cast<int16_t>(board.parts_num * board.parts_num);
  board.parts_step = ReadNumber(lines);
  RefuseUnplayable(board);
  for (int k = 1; k <= board.parts_total; ++k) {
    board.part_no[k] = ReadNumber(lines);
    board.part_dir[k] = ReadNumber(lines);
  }
}

void ReadEventFile(const std::filesystem::path& path, TEventNames& names) {
  TextLineReader lines(path);
  for (std::string* name : {&names.start_wav, &names.start_txt, &names.end_wav, &names.end_txt}) {
    *name = ReadEventName(lines);
  }
}

}  // namespace kova

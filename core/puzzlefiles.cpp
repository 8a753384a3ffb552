// Reads a puzzle set's data and event files line by line, storing as it goes, and writes them.
#include "core/puzzlefiles.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/intconv.h"
#include "core/messages.h"
#include "core/setwriting.h"
#include "core/textlines.h"

namespace kova {

namespace {

// Converts a board and its event names to and from plain lines of text. Reading stores each value
// straight into the caller's object, and the board's size is checked before any cell is indexed by
// it. Writing builds the whole text, then hands it over as a single file to be replaced. The lines
// carry no labels, so readers and writers must keep the same order.
constexpr int kMinPartsNum = 1;
// More parts per side would overrun the arrays' 101 entries.
constexpr int kMaxPartsNum = 10;
constexpr int kMinPartsStep = 1;
constexpr char kNoEventMark = '*';
constexpr std::string_view kLineEnd = "\r\n";

int16_t ReadNumber(TextLineReader& lines) { return StrToInt16(lines.ReadLine()); }

void RefuseUnplayable(const TBoard& board) {
  // The product cannot overflow an int: parts_num is at most 10 by then and the step was read as
  // 16 bits, so it is at most 327670.
  const bool playable = board.parts_num >= kMinPartsNum && board.parts_num <= kMaxPartsNum &&
                        board.parts_step >= kMinPartsStep &&
                        board.parts_num * board.parts_step <= kBoardSurfaceSize;
  if (!playable) throw EBoardRefused(msg::kBoardRefused);
}

// Only the first character decides, so "*old.wav" also reads as no event.
std::string ReadEventName(TextLineReader& lines) {
  std::string line = lines.ReadLine();
  if (!line.empty() && line.front() == kNoEventMark) line.clear();
  return line;
}

void AddLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

void WriteTextFile(const std::filesystem::path& path, std::string text) {
  WriteFilesAllOrNothing(path.parent_path(), {{path.filename(), std::move(text)}});
}

}  // namespace

void ReadDataFile(const std::filesystem::path& path, TBoard& board, TBytesSeen seen) {
  // Tested before the move below, after which seen no longer tells whether a caller is watching.
  const bool seen_whole = static_cast<bool>(seen);
  TextLineReader lines(path, std::move(seen));
  board.parts_num = ReadNumber(lines);
  // A large parts_num wraps here, 300 giving 24464 instead of 90000, but the check below throws
  // before the total bounds the loop.
  board.parts_total = static_cast<int16_t>(board.parts_num * board.parts_num);
  board.parts_step = ReadNumber(lines);
  RefuseUnplayable(board);
  for (int k = 1; k <= board.parts_total; ++k) {
    board.part_no[k] = ReadNumber(lines);
    board.part_dir[k] = ReadNumber(lines);
  }
  if (seen_whole) lines.ReadToEnd();
}

void ReadEventFile(const std::filesystem::path& path, TEventNames& names) {
  TextLineReader lines(path);
  for (std::string* name : {&names.start_wav, &names.start_txt, &names.end_wav, &names.end_txt}) {
    *name = ReadEventName(lines);
  }
}

std::string DataFileText(const TBoard& board) {
  if (board.parts_total < 0 || board.parts_total > kBoardEntries) {
    throw std::invalid_argument("the board has more cells than entries");
  }
  std::string text;
  AddLine(text, std::to_string(board.parts_num));
  AddLine(text, std::to_string(board.parts_step));
  for (int k = 1; k <= board.parts_total; ++k) {
    AddLine(text, std::to_string(board.part_no[k]));
    AddLine(text, std::to_string(board.part_dir[k]));
  }
  return text;
}

std::string EventFileText(const TEventNames& names) {
  std::string text;
  for (const std::string* name :
       {&names.start_wav, &names.start_txt, &names.end_wav, &names.end_txt}) {
    // The mark is a single char with no NUL after it, so the view is given its length of 1.
    AddLine(text, name->empty() ? std::string_view(&kNoEventMark, 1) : std::string_view(*name));
  }
  return text;
}

void WriteDataFile(const TBoard& board, const std::filesystem::path& path) {
  // The text is finished before the writer starts, so a refused parts_total leaves the file on
  // disk untouched.
  WriteTextFile(path, DataFileText(board));
}

void WriteEventFile(const TEventNames& names, const std::filesystem::path& path) {
  WriteTextFile(path, EventFileText(names));
}

}  // namespace kova

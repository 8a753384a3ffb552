// Formats the data and event files line by line.
#include "tools/setfiles.h"

#include <stdexcept>
#include <string_view>

#include "tools/filebytes.h"

namespace kova {

namespace {

// Builds the text of both set files in memory, each line ended by AddLine; the two Write functions
// hand that text to WriteFileBytes.
constexpr std::string_view kLineEnd = "\r\n";
// The game reads a line that begins with "*" as no event.
constexpr std::string_view kNoEvent = "*";

void AddLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

}  // namespace

std::string DataFileText(const TBoard& board) {
  // Checked before the loop indexes the entries. A 3 by 3 board gives 2 + 9 * 2 = 20 lines, a
  // total of 0 just the first two.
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
    // Only its position tells which event a line names, so an empty name must still take up its
    // line.
    AddLine(text, name->empty() ? kNoEvent : std::string_view(*name));
  }
  return text;
}

// The text is built first, so a board DataFileText refuses throws before WriteFileBytes is called.
void WriteDataFile(const TBoard& board, const std::filesystem::path& path) {
  WriteFileBytes(path, DataFileText(board));
}

void WriteEventFile(const TEventNames& names, const std::filesystem::path& path) {
  WriteFileBytes(path, EventFileText(names));
}

}  // namespace kova

// Fuzzes the maker's start and finish texts against the game's message dialog: whatever the maker
// takes, the dialog shows whole, every line and every byte of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzzinput.h"
#include "platform/memotext.h"
#include "tools/eventtext.h"
#include "tools/makeerrors.h"

namespace {

// The text's lines as the dialog should show them, told apart here without its reader: every
// byte but the line ends, and a line for each CR LF, lone CR or lone LF, and for a last line left
// open.
std::vector<std::string> WholeLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      open = true;
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
    open = false;
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view utf8(reinterpret_cast<const char*>(data), size);
  std::string cp932;
  try {
    cp932 = kova::EventTextToCp932(utf8, "text.txt");
  } catch (const kova::EMakeFileError&) {
    return 0;
  }
  const auto path = kova::fuzz::WriteInput(
      "start.txt", reinterpret_cast<const std::uint8_t*>(cp932.data()), cp932.size());
  // Any refusal of the dialog's escapes as a finding.
  kova::fuzz::Require(kova::LoadMemoLines(path) == WholeLines(cp932));
  return 0;
}

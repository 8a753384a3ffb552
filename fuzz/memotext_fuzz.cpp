// Fuzzes memo text loading: bounded lines and valid UTF-8 for the screen, or a typed refusal.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/textlines.h"
#include "fuzz/fuzzinput.h"
#include "platform/memotext.h"

namespace {

bool BoundedLine(const std::string& line) {
  // The length of 4 is given because the literal holds a NUL: built without it, the set would end
  // before that byte and a NUL inside a line would pass.
  return line.size() <= kova::kMaxLineBytes &&
         line.find_first_of(std::string("\r\n\x1A\0", 4)) == std::string::npos;
}

bool ValidUtf8(const std::string& text) {
  // Decoding replaces malformed bytes with U+FFFD, so such text comes back different from what
  // went in.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString() == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = kova::fuzz::WriteInput("memo.txt", data, size);
  std::vector<std::string> lines;
  try {
    lines = kova::LoadMemoLines(path);
  } catch (const kova::EReadError&) {
    // A typed refusal is a valid outcome. Other exceptions are not caught here and end the run as
    // a failure.
    return 0;
  }
  kova::fuzz::Require(lines.size() <= kova::kMaxMemoLines);
  for (const std::string& line : lines) kova::fuzz::Require(BoundedLine(line));
  kova::fuzz::Require(ValidUtf8(kova::MemoDisplayText(lines)));
  return 0;
}

// Line endings, the 255-byte cut and the 0x1A end of text.
#include "core/textlines.h"

#include <gtest/gtest.h>

#include <vector>

#include "tempfolder.h"

namespace kova {
namespace {

std::vector<std::string> FirstLines(std::string_view bytes, std::size_t count) {
  // Declared before the reader, the folder is destroyed after it, so the file outlives its reader.
  const testing::TempFolder folder;
  TextLineReader reader(folder.Write("t.txt", bytes));
  std::vector<std::string> lines;
  // Reading goes on past the end of the text, so the cases also fix that further reads give empty
  // lines.
  for (std::size_t i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLineReader, EndsLinesAtCrLfOrLoneCr) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // A lone LF is an ordinary byte and stays in its line. In "a\r\r\nb" the first CR ends "a" and
  // the CR LF after it ends an empty line.
  const std::vector<Case> cases = {
      {"a\r\nb", {"a", "b", ""}},   {"a\rb\r\n", {"a", "b", ""}}, {"a\nb\r\nc", {"a\nb", "c", ""}},
      {"a\r\r\nb", {"a", "", "b"}}, {"a\n\rb", {"a\n", "b", ""}}, {"\r\nx", {"", "x", ""}},
      {"a\r", {"a", "", ""}},       {"", {"", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstLines(c.bytes, 3), c.lines) << c.bytes;
}

TEST(TextLineReader, CtrlZEndsTheText) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // The second literal is split because a hex escape takes every hex digit after it: "\x1Aa" would
  // be one escape.
  const std::vector<Case> cases = {
      {"ab\x1A\r\ncd", {"ab", "", ""}},
      {"\x1A"
       "a",
       {"", "", ""}},
      {"a\r\x1A\nb", {"a", "", ""}},
      {"a\r\n\x1A\r\nb", {"a", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstLines(c.bytes, 3), c.lines) << c.bytes;
}

TEST(TextLineReader, KeepsTheFirst255BytesAndSkipsTheRest) {
  const std::string full(kMaxLineBytes, 'x');
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // Skipping runs to the next CR, so an LF among the surplus bytes ends nothing, but 0x1A there
  // still ends the text. With no line end at all, skipping stops at the end of the file.
  const std::vector<Case> cases = {
      {full + "\r\nb", {full, "b"}},
      {full + "\rb", {full, "b"}},
      {full + "y\r\nb", {full, "b"}},
      {full + std::string(45, 'y') + "\r\nb", {full, "b"}},
      {full + "\n\nyy\r\nb", {full, "b"}},
      {full + "yy\x1A\r\nb", {full, ""}},
      {full + std::string(100'000, 'y'), {full, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstLines(c.bytes, 2), c.lines) << c.bytes.size();
}

TEST(TextLineReader, FindsLineEndsAcrossReads) {
  // CR LF split at every power-of-two offset a read buffer might end on.
  for (std::size_t block = 1024; block <= 65536; block *= 2) {
    // With a block of 1024 the CR is at offset 1023 and the LF at 1024. A reader that forgot the
    // CR between reads would give "\nend" as the second line.
    const std::string bytes = std::string(block - 1, 'x') + "\r\nend\r\n" + std::string(block, 'y');
    const Lines lines = {std::string(kMaxLineBytes, 'x'), "end", std::string(kMaxLineBytes, 'y')};
    EXPECT_EQ(FirstLines(bytes, 3), lines) << block;
  }
}

}  // namespace
}  // namespace kova

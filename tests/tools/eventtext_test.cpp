// The maker's start and finish texts against the game's message dialog: what it takes, and the
// line it names when the dialog would cut, end or refuse the text.
#include "tools/eventtext.h"

#include <gtest/gtest.h>

#include <string>

#include "core/memolines.h"
#include "tools/makeerrors.h"

namespace kova {
namespace {

std::string Lines(std::size_t count, const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += line;
  return text;
}

// What the command says of the text; empty when it takes it.
std::string Refusal(const std::string& utf8) {
  try {
    EventTextToCp932(utf8, "t.txt");
  } catch (const EMakeFileError& error) {
    return error.what();
  }
  return {};
}

TEST(EventText, TakesWhatTheDialogShowsWholeAndNamesTheLineOfTheRest) {
  const std::string cr_line = std::string(250, 'x') + "\r";
  const struct {
    const char* what;
    std::string text;
    std::string said;  // empty: taken
  } cases[] = {
      {"a line of 255 bytes", "a\r\n" + std::string(255, 'x'), ""},
      {"a line of 256 bytes", "a\r\n" + std::string(256, 'x'),
       "line 2 of 't.txt' is longer than 255 bytes"},
      // 16 lines of 251 bytes and 79 more: the 4095th byte without a line feed is the last.
      {"4095 bytes in CR lines", Lines(16, cr_line) + std::string(79, 'x'), ""},
      {"4096 bytes in CR lines", Lines(16, cr_line) + std::string(80, 'x'),
       "line 17 of 't.txt' is the one where the text runs 4096 bytes without a line feed"},
      {"20 CR lines of 250 bytes", Lines(20, cr_line), "line 17 of 't.txt' is the one"},
      {"CR LF lines of 250 bytes", Lines(20, std::string(250, 'x') + "\r\n"), ""},
      {"a Ctrl-Z", "a\r\nb\x1A", "line 2 of 't.txt' holds a NUL or Ctrl-Z byte"},
      {"a Ctrl-Z at the very start", "\x1A", "line 1 of 't.txt' holds a NUL or Ctrl-Z"},
      {"a NUL", std::string("a\nb\nc\0d", 7), "line 3 of 't.txt' holds a NUL or Ctrl-Z"},
      {"as many lines as the dialog keeps", Lines(kMaxMemoLines, "x\n"), ""},
      {"one line more", Lines(kMaxMemoLines, "x\n") + "x",
       "line 65537 of 't.txt' is past the 65536 lines"},
  };
  for (const auto& c : cases) {
    const std::string said = Refusal(c.text);
    if (c.said.empty()) {
      EXPECT_EQ(said, "") << c.what;
    } else {
      EXPECT_TRUE(said.starts_with(c.said)) << c.what << ": " << said;
    }
  }
}

}  // namespace
}  // namespace kova

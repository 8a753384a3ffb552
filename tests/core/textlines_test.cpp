// Line endings, the 255-byte cut and the 0x1A end of text.
#include "core/textlines.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <functional>
#include <vector>

#include "core/errors.h"
#include "tempfolder.h"

namespace kova {
namespace {

// Writes the bytes to a fresh file and calls ReadLine count times, however few lines the text has,
// so a count past the end also checks what the reader gives there. The folder is declared before
// the reader, so the reader is destroyed first and the folder removed after it.
std::vector<std::string> FirstLines(std::string_view bytes, std::size_t count) {
  const testing::TempFolder folder;
  TextLineReader reader(folder.Write("t.txt", bytes));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLineReader, EndsLinesAtCrLfOrLoneCr) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // A lone LF is an ordinary byte and stays in its line, as in "a\nb". In "a\r\r\nb" the first CR
  // ends "a", the CR LF after it ends an empty line, and "b" is the third. Past the last line each
  // read gives "".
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
  // The literal "\x1A" "a" is in two pieces because a hex escape would take the "a" as a further
  // digit. In "a\r\x1A\nb" the CR ends its line without an LF, and the 0x1A then hides the "\nb".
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
  // The skipped tail is still scanned: an LF in it ends nothing, a CR or CR LF ends the line, and
  // a 0x1A ends the whole text, so "b" is not reached after "yy\x1A".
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
    // With block 1024 there are 1023 x's, so the CR is byte 1023, the last of the first block, and
    // the LF is byte 1024, the first of the next. An LF not joined to its CR would show up as
    // "\nend".
    const std::string bytes = std::string(block - 1, 'x') + "\r\nend\r\n" + std::string(block, 'y');
    const Lines lines = {std::string(kMaxLineBytes, 'x'), "end", std::string(kMaxLineBytes, 'y')};
    EXPECT_EQ(FirstLines(bytes, 3), lines) << block;
  }
}

#ifndef _WIN32
// Whether anything opened the node since the watch began: the kernel queues the event at the open.
class TOpenWatch {
 public:
  // The watch is on the node itself, so an open through a link to it counts too. The node must
  // exist by now.
  explicit TOpenWatch(const std::filesystem::path& node)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(fd_, node.c_str(), IN_OPEN), 0) << node;
  }
  ~TOpenWatch() { ::close(fd_); }
  TOpenWatch(const TOpenWatch&) = delete;
  TOpenWatch& operator=(const TOpenWatch&) = delete;

  bool Opened() const {
    char events[4096];
    // Without IN_NONBLOCK this read would wait for an event; with it, an empty queue gives -1.
    // Reading also takes the events off the queue.
    return ::read(fd_, events, sizeof events) > 0;
  }

 private:
  int fd_;
};

// A pipe or a device is refused as a missing file, a folder as its read fails; a pipe, reached
// directly or through a link, is never opened.
TEST(TextLineReader, RefusesWhatIsNoFileBeforeOpeningIt) {
  namespace fs = std::filesystem;
  // Makes the node and returns the name to read.
  using TMake = std::function<fs::path(const fs::path& folder)>;
  const auto link_to = [](const fs::path& target) {
    // The target is captured by value, since the returned maker is called after link_to has
    // returned.
    return [target](const fs::path& folder) {
      fs::create_symlink(target.is_absolute() ? target : folder / target, folder / "set.kod");
      return folder / "set.kod";
    };
  };
  struct Case {
    const char* what;
    TMake make;
    int error_code;
  };
  const std::vector<Case> cases = {
      {"a pipe", [](const fs::path& folder) { return folder / "pipe"; }, ENOENT},
      {"a link to a pipe", link_to("pipe"), ENOENT},
      {"a link to /dev/null", link_to("/dev/null"), ENOENT},
      {"a link to /dev/zero", link_to("/dev/zero"), ENOENT},
      {"a folder", [](const fs::path& folder) { return folder / "in"; }, EISDIR},
      {"a link to a folder", link_to("in"), EISDIR},
  };
  for (const Case& c : cases) {
    const testing::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder.Path() / "in");
    const fs::path name = c.make(folder.Path());
    // Begun after the pipe is made and before the reader, so that no open by the reader is missed.
    const TOpenWatch watch(folder.Path() / "pipe");
    try {
      TextLineReader reader(name);
      // Inside the try with the constructor, as the error may come from either.
      reader.ReadLine();
      ADD_FAILURE() << c.what << " was read";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.ErrorCode(), c.error_code) << c.what;
    }
    EXPECT_FALSE(watch.Opened()) << c.what << " was opened";
  }
}
#endif

}  // namespace
}  // namespace kova

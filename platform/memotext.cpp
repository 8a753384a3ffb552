// The memo's line rules, applied to the file a chunk at a time.
#include "platform/memotext.h"

#include <QFile>
#include <array>
#include <string_view>
#include <utility>

#include "core/cp932.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/textlines.h"
#include "platform/rawfile.h"

namespace kova {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kCtrlZ = '\x1A';
constexpr char kNul = '\0';

// Read as: the 4096th byte in a row that is not a LF fails, whatever else it is. A lone CR ends
// a line but does not reset the count, since the limit is about line feeds.
constexpr std::size_t kMaxBytesWithoutLineFeed = 4096;

constexpr qint64 kChunkBytes = 64 * 1024;

class MemoLineSplitter {
 public:
  // False once the text has ended.
  bool Feed(std::string_view bytes) {
    for (const char byte : bytes) {
      if (byte == kCtrlZ || byte == kNul) return false;
      Take(byte);
    }
    return true;
  }

  std::vector<std::string> Finish() {
    if (line_open_) EndLine();
    return std::move(lines_);
  }

 private:
  void Take(char byte) {
    if (byte == kLineFeed) {
      bytes_without_line_feed_ = 0;
      // The LF of a CR LF ends no second line.
      if (!std::exchange(after_carriage_return_, false)) EndLine();
      return;
    }
    if (++bytes_without_line_feed_ >= kMaxBytesWithoutLineFeed) {
      throw EReadError(msg::kLineTooLong);
    }
    after_carriage_return_ = byte == kCarriageReturn;
    if (after_carriage_return_) {
      EndLine();
      return;
    }
    if (line_.size() < kMaxLineBytes) line_ += byte;
    line_open_ = true;
  }

  void EndLine() {
    if (lines_.size() < kMaxMemoLines) lines_.push_back(std::move(line_));
    line_.clear();
    line_open_ = false;
  }

  std::vector<std::string> lines_;
  std::string line_;
  bool line_open_ = false;
  bool after_carriage_return_ = false;
  std::size_t bytes_without_line_feed_ = 0;
};

}  // namespace

std::vector<std::string> LoadMemoLines(const std::filesystem::path& name) {
  QFile file;
  if (!OpenForReading(file, name)) throw EFOpenError(msg::CannotOpen(name.string()));

  MemoLineSplitter splitter;
  std::array<char, kChunkBytes> chunk;
  for (;;) {
    const qint64 got = file.read(chunk.data(), kChunkBytes);
    if (got < 0) throw EFOpenError(msg::CannotOpen(name.string()));
    if (got == 0 || !splitter.Feed({chunk.data(), static_cast<std::size_t>(got)})) break;
  }
  return splitter.Finish();
}

std::string MemoDisplayText(const std::vector<std::string>& cp932_lines) {
  std::string text;
  for (const std::string& line : cp932_lines) {
    if (&line != &cp932_lines.front()) text += kLineFeed;
    text += Cp932ToUtf8(line);
  }
  return text;
}

}  // namespace kova

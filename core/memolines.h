// The message dialog's reading of a text into lines, fed a chunk at a time; no file, no window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

// The dialog shows a handful of lines; a file with more is no text for it, so the lines past this
// are still checked but not kept, and memory stays bounded.
inline constexpr std::size_t kMaxMemoLines = 65536;

// Read as: the 4096th byte in a row that is not a LF fails, whatever else it is. A lone CR ends
// a line but does not reset the count, since the limit is about line feeds.
inline constexpr std::size_t kMaxBytesWithoutLineFeed = 4096;

// The first place where the dialog would not show a text whole: the line (from 1) and why.
struct TMemoLoss {
  enum class Kind {
    EndedEarly,    // a Ctrl-Z or a NUL byte ends the text there
    LineCut,       // the line is longer than the dialog keeps
    NoLineFeed,    // too many bytes without a line feed: the whole text is refused
    LinesDropped,  // past the most lines kept
  };
  Kind kind;
  std::size_t line;
};

// Lines end at CR, LF or CR LF; a Ctrl-Z or a NUL byte ends the text; each line keeps its first
// 255 bytes. Raises EReadError when 4096 bytes pass without a line feed.
class TMemoLineSplitter {
 public:
  // False once the text has ended.
  bool Feed(std::string_view bytes);
  std::vector<std::string> Finish();
  // The first loss so far, if any.
  const std::optional<TMemoLoss>& FirstLoss() const { return first_loss_; }

 private:
  void Take(char byte);
  void EndLine();
  void Lose(TMemoLoss::Kind kind);

  std::vector<std::string> lines_;
  std::string line_;
  std::size_t line_number_ = 1;
  bool line_open_ = false;
  bool after_carriage_return_ = false;
  std::size_t bytes_without_line_feed_ = 0;
  std::optional<TMemoLoss> first_loss_;
};

// Where the dialog would first lose some of this text (CP932 bytes as the file holds them).
std::optional<TMemoLoss> FirstMemoLoss(std::string_view text);

}  // namespace kova

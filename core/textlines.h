// Reads the data and event files line by line under the old text-file rules, in bounded memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "host/hostfile.h"

namespace kova {

// The most bytes of a line that are kept; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxLineBytes = 255;

// Told every piece of a file as it is read, in order.
using TBytesSeen = std::function<void(std::string_view)>;

// A line ends at CR LF or at a lone CR (a lone LF is an ordinary byte); byte 0x1A ends the text.
// Past the end every line is empty. A pipe, a device or a folder is refused before it is opened.
// Open and read failures raise EInOutError.
class TextLineReader {
 public:
  explicit TextLineReader(const std::filesystem::path& path, TBytesSeen seen = {});
  ~TextLineReader();
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  std::string ReadLine();
  // Reads on to the file's end, so whoever sees the bytes has seen them all.
  void ReadToEnd();

 private:
  static constexpr int kEndOfText = -1;

  int PeekByte();
  int NextByte();
  bool Refill();

  std::filesystem::path path_;
  TBytesSeen seen_;
  THostFileIn in_;
  std::string_view buffer_;
  std::size_t pos_ = 0;
  bool at_eof_ = false;
};

}  // namespace kova

// The line reader over the host's file reader, a buffer at a time.
#include "core/textlines.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "core/fileerrors.h"

namespace kova {

namespace {

constexpr int kCr = 0x0D;
constexpr int kLf = 0x0A;
constexpr int kCtrlZ = 0x1A;

// Where the line's bytes among these end: at its CR, at a 0x1A, or after them all.
std::size_t LineStop(std::string_view bytes) {
  const std::string_view line = bytes.substr(0, bytes.find(static_cast<char>(kCr)));
  return std::min(line.find(static_cast<char>(kCtrlZ)), line.size());
}

}  // namespace

// A device or a pipe can run a line on for ever, and opening one can act on it: only files are
// opened, and a folder fails as its read would.
TextLineReader::TextLineReader(const std::filesystem::path& path, TBytesSeen seen)
    : path_(path), seen_(std::move(seen)), in_(path, std::numeric_limits<std::uint64_t>::max()) {
  if (in_.Kind() != THostFileKind::Read) throw FileError(in_.Error(), path_);
}

TextLineReader::~TextLineReader() = default;

// A line's bytes are found a buffer at a time: a line of gigabytes is skipped at memory speed.
std::string TextLineReader::ReadLine() {
  std::string line;
  while (pos_ < buffer_.size() || Refill()) {
    const std::string_view rest = buffer_.substr(pos_);
    const std::size_t stop = LineStop(rest);
    line.append(rest.substr(0, std::min(stop, kMaxLineBytes - line.size())));
    pos_ += stop;
    if (stop == rest.size()) continue;
    if (rest[stop] == kCtrlZ) break;  // stays, as PeekByte leaves it
    ++pos_;
    if (PeekByte() == kLf) NextByte();
    break;
  }
  return line;
}

void TextLineReader::ReadToEnd() {
  while (Refill()) {
  }
}

int TextLineReader::PeekByte() {
  if (pos_ == buffer_.size() && !Refill()) return kEndOfText;
  const auto byte = static_cast<unsigned char>(buffer_[pos_]);
  // Left unconsumed, the 0x1A keeps ending the text for every later read.
  return byte == kCtrlZ ? kEndOfText : byte;
}

int TextLineReader::NextByte() {
  const int byte = PeekByte();
  if (byte != kEndOfText) ++pos_;
  return byte;
}

// A file that ends before the size it had at the open ends its text there.
bool TextLineReader::Refill() {
  if (at_eof_) return false;
  const std::optional<std::string_view> chunk = in_.Next();
  if (!chunk && in_.Error() != 0) throw FileError(in_.Error(), path_);
  buffer_ = chunk.value_or(std::string_view());
  pos_ = 0;
  at_eof_ = buffer_.empty();
  if (seen_ && !at_eof_) seen_(buffer_);
  return !at_eof_;
}

}  // namespace kova

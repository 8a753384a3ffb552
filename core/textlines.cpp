// The line reader over a file descriptor, refilled a buffer at a time.
#include "core/textlines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/fileerrors.h"

namespace kova {

namespace {

constexpr int kCr = 0x0D;
constexpr int kLf = 0x0A;
constexpr int kCtrlZ = 0x1A;

}  // namespace

TextLineReader::TextLineReader(const std::filesystem::path& path)
    : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw FileError(errno, path_);
}

TextLineReader::~TextLineReader() { ::close(fd_); }

std::string TextLineReader::ReadLine() {
  std::string line;
  for (int byte = NextByte(); byte != kEndOfText; byte = NextByte()) {
    if (byte == kCr) {
      if (PeekByte() == kLf) NextByte();
      break;
    }
    if (line.size() < kMaxLineBytes) line.push_back(static_cast<char>(byte));
  }
  return line;
}

int TextLineReader::PeekByte() {
  if (pos_ == end_ && !Refill()) return kEndOfText;
  const auto byte = static_cast<unsigned char>(buffer_[pos_]);
  // Left unconsumed, the 0x1A keeps ending the text for every later read.
  return byte == kCtrlZ ? kEndOfText : byte;
}

int TextLineReader::NextByte() {
  const int byte = PeekByte();
  if (byte != kEndOfText) ++pos_;
  return byte;
}

bool TextLineReader::Refill() {
  if (at_eof_) return false;
  ssize_t count;
  do {
    count = ::read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw FileError(errno, path_);
  pos_ = 0;
  end_ = static_cast<std::size_t>(count);
  at_eof_ = count == 0;
  return !at_eof_;
}

}  // namespace kova

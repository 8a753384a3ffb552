// The line reader over a file descriptor, refilled a buffer at a time.
#include "core/textlines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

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

// A device or a pipe can run a line on for ever, and opening one can act on it: only files are
// opened, and a folder fails as its read would. The kind is looked at again after the open, in
// case the name was replaced in between. Without O_NONBLOCK a pipe put there in that moment would
// hold the open until a writer came.
int OpenText(const std::filesystem::path& path) {
  const auto refuse = [&](const struct stat& info) {
    return FileError(S_ISDIR(info.st_mode) ? EISDIR : ENOENT, path);
  };
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) throw FileError(errno, path);
  if (!S_ISREG(before.st_mode)) throw refuse(before);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw FileError(errno, path);
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && !S_ISREG(opened.st_mode)) {
    ::close(fd);
    throw refuse(opened);
  }
  return fd;
}

}  // namespace

TextLineReader::TextLineReader(const std::filesystem::path& path)
    : path_(path), fd_(OpenText(path)) {}

TextLineReader::~TextLineReader() { ::close(fd_); }

// A line's bytes are found a buffer at a time: a line of gigabytes is skipped at memory speed.
std::string TextLineReader::ReadLine() {
  std::string line;
  while (pos_ < end_ || Refill()) {
    const std::string_view rest(buffer_.data() + pos_, end_ - pos_);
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

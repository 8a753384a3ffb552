// Reads Orca's debug log from a pseudo-terminal: Python writes a file line by line only when it is
// a terminal, and holds the lines of any other file back until its buffer fills.
#include "tests/e2e/orcalog.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace kova::e2e {

namespace {

constexpr int kPollMs = 100;
constexpr std::size_t kChunk = 65536;
constexpr std::string_view kSpeech = "SPEECH OUTPUT: '";

}  // namespace

TOrcaLog::TOrcaLog() {
  terminal_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal_ < 0 || grantpt(terminal_) != 0 || unlockpt(terminal_) != 0) return;
  const char* name = ptsname(terminal_);
  if (name == nullptr) return;
  orca_side_ = open(name, O_RDWR | O_NOCTTY);
  if (orca_side_ < 0) return;
  // Lines as written: no echo, no carriage returns added.
  termios raw{};
  if (tcgetattr(orca_side_, &raw) != 0) return;
  cfmakeraw(&raw);
  if (tcsetattr(orca_side_, TCSANOW, &raw) != 0) return;
  path_ = QString::fromLocal8Bit(name);
  reader_ = std::thread([this] { Read(); });
}

TOrcaLog::~TOrcaLog() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
  if (orca_side_ >= 0) close(orca_side_);
  if (terminal_ >= 0) close(terminal_);
}

void TOrcaLog::Read() {
  std::array<char, kChunk> chunk{};
  while (!stop_) {
    pollfd ready{terminal_, POLLIN, 0};
    if (poll(&ready, 1, kPollMs) <= 0) continue;
    const ssize_t got = read(terminal_, chunk.data(), chunk.size());
    if (got <= 0) continue;
    const std::lock_guard lock(mutex_);
    text_.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

std::string TOrcaLog::Text() const {
  const std::lock_guard lock(mutex_);
  return text_;
}

QStringList TOrcaLog::Spoken() const {
  const std::string text = Text();
  QStringList spoken;
  for (std::size_t at = text.find(kSpeech); at != std::string::npos; at = text.find(kSpeech, at)) {
    at += kSpeech.size();
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    spoken << QString::fromUtf8(text.substr(at, end - at));
  }
  return spoken;
}

}  // namespace kova::e2e

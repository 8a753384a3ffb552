// Files and folders under names that are raw bytes, as an archive unpacked without converting
// its names leaves them: made with POSIX calls, never through a text conversion.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace kova::test {

// False when the file cannot be made or written in full.
inline bool MakeRawFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  return ::close(fd) == 0 && written == static_cast<ssize_t>(bytes.size());
}

inline bool MakeRawFolder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

}  // namespace kova::test

// POSIX opens the name as bytes; QFile then reads from the descriptor and closes it.
#include "platform/rawfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kova {

// Only a regular file is opened, since opening a device can act on it; the kind is looked at
// again after the open, in case the name was replaced in between. Without O_NONBLOCK a pipe put
// there in that moment would hold the open until a writer came; regular files ignore the flag.
bool OpenForReading(QFile& file, const std::filesystem::path& name) {
  struct stat before {};
  if (::stat(name.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return false;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    return true;
  }
  ::close(fd);
  return false;
}

}  // namespace kova

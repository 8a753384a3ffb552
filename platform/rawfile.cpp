// POSIX opens the name as bytes; QFile then reads from the descriptor and closes it.
#include "platform/rawfile.h"

#include <fcntl.h>
#include <unistd.h>

namespace kova {

bool OpenForReading(QFile& file, const std::filesystem::path& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

}  // namespace kova

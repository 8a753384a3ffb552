// The host opens the name as bytes; QFile then reads from the descriptor and closes it.
#include "platform/rawfile.h"

#include "host/hostfile.h"

namespace kova {

bool OpenForReading(QFile& file, const std::filesystem::path& name) {
  const int fd = OpenRegularFile(name);
  if (fd < 0) return false;
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  CloseDescriptor(fd);
  return false;
}

}  // namespace kova

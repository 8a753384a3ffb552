// A full disk for a test: a small tmpfs mounted over a folder where the test may mount one (root),
// else a write of the file layer that fails as a full disk does.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>

#include "host/hostfile.h"

namespace kova::test {

class TSmallDisk {
 public:
  // Mounts over the folder, which must exist; Mounted() says whether it could.
  explicit TSmallDisk(const QString& folder) : folder_(folder.toLocal8Bit()) {
    mounted_ = ::mount("kova-test", folder_.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
  }
  ~TSmallDisk() {
    HostFileCalls = SystemFileCalls();
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  // Where the disk is: a tmpfs, or the file layer's injected failure.
  const char* How() const { return mounted_ ? "a full 64 KiB tmpfs" : "an injected ENOSPC"; }

  // No byte more can be written: the tmpfs is filled with one file, or every write of the file
  // layer fails with ENOSPC.
  void Fill() {
    if (!mounted_) {
      HostFileCalls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
      };
      return;
    }
    QFile filler(Filler());
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(kBlock, 'f');
    while (filler.write(block) > 0) {
    }
    // The last pages, which a block no longer fits.
    while (filler.write(block.constData(), 1) > 0) {
    }
  }

  void Free() {
    HostFileCalls = SystemFileCalls();
    if (mounted_) QFile::remove(Filler());
  }

 private:
  static constexpr int kBlock = 4096;
  QString Filler() const { return QString::fromLocal8Bit(folder_) + QStringLiteral("/filler"); }

  QByteArray folder_;
  bool mounted_ = false;
};

}  // namespace kova::test

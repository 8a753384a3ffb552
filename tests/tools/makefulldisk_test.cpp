// kova100-make on a disk that fills up while it writes: the folder must be left exactly as it
// was, an old set whole. A small tmpfs where the test may mount one, and always a file-size limit,
// which fails the writes the same way without any privilege.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "tests/tools/makecommand.h"
#include "tools/filebytes.h"

namespace kova {
namespace {

// Room for a 3 × 3 set of 16-pixel parts with a text, and not for a 10 × 10 one of 100 pixels.
constexpr char kTmpfsOptions[] = "size=64k";
constexpr rlim_t kFileSizeLimit = 64 * 1024;

// The test's mounts stay in its own namespace and go with its process, whatever happens.
int MountSmallFileSystem(const std::string& at) {
  if (::unshare(CLONE_NEWNS) != 0) return errno;
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
  if (::mount("tmpfs", at.c_str(), "tmpfs", 0, kTmpfsOptions) != 0) return errno;
  return 0;
}

class MakeFullDiskTest : public MakeCommandTest {
 protected:
  void TearDown() override {
    if (mounted_) ::umount2(Folder().c_str(), MNT_DETACH);
  }

  std::filesystem::path Folder() const { return Path("small").toStdString(); }

  // A set that fits, then one too large for what is left: over it with --force, then beside it.
  void ExpectAllOrNothing(const std::function<void()>& in_child, const QString& reason) {
    WriteFileBytes(Path("bye.txt").toStdString(), "bye");
    const TRun small =
        Make({"-n", "3", "-s", "16", "--end-text", "bye.txt", "pic.png", "-o", "small/small"});
    ASSERT_EQ(small.exit_code, 0) << small.err.toStdString();
    const auto before = FolderContents(Folder());
    ASSERT_EQ(before.size(), 4U);

    for (const QStringList& output :
         {QStringList{"--force", "-o", "small/small"}, QStringList{"-o", "small/big"},
          QStringList{"-o", "small/new/big"}}) {
      const std::string trace = output.join(' ').toStdString();
      const TRun large =
          Make(QStringList{"-n", "10", "-s", "100", "--end-text", "bye.txt", "pic.png"} + output,
               in_child);
      EXPECT_EQ(large.exit_code, kExitFileError) << trace;
      const QString base = output.last();
      EXPECT_TRUE(large.err.contains(
          QStringLiteral("cannot write '%1.kog': %2; nothing was changed").arg(base, reason)))
          << trace << "\n"
          << large.err.toStdString();
      EXPECT_EQ(FolderContents(Folder()), before) << trace;
    }
  }

  bool mounted_ = false;
};

TEST_F(MakeFullDiskTest, AFullFileSystemLeavesTheFolderAsItWas) {
  std::filesystem::create_directory(Folder());
  if (const int error = MountSmallFileSystem(Folder().string())) {
    GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(error)
                 << "); the file-size limit test stands for it";
  }
  mounted_ = true;
  ExpectAllOrNothing({}, QString::fromUtf8(std::strerror(ENOSPC)));
}

TEST_F(MakeFullDiskTest, AWriteCutShortLeavesTheFolderAsItWas) {
  ExpectAllOrNothing(
      [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kFileSizeLimit, kFileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      },
      QString::fromUtf8(std::strerror(EFBIG)));
}

}  // namespace
}  // namespace kova

// The records files, beside the game state under the XDG state folder.
#include "platform/recordsfile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/hostfile.h"
#include "platform/statefile.h"

namespace kova {

namespace {

constexpr char kRecordsFolder[] = "records";
constexpr char kRecordsExt[] = ".records";
constexpr char kAsideMark[] = ".damaged-";
// Far more damaged copies than a player ever makes.
constexpr int kMaxAsideNames = 1000;
constexpr char kLockExt[] = ".lock";
// A write holds the lock for a few milliseconds; far longer is another program's doing.
constexpr auto kLockPatience = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

// Open and regular, or -1; O_NONBLOCK so a pipe put in its place never holds the open.
int OpenLockFile(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::filesystem::path name = file;
  name += kLockExt;
  const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::filesystem::path RecordsFileOf(const std::string& set_digest) {
  return GameStateFile().parent_path() / kRecordsFolder / (set_digest + kRecordsExt);
}

TRecordsBytes ReadRecordsFile(const std::filesystem::path& file) {
  THostFileBytes read = ReadHostFile(file, kMaxRecordsBytes);
  switch (read.kind) {
    case THostFileKind::Missing:
      return {};
    case THostFileKind::Refused:
      return {TRecordsBytes::TKind::Unreadable, {}};
    case THostFileKind::Read:
      break;
  }
  return {TRecordsBytes::TKind::Read, std::move(read.bytes)};
}

// renameat2 with RENAME_NOREPLACE never takes the name of a file that is already there.
std::optional<std::filesystem::path> SetRecordsAside(const std::filesystem::path& file) {
  for (int number = 1; number <= kMaxAsideNames; ++number) {
    std::filesystem::path aside = file;
    aside += kAsideMark + std::to_string(number);
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return aside;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool WriteRecordsFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return ReplaceHostFile(file, bytes);
}

TRecordsLock::TRecordsLock(const std::filesystem::path& file) {
  const int fd = OpenLockFile(file);
  if (fd < 0) return;
  const auto give_up = std::chrono::steady_clock::now() + kLockPatience;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > give_up) {
      ::close(fd);
      return;
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  fd_ = fd;
}

TRecordsLock::~TRecordsLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kova

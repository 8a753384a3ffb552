// Reading and replacing the game's own files with checks at every step, on POSIX calls.
#include "platform/hostfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace kova {

THostFileCalls SystemFileCalls() { return {::write, ::fsync, ::close, std::rename}; }

THostFileCalls HostFileCalls = SystemFileCalls();

namespace {

// A mark no file of the player's is likely to carry, then the letters mkstemp fills in.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kTempRandom = "XXXXXX";
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kWriteBits = 0222;
constexpr std::size_t kReadChunk = 64 * 1024;
// Linux's own bound on the links one path may pass through.
constexpr int kMaxLinkHops = 40;

bool NothingThere(int error) { return error == ENOENT || error == ENOTDIR; }

mode_t ModeFor(const std::filesystem::path& file) {
  struct stat existing {};
  if (::stat(file.c_str(), &existing) == 0) return existing.st_mode & kPermissionBits;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = HostFileCalls.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A writer that died before its rename leaves its temporary file behind. A live writer holds a
// lock on its own, so the files that can be locked are the ones left, and go.
void RemoveLeftTemps(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + std::string(kTempMark);
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + kTempRandom.size() || !name.starts_with(prefix)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
    ::close(fd);
  }
}

// The file a write lands in: a link is followed to its target, so that the link stays. A chain that
// does not end within the system's own bound is left as it is, and is then no file to replace.
std::filesystem::path WriteTarget(std::filesystem::path file) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) return file;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) return file;
    file = file.parent_path() / target;  // an absolute target replaces the whole path
  }
  return file;
}

// Only a regular file the user may write is replaced, root's too, and a missing one may be made.
// Renaming over a device node or a pipe would take it from the system (a link to /dev/null,
// written by root); a file made read-only keeps its bytes, as it would for any program.
bool MayReplace(const std::filesystem::path& target) {
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) != 0) return errno == ENOENT;
  return S_ISREG(existing.st_mode) && (existing.st_mode & kWriteBits) != 0 &&
         ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

// The kind is looked at before the open, so a device is never opened, and again after it, in case
// the name was replaced in between. Without O_NONBLOCK a pipe would hold the open until a writer
// came; regular files ignore the flag.
THostFileIn::THostFileIn(const std::filesystem::path& file, std::uint64_t max_bytes) {
  struct stat before {};
  if (::stat(file.c_str(), &before) != 0) {
    kind_ = NothingThere(errno) ? THostFileKind::Missing : THostFileKind::Refused;
    return;
  }
  kind_ = THostFileKind::Refused;
  if (!S_ISREG(before.st_mode)) return;
  fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) {
    if (NothingThere(errno)) kind_ = THostFileKind::Missing;
    return;
  }
  struct stat opened {};
  if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size < 0 ||
      static_cast<std::uint64_t>(opened.st_size) > max_bytes) {
    return;
  }
  size_ = static_cast<std::uint64_t>(opened.st_size);
  kind_ = THostFileKind::Read;
}

THostFileIn::~THostFileIn() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string_view> THostFileIn::Next() {
  if (kind_ != THostFileKind::Read) return std::nullopt;
  if (done_ == size_) return std::string_view();
  if (!buffer_) buffer_ = std::make_unique<char[]>(kReadChunk);
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, size_ - done_));
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer_.get(), wanted);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return std::nullopt;
  done_ += static_cast<std::uint64_t>(got);
  return std::string_view(buffer_.get(), static_cast<std::size_t>(got));
}

THostFileBytes ReadHostFile(const std::filesystem::path& file, std::uint64_t max_bytes) {
  THostFileIn in(file, max_bytes);
  THostFileBytes read{in.Kind(), {}};
  if (read.kind != THostFileKind::Read) return read;
  read.bytes.reserve(static_cast<std::size_t>(in.Size()));
  for (;;) {
    const std::optional<std::string_view> chunk = in.Next();
    if (!chunk) return {THostFileKind::Refused, {}};
    if (chunk->empty()) return read;
    read.bytes += *chunk;
  }
}

bool ReplaceHostFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path target = WriteTarget(file);
  if (!MayReplace(target)) return false;
  RemoveLeftTemps(target);
  std::string temp = target.string() + std::string(kTempMark) + std::string(kTempRandom);
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // Where locks are not to be had, left files stay, as before.
  static_cast<void>(::flock(fd, LOCK_EX | LOCK_NB));
  const bool written =
      ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && HostFileCalls.fsync(fd) == 0;
  // A disk that fills late reports it at the close; the file is not taken then either.
  const bool closed = HostFileCalls.close(fd) == 0;
  if (!written || !closed || HostFileCalls.rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

}  // namespace kova

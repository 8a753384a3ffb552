// Reading and replacing files with checks at every step, on POSIX calls.
#include "host/hostfile.h"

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

// Refused as a missing file, as the game has always told of a pipe or a device; a folder fails
// as its read would.
int KindError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENOENT; }

// The kind is looked at before the open, so a device is never opened, and again after it, in case
// the name was replaced in between. Without O_NONBLOCK a pipe would hold the open until a writer
// came; regular files ignore the flag.
struct TOpened {
  int fd = -1;
  int error = 0;
  bool no_file = false;  // something is there, but no regular file
};

TOpened OpenChecked(const std::filesystem::path& file) {
  struct stat before {};
  if (::stat(file.c_str(), &before) != 0) return {-1, errno};
  if (!S_ISREG(before.st_mode)) return {-1, KindError(before.st_mode), true};
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {-1, errno};
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const TOpened refused{-1, opened.st_mode != 0 ? KindError(opened.st_mode) : errno, true};
    ::close(fd);
    return refused;
  }
  return {fd};
}

}  // namespace

THostFileIn::THostFileIn(const std::filesystem::path& file, std::uint64_t max_bytes) {
  const TOpened opened = OpenChecked(file);
  if (opened.fd < 0) {
    Refuse(opened.error);
    if (!opened.no_file && NothingThere(opened.error)) kind_ = THostFileKind::Missing;
    return;
  }
  handle_ = opened.fd;
  struct stat info {};
  if (::fstat(opened.fd, &info) != 0 || info.st_size < 0) {
    Refuse(errno);
    return;
  }
  if (static_cast<std::uint64_t>(info.st_size) > max_bytes) {
    Refuse(EFBIG);
    return;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
  kind_ = THostFileKind::Read;
}

void THostFileIn::Refuse(int error) {
  kind_ = THostFileKind::Refused;
  error_ = error;
}

THostFileIn::~THostFileIn() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::optional<std::string_view> THostFileIn::Next() {
  if (kind_ != THostFileKind::Read) return std::nullopt;
  if (done_ == size_) return std::string_view();
  if (!buffer_) buffer_ = std::make_unique<char[]>(kReadChunk);
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, size_ - done_));
  ssize_t got = 0;
  do {
    got = ::read(static_cast<int>(handle_), buffer_.get(), wanted);
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  if (got <= 0) return std::nullopt;
  done_ += static_cast<std::uint64_t>(got);
  return std::string_view(buffer_.get(), static_cast<std::size_t>(got));
}

int OpenRegularFile(const std::filesystem::path& file) { return OpenChecked(file).fd; }

void CloseDescriptor(int fd) noexcept { ::close(fd); }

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

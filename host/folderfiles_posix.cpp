// The folder operations on POSIX calls; the lock is flock's, which dies with its process.
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>  // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "host/folderfiles.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Works on folder entries through system calls, handing back errno values where a caller may need
// the reason. A held file starts in MakeNew or TakeLeft, which open, lock and then check the name;
// WriteAndFlush and ReadAll work on that open file and share its offset, and Release closes it,
// which ends the lock. The free functions keep no state. Flushing a file does not flush its name:
// that takes FlushFolder on its folder, which nothing here calls.
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kNewFolderMode = 0777;

// The parent path of a bare name is empty, and open fails on an empty string.
fs::path FolderName(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

bool SameId(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The open file is still the one under the name, so a lock on it is a lock on the name.
bool StillAt(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  // With lstat, a link since put under the name counts as another entry.
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameId(opened, named);
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // A write of zero bytes sets no errno, and without this the loop could spin forever.
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

std::pair<THeldFile, int> THeldFile::MakeNew(const fs::path& path) {
  THeldFile held;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return {THeldFile(), errno};
  held.handle_ = fd;
  // The name is checked after the lock: since the open, another process could have taken the file
  // through TakeLeft and removed it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !StillAt(fd, path)) return {THeldFile(), EAGAIN};
  return {std::move(held), 0};
}

std::optional<THeldFile> THeldFile::TakeLeft(const fs::path& path) {
  THeldFile held;
  // O_NONBLOCK keeps a pipe from holding the open until a writer comes; the kind is then checked
  // on the descriptor, not the name.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  held.handle_ = fd;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      !StillAt(fd, path)) {
    return std::nullopt;
  }
  return held;
}

int THeldFile::WriteAndFlush(std::string_view bytes) {
  // Written through a copy of the descriptor, so that the lock stays when it is closed.
  const int fd = ::dup(static_cast<int>(handle_));
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // Some write errors show only at the close, so it is checked too; the first error is the one
  // kept.
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

std::optional<std::string> THeldFile::ReadAll(std::size_t max_bytes) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(static_cast<int>(handle_), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // Tested before appending, so text never passes the bound: with max_bytes at 5000, reads of
    // 4096 and 904 fit, while 4096 and 905 give nothing.
    if (got < 0 || text.size() + static_cast<std::size_t>(got) > max_bytes) return std::nullopt;
    if (got == 0) return text;
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

void THeldFile::Release() noexcept {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
}

TEntryKind KindOfEntry(const fs::path& path) {
  struct stat info {};
  // A link to a folder is Other, as lstat does not follow it; a failure of another kind, such as a
  // denied search, also reads as Missing.
  if (::lstat(path.c_str(), &info) != 0) return TEntryKind::Missing;
  return S_ISDIR(info.st_mode) ? TEntryKind::Folder : TEntryKind::Other;
}

std::pair<TEntryKind, int> KindFollowingLinks(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {TEntryKind::Missing, errno};
  return {S_ISDIR(info.st_mode) ? TEntryKind::Folder : TEntryKind::Other, 0};
}

bool SameEntry(const fs::path& a, const fs::path& b) {
  struct stat left {};
  struct stat right {};
  return ::lstat(a.c_str(), &left) == 0 && ::lstat(b.c_str(), &right) == 0 && SameId(left, right);
}

int MakeFolder(const fs::path& path) {
  return ::mkdir(path.c_str(), kNewFolderMode) == 0 ? 0 : errno;
}

void RemoveEmptyFolder(const fs::path& path) noexcept { ::rmdir(path.c_str()); }

int FlushFolder(const fs::path& folder) {
  const int fd = ::open(FolderName(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // A file system that cannot flush a folder's entries says EINVAL.
  int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

int RenameEntry(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  // The test and the move are one step in the kernel, so no file can appear at the target in
  // between; an existing one gives EEXIST.
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                          : errno;
}

int RemoveEntry(const fs::path& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

int MakeLink(const std::string& target, const fs::path& link) {
  return ::symlink(target.c_str(), link.c_str()) == 0 ? 0 : errno;
}

fs::path HomeFolder() {
  // An empty HOME counts as unset; the user database is asked next, and the current folder comes
  // last.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) return user->pw_dir;
  return ".";
}

}  // namespace kova

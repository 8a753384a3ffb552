// Staged under temporary names and moved into place last, after a journal in the folder has named
// every move: a write killed on the way is undone, or finished, by the next look at the folder.
#include "core/setwriting.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace kova {

namespace fs = std::filesystem;

int (*FolderWriteRename)(const char* from, const char* to) = std::rename;

namespace {

constexpr std::string_view kTemporaryPrefix = ".kova100-";
constexpr std::size_t kTemporaryDigits = 8;
// Not a temporary name: it outlives a killed write until the next look undoes or finishes it.
constexpr char kJournalName[] = ".kova100-journal";
constexpr std::string_view kJournalHead = "kova100 folder write 1\n";
constexpr std::string_view kJournalEnd = "end\n";
constexpr std::size_t kMaxJournalBytes = 1 << 20;
constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kNewFolderMode = 0777;

// One rename in the folder; `place` is its end that is no temporary name, named in failures.
struct TMove {
  fs::path from;
  fs::path to;
  fs::path place;
};

// A descriptor closed with its owner; while it is open its lock keeps others' looks away.
class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(TFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  TFd& operator=(TFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

fs::path FolderName(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

bool Exists(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The open file is still the one under the name, so a lock on it is a lock on the name.
bool StillAt(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         SameEntry(opened, named);
}

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryPrefix.size() + kTemporaryDigits &&
         name.starts_with(kTemporaryPrefix) &&
         std::all_of(name.begin() + kTemporaryPrefix.size(), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Made new and locked, or the system's error number; EAGAIN when another look took it first.
std::pair<TFd, int> MakeLocked(const fs::path& path) {
  TFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
  if (fd.Get() < 0) return {TFd(), errno};
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 || !StillAt(fd.Get(), path)) return {TFd(), EAGAIN};
  return {std::move(fd), 0};
}

// Opened and locked when no live write holds it; nothing otherwise.
std::optional<TFd> TakeLeft(const fs::path& path) {
  TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0 || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 || !StillAt(fd.Get(), path)) {
    return std::nullopt;
  }
  return fd;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The system's error number, or 0.
int FlushFolder(const fs::path& folder) {
  const int fd = ::open(FolderName(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // A file system that cannot flush a folder's entries says EINVAL: there is nothing to wait for.
  int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The moves by their names in the folder, NUL-separated (no name holds a NUL or a slash), closed
// by an end line: a journal cut short by a kill names no move, as none was made before it ended.
std::string JournalText(const std::vector<TMove>& moves) {
  std::string text(kJournalHead);
  for (const TMove& move : moves) {
    for (const fs::path* name : {&move.from, &move.to}) {
      text += name->filename().native();
      text += '\0';
    }
  }
  text += kJournalEnd;
  return text;
}

std::optional<std::vector<TMove>> ParseJournal(std::string_view text, const fs::path& folder) {
  if (!text.starts_with(kJournalHead) || !text.ends_with(kJournalEnd)) return std::nullopt;
  text.remove_prefix(kJournalHead.size());
  text.remove_suffix(kJournalEnd.size());
  std::vector<fs::path> names;
  for (std::size_t end; (end = text.find('\0')) != std::string_view::npos;) {
    const std::string_view name = text.substr(0, end);
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    names.push_back(folder / fs::path(std::string(name)));
    text.remove_prefix(end + 1);
  }
  if (!text.empty() || names.size() % 2 != 0) return std::nullopt;
  std::vector<TMove> moves;
  for (std::size_t i = 0; i < names.size(); i += 2) moves.push_back({names[i], names[i + 1], {}});
  return moves;
}

// Moves run in order, and a move's source is gone once it has run until a later move or an undo
// brings it back; so the last move whose source is gone is the last one made.
std::size_t MovesMade(const std::vector<TMove>& moves) {
  for (std::size_t made = moves.size(); made > 0; --made) {
    if (!Exists(moves[made - 1].from)) return made;
  }
  return 0;
}

// The made moves back, the last first; false when one could not be, leaving the rest for later.
bool UndoMoves(const std::vector<TMove>& moves, std::size_t made) {
  for (std::size_t i = made; i > 0; --i) {
    if (FolderWriteRename(moves[i - 1].to.c_str(), moves[i - 1].from.c_str()) != 0) return false;
  }
  return true;
}

std::optional<std::string> ReadJournal(int fd) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || text.size() + static_cast<std::size_t>(got) > kMaxJournalBytes) {
      return std::nullopt;
    }
    if (got == 0) return text;
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

// A write that died with every move made is finished: what it put aside is left over. One that
// died before is undone. False while a live write holds the journal, or when the undo must wait.
bool SettleJournal(const fs::path& folder) {
  const fs::path journal = folder / kJournalName;
  if (!Exists(journal)) return true;
  const std::optional<TFd> held = TakeLeft(journal);
  if (!held) return false;
  const std::optional<std::string> text = ReadJournal(held->Get());
  if (!text) return false;
  if (const auto moves = ParseJournal(*text, folder)) {
    const std::size_t made = MovesMade(*moves);
    if (made < moves->size() && !UndoMoves(*moves, made)) return false;
    if (FlushFolder(folder) != 0) return false;
  }
  return ::unlink(journal.c_str()) == 0;
}

// Only names of ours, only regular files, only those no live write holds.
void RemoveLeftTemporaries(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!IsTemporaryName(entry->path().filename().native())) continue;
    struct stat info {};
    if (::lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (const std::optional<TFd> held = TakeLeft(entry->path())) ::unlink(entry->path().c_str());
  }
}

// What one write into the folder has done so far, undone by the destructor unless committed.
class TFolderWrite {
 public:
  explicit TFolderWrite(fs::path folder) : folder_(std::move(folder)) {}
  ~TFolderWrite() {
    if (!in_place_) Undo();
  }
  TFolderWrite(const TFolderWrite&) = delete;
  TFolderWrite& operator=(const TFolderWrite&) = delete;

  void MakeFolder() {
    std::vector<fs::path> missing;
    for (fs::path at = folder_; !at.empty(); at = at.parent_path()) {
      struct stat info {};
      if (::stat(at.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) Fail(TWriteStep::MakeFolder, folder_, ENOTDIR);
        break;
      }
      if (errno != ENOENT) Fail(TWriteStep::MakeFolder, folder_, errno);
      missing.push_back(at);
      if (at == at.parent_path()) break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
      if (::mkdir(at->c_str(), kNewFolderMode) != 0) Fail(TWriteStep::MakeFolder, folder_, errno);
      made_folders_.push_back(*at);
    }
  }

  // The new file under a temporary name, its bytes on the disk.
  fs::path Stage(const TNewFile& file) {
    const fs::path place = folder_ / file.name;
    const fs::path temporary = NewTemporary(TWriteStep::Write, place);
    // Written through a copy of the held descriptor, whose close tells of a disk that fills late
    // while the lock stays.
    const int fd = ::dup(held_.back().Get());
    if (fd < 0) Fail(TWriteStep::Write, place, errno);
    int error = WriteAll(fd, file.bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) Fail(TWriteStep::Write, place, error);
    return temporary;
  }

  // Whatever file stands at the place goes aside first, to come back if anything fails later.
  // Where names ignore case, an entry already put aside may be the one at the place.
  void PlanAside(const fs::path& place) {
    struct stat info {};
    if (::lstat(place.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
    for (const TMove& move : plan_) {
      struct stat aside {};
      if (::lstat(move.from.c_str(), &aside) == 0 && SameEntry(aside, info)) return;
    }
    plan_.push_back({place, NewTemporary(TWriteStep::Move, place), place});
  }

  void PlanPlace(const fs::path& staged, const fs::path& place) {
    PlanAside(place);
    plan_.push_back({staged, place, place});
  }

  // The journal is on the disk before the first move, so that a kill at any move can be settled.
  void Move() {
    WriteJournal();
    for (const TMove& move : plan_) {
      if (FolderWriteRename(move.from.c_str(), move.to.c_str()) != 0) {
        Fail(TWriteStep::Move, move.place, errno);
      }
      ++made_;
    }
  }

  // From here on nothing is undone: what was put aside goes, and the folder is flushed.
  void Commit() {
    in_place_ = true;
    std::optional<EFolderWriteError> failure;
    for (const TMove& move : plan_) {
      if (move.from == move.place && ::unlink(move.to.c_str()) != 0 && !failure) {
        failure.emplace(TWriteStep::Remove, move.to, errno, true);
      }
    }
    int error = FlushFolder(folder_);
    // What could not be removed is left over, and goes at the next look.
    ::unlink(JournalPath().c_str());
    held_.clear();
    journal_ = TFd();
    if (failure) throw *failure;
    if (error != 0) throw EFolderWriteError(TWriteStep::FlushFolder, folder_, error, true);
  }

 private:
  fs::path JournalPath() const { return FolderName(folder_) / kJournalName; }

  // An unused name in the folder, made as a file locked by this write so that no one else takes
  // it and no look removes it.
  fs::path NewTemporary(TWriteStep step, const fs::path& for_place) {
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      char suffix[kTemporaryDigits + 1];
      std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
      const fs::path temporary = folder_ / (std::string(kTemporaryPrefix) + suffix);
      auto [fd, error] = MakeLocked(temporary);
      if (error == 0) {
        held_.push_back(std::move(fd));
        temporaries_.push_back(temporary);
        return temporary;
      }
      if (error != EEXIST && error != EAGAIN) Fail(step, for_place, error);
    }
    Fail(step, for_place, EEXIST);
  }

  // One journal in a folder at a time: a killed write's is settled first, a live one's waited on
  // by no one.
  void WriteJournal() {
    const fs::path journal = JournalPath();
    const fs::path& place = plan_.empty() ? folder_ : plan_.front().place;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      auto [fd, error] = MakeLocked(journal);
      if (error == EEXIST && SettleJournal(FolderName(folder_))) continue;
      if (error == EEXIST) Fail(TWriteStep::Write, place, EBUSY);
      if (error == EAGAIN) continue;
      if (error != 0) Fail(TWriteStep::Write, place, error);
      journal_ = std::move(fd);
      error = WriteAll(journal_.Get(), JournalText(plan_));
      if (error == 0 && ::fsync(journal_.Get()) != 0) error = errno;
      if (error == 0) error = FlushFolder(folder_);
      if (error != 0) Fail(TWriteStep::Write, place, error);
      return;
    }
    Fail(TWriteStep::Write, place, EBUSY);
  }

  [[noreturn]] void Fail(TWriteStep step, const fs::path& path, int error_code) const {
    throw EFolderWriteError(step, path, error_code, false);
  }

  // The moves made, back in the reverse order. Should one not go back, the journal stays for the
  // next look, with the temporary files it needs.
  void Undo() noexcept {
    const bool undone = UndoMoves(plan_, made_);
    if (undone && journal_.Get() >= 0) ::unlink(JournalPath().c_str());
    held_.clear();
    journal_ = TFd();
    if (!undone) return;
    for (const fs::path& temporary : temporaries_) ::unlink(temporary.c_str());
    for (auto folder = made_folders_.rbegin(); folder != made_folders_.rend(); ++folder) {
      ::rmdir(folder->c_str());
    }
  }

  fs::path folder_;
  std::vector<fs::path> made_folders_;
  std::vector<fs::path> temporaries_;
  std::vector<TFd> held_;
  TFd journal_;
  std::vector<TMove> plan_;
  std::size_t made_ = 0;
  bool in_place_ = false;
};

}  // namespace

EFolderWriteError::EFolderWriteError(TWriteStep step, fs::path path, int error_code, bool in_place)
    : std::system_error(error_code, std::generic_category(), path.string()),
      step_(step),
      path_(std::move(path)),
      in_place_(in_place) {}

void SettleFolderWrites(const fs::path& folder) noexcept {
  const fs::path name = FolderName(folder);
  if (SettleJournal(name)) RemoveLeftTemporaries(name);
}

void WriteFilesAllOrNothing(const fs::path& folder, const std::vector<TNewFile>& files,
                            const std::vector<fs::path>& obsolete) {
  SettleFolderWrites(folder);
  TFolderWrite write(folder);
  write.MakeFolder();
  std::vector<fs::path> staged;
  for (const TNewFile& file : files) staged.push_back(write.Stage(file));
  // The obsolete first: where names ignore case, one of them may be the entry a new file replaces.
  for (const fs::path& entry : obsolete) write.PlanAside(folder / entry.filename());
  for (std::size_t i = 0; i < files.size(); ++i) write.PlanPlace(staged[i], folder / files[i].name);
  write.Move();
  write.Commit();
}

}  // namespace kova

// Staged under temporary names, moved into place last: every move can be undone until the end.
#include "core/setwriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr char kTemporaryPrefix[] = ".kova100-";
constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kNewFolderMode = 0777;

struct TMove {
  fs::path from;
  fs::path to;
};

bool IsFolder(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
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
    auto [temporary, fd] = NewTemporary(TWriteStep::Write, place);
    int error = WriteAll(fd, file.bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) Fail(TWriteStep::Write, place, error);
    return temporary;
  }

  // Whatever file stands at the place goes aside, to come back if anything fails later.
  void MoveAside(const fs::path& place) {
    if (!Exists(place) || IsFolder(place)) return;
    auto [aside, fd] = NewTemporary(TWriteStep::Move, place);
    // An empty file that only holds the name.
    if (::close(fd) != 0) Fail(TWriteStep::Move, place, errno);
    Move(place, aside, place);
    asides_.push_back(aside);
  }

  void Place(const fs::path& staged, const fs::path& place) {
    MoveAside(place);
    Move(staged, place, place);
  }

  // From here on nothing is undone: what was put aside goes, and the folder is flushed.
  void Commit() {
    in_place_ = true;
    std::optional<EFolderWriteError> failure;
    for (const fs::path& aside : asides_) {
      if (::unlink(aside.c_str()) != 0 && !failure) {
        failure.emplace(TWriteStep::Remove, aside, errno, true);
      }
    }
    if (failure) throw *failure;
    if (const int error = FlushFolder()) {
      throw EFolderWriteError(TWriteStep::FlushFolder, folder_, error, true);
    }
  }

 private:
  // An unused name in the folder, made as an empty file so that no one else takes it.
  std::pair<fs::path, int> NewTemporary(TWriteStep step, const fs::path& for_place) {
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
      const fs::path temporary = folder_ / (std::string(kTemporaryPrefix) + suffix);
      const int fd =
          ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
      if (fd >= 0) {
        temporaries_.push_back(temporary);
        return {temporary, fd};
      }
      if (errno != EEXIST) Fail(step, for_place, errno);
    }
    Fail(step, for_place, EEXIST);
  }

  // The system's error number, or 0.
  int FlushFolder() const {
    const fs::path folder = folder_.empty() ? fs::path(".") : folder_;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // A file system that cannot flush a folder's entries says EINVAL: there is nothing to wait for.
    int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
  }

  // A failure names the place, never a temporary name.
  void Move(const fs::path& from, const fs::path& to, const fs::path& place) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(TWriteStep::Move, place, errno);
    moves_.push_back({from, to});
  }

  [[noreturn]] void Fail(TWriteStep step, const fs::path& path, int error_code) const {
    throw EFolderWriteError(step, path, error_code, false);
  }

  // Every move back in the reverse order; a temporary that could not be moved back holds a file
  // that was there before, and is kept.
  void Undo() noexcept {
    for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
      if (std::rename(move->to.c_str(), move->from.c_str()) != 0) {
        std::erase(temporaries_, move->to);
      }
    }
    for (const fs::path& temporary : temporaries_) ::unlink(temporary.c_str());
    for (auto folder = made_folders_.rbegin(); folder != made_folders_.rend(); ++folder) {
      ::rmdir(folder->c_str());
    }
  }

  fs::path folder_;
  std::vector<fs::path> made_folders_;
  std::vector<fs::path> temporaries_;
  std::vector<TMove> moves_;
  std::vector<fs::path> asides_;
  bool in_place_ = false;
};

}  // namespace

EFolderWriteError::EFolderWriteError(TWriteStep step, fs::path path, int error_code, bool in_place)
    : std::system_error(error_code, std::generic_category(), path.string()),
      step_(step),
      path_(std::move(path)),
      in_place_(in_place) {}

void WriteFilesAllOrNothing(const fs::path& folder, const std::vector<TNewFile>& files,
                            const std::vector<fs::path>& obsolete) {
  TFolderWrite write(folder);
  write.MakeFolder();
  std::vector<fs::path> staged;
  for (const TNewFile& file : files) staged.push_back(write.Stage(file));
  // The obsolete first: where names ignore case, one of them may be the entry a new file replaces.
  for (const fs::path& entry : obsolete) write.MoveAside(entry);
  for (std::size_t i = 0; i < files.size(); ++i) write.Place(staged[i], folder / files[i].name);
  write.Commit();
}

}  // namespace kova

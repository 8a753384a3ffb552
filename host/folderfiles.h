// The folder operations the all-or-nothing writes and the name fixes make, and the lock that
// keeps one look at a folder away from the files of a live write. Results are errno values, 0
// for success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kova {

// A file of ours, made new or taken over, open and locked while held.
class THeldFile {
 public:
  THeldFile() = default;
  ~THeldFile() { Release(); }
  THeldFile(THeldFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
  THeldFile& operator=(THeldFile&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }

  // Made new under the name, never over one that is there, and locked: EEXIST when the name is
  // taken, EAGAIN when another look took the new file first.
  static std::pair<THeldFile, int> MakeNew(const std::filesystem::path& path);
  // The regular file under the name, locked, when no live holder has it; nothing otherwise.
  static std::optional<THeldFile> TakeLeft(const std::filesystem::path& path);

  // All the bytes written and flushed to the disk; a disk that fills late tells at the close of
  // the copy written through.
  int WriteAndFlush(std::string_view bytes);
  // The whole file; nothing when it cannot be read or is larger than max_bytes.
  std::optional<std::string> ReadAll(std::size_t max_bytes);
  void Release() noexcept;

 private:
  std::intptr_t handle_ = -1;
};

enum class TEntryKind { Missing, Folder, Other };

// What stands at the name itself, a link not followed.
TEntryKind KindOfEntry(const std::filesystem::path& path);

// The kind of what the name leads to, links followed, and the system's error when nothing does.
std::pair<TEntryKind, int> KindFollowingLinks(const std::filesystem::path& path);

// Whether both names stand for the one entry, links not followed.
bool SameEntry(const std::filesystem::path& a, const std::filesystem::path& b);

int MakeFolder(const std::filesystem::path& path);
void RemoveEmptyFolder(const std::filesystem::path& path) noexcept;
// Its entries on the disk; a system that cannot flush a folder has nothing to wait for.
int FlushFolder(const std::filesystem::path& folder);

// Over whatever file stands at `to`, in one step.
int RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to);
// Never over what stands at `to`: EEXIST then; EINVAL where the file system cannot promise it.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
int RemoveEntry(const std::filesystem::path& path);
// A new symbolic link at `link` to the target as written; EEXIST when the name is taken.
int MakeLink(const std::string& target, const std::filesystem::path& link);

// The user's home folder, as the system names it.
std::filesystem::path HomeFolder();

}  // namespace kova

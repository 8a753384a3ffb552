// Reading a file, kind checked before it is opened, never waiting on a pipe or a device, bounded,
// its size taken at the open; and replacing one file whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace kova {

enum class THostFileKind {
  // Nothing is there: no file, a dangling link, or a folder on the way that is a file.
  Missing,
  // Something is there that is not read: a folder, a pipe, a device, a file past the bound, or
  // one that cannot be opened or read.
  Refused,
  Read,
};

// A regular file open for reading, a buffer at a time, up to the size it had when opened.
class THostFileIn {
 public:
  // Opens the file when it is a regular file (after links) of at most max_bytes.
  THostFileIn(const std::filesystem::path& file, std::uint64_t max_bytes);
  ~THostFileIn();
  THostFileIn(const THostFileIn&) = delete;
  THostFileIn& operator=(const THostFileIn&) = delete;

  // Read once the file is open.
  THostFileKind Kind() const { return kind_; }
  // Why it is not read, as an errno value: ENOENT for a pipe or a device, EISDIR for a folder,
  // EFBIG past the bound, else the system's own; 0 for a file that ended early.
  int Error() const { return error_; }
  std::uint64_t Size() const { return size_; }
  // The next bytes; empty once Size() bytes are read, nothing when a read fails or the file ends
  // early.
  std::optional<std::string_view> Next();

 private:
  void Refuse(int error);

  std::intptr_t handle_ = -1;
  THostFileKind kind_ = THostFileKind::Missing;
  int error_ = 0;
  std::uint64_t size_ = 0;
  std::uint64_t done_ = 0;
  std::unique_ptr<char[]> buffer_;
};

struct THostFileBytes {
  THostFileKind kind = THostFileKind::Missing;
  // The whole file when it was read; empty otherwise.
  std::string bytes;
};
THostFileBytes ReadHostFile(const std::filesystem::path& file, std::uint64_t max_bytes);

// The rest of an open file; nothing when a read fails or it ends early.
std::optional<std::string> ReadAll(THostFileIn& in);

// A C runtime descriptor open for reading on a regular file, under the same checks as
// THostFileIn; -1 when it is none or cannot be opened.
int OpenRegularFile(const std::filesystem::path& file);
void CloseDescriptor(int fd) noexcept;

// Puts the bytes in the file's place through a temporary file beside it: every write, the flush
// and the close are checked, and the move comes only when all of them went through, so a reader
// finds the old file or the new one, never a part. A link is followed and its target replaced in
// its own folder, the link staying. Only a regular file, or nothing, is ever replaced: a device, a
// pipe, a folder, or a file the user may not write stays as it is. The file keeps its mode. False
// when the file stays as it was.
bool ReplaceHostFile(const std::filesystem::path& file, std::string_view bytes);

#ifndef _WIN32
// The system calls a replacement makes, replaceable so that a failing disk can be shown.
struct THostFileCalls {
  ssize_t (*write)(int fd, const void* bytes, std::size_t count);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
extern THostFileCalls HostFileCalls;
// The calls of the system itself.
THostFileCalls SystemFileCalls();
#endif

}  // namespace kova

// Where each puzzle set's records are kept, read, set aside when damaged, and replaced whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "host/folderfiles.h"

namespace kova {

// $XDG_STATE_HOME/kova100/records/<digest>.records: one file per set, named by its contents.
std::filesystem::path RecordsFileOf(const std::string& set_digest);

struct TRecordsBytes {
  enum class TKind { Missing, Unreadable, Read };
  TKind kind = TKind::Missing;
  std::string bytes;
};
// A records file is a few lines: one past this many bytes is Unreadable.
inline constexpr std::uint64_t kMaxRecordsBytes = 16 * 1024;
TRecordsBytes ReadRecordsFile(const std::filesystem::path& file);
// Moves whatever stands at the file's name to a name of its own beside it, never over another
// file; the name it now has, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetRecordsAside(const std::filesystem::path& file);
// Makes the folders when missing and replaces the file whole; false when the old file stays.
bool WriteRecordsFile(const std::filesystem::path& file, const std::string& bytes);

// Held while one running game reads a records file, sets it aside or replaces it, so every copy of
// the game takes its turn with it. The lock is on a file of its own beside the records file, which
// the rename of every write replaces. A lock another program holds for seconds is not waited out.
class TRecordsLock {
 public:
  explicit TRecordsLock(const std::filesystem::path& file);
  TRecordsLock(const TRecordsLock&) = delete;
  TRecordsLock& operator=(const TRecordsLock&) = delete;

  bool Held() const { return held_.has_value(); }

 private:
  std::optional<THeldFile> held_;
};

}  // namespace kova

// Where each puzzle set's records are kept, read, set aside when damaged, and replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kova {

// $XDG_STATE_HOME/kova100/records/<digest>.records: one file per set, named by its contents.
std::filesystem::path RecordsFileOf(const std::string& set_digest);

struct TRecordsBytes {
  enum class TKind { Missing, Unreadable, Read };
  TKind kind = TKind::Missing;
  std::string bytes;
};
TRecordsBytes ReadRecordsFile(const std::filesystem::path& file);
// Moves whatever stands at the file's name to a name of its own beside it, never over another
// file; the name it now has, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetRecordsAside(const std::filesystem::path& file);
// Makes the folders when missing and replaces the file whole; false when the old file stays.
bool WriteRecordsFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace kova

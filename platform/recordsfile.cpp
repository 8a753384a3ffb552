// The records files, beside the game state under the XDG state folder.
#include "platform/recordsfile.h"

#include <cerrno>
#include <cstdint>

#include "host/folderfiles.h"
#include "host/hostfile.h"
#include "platform/statefile.h"

namespace kova {

namespace {

constexpr char kRecordsFolder[] = "records";
constexpr char kRecordsExt[] = ".records";
constexpr char kAsideMark[] = ".damaged-";
// A records file is a few lines.
constexpr std::uint64_t kMaxRecordsBytes = 16 * 1024;
// Far more damaged copies than a player ever makes.
constexpr int kMaxAsideNames = 1000;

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

// Never takes the name of a file that is already there.
std::optional<std::filesystem::path> SetRecordsAside(const std::filesystem::path& file) {
  for (int number = 1; number <= kMaxAsideNames; ++number) {
    std::filesystem::path aside = file;
    aside += kAsideMark + std::to_string(number);
    const int error = RenameWithoutReplacing(file, aside);
    if (error == 0) return aside;
    if (error != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool WriteRecordsFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return ReplaceHostFile(file, bytes);
}

}  // namespace kova

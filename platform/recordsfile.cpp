// The records files, beside the game state under the XDG state folder.
#include "platform/recordsfile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

#include "host/folderfiles.h"
#include "host/hostfile.h"
#include "platform/statefile.h"

namespace kova {

namespace {

constexpr char kRecordsFolder[] = "records";
constexpr char kRecordsExt[] = ".records";
constexpr char kAsideMark[] = ".damaged-";
// Far more damaged copies than a player ever makes.
constexpr int kMaxAsideNames = 1000;
constexpr char kLockExt[] = ".lock";
// A write holds the lock for a few milliseconds; far longer is another program's doing.
constexpr auto kLockPatience = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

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

// The lock file is taken when it is there and made when it is not; a live holder is waited for.
TRecordsLock::TRecordsLock(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::filesystem::path name = file;
  name += kLockExt;
  const auto give_up = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    if (std::optional<THeldFile> taken = THeldFile::TakeLeft(name)) {
      held_ = std::move(taken);
      return;
    }
    auto [made, error] = THeldFile::MakeNew(name);
    if (error == 0) {
      held_ = std::move(made);
      return;
    }
    if ((error != EEXIST && error != EAGAIN) || std::chrono::steady_clock::now() > give_up) return;
    std::this_thread::sleep_for(kLockRetry);
  }
}

}  // namespace kova

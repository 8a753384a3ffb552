// The state file under the XDG state folder, and the digest that ties it to a puzzle set's bytes.
#include "platform/statefile.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "host/hostfile.h"
#include "platform/setdigest.h"

namespace kova {

namespace {

constexpr char kAppFolder[] = "kova100";
constexpr char kStateFileName[] = "game.state";
constexpr char kDefaultStateFolder[] = ".local/state";
// A state holds a path and at most a hundred cells: a few kilobytes.
constexpr std::uint64_t kMaxStateBytes = 64 * 1024;
// A set's file is digested whatever its size, a buffer at a time; the bound only keeps out what
// no file system holds.
constexpr std::uint64_t kNoDigestBound = UINT64_MAX;

// False, leaving the file's digest unfinished, when it is no regular file or cannot be read to its
// end.
bool AddFile(TSetDigest& digest, const std::filesystem::path& file) {
  THostFileIn in(file, kNoDigestBound);
  if (in.Kind() != THostFileKind::Read) return false;
  for (;;) {
    const std::optional<std::string_view> chunk = in.Next();
    if (!chunk) return false;
    if (chunk->empty()) break;
    digest.Add(*chunk);
  }
  digest.EndFile();
  return true;
}

}  // namespace

std::filesystem::path GameStateFile() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // The base directory rules ignore a relative XDG_STATE_HOME.
  const std::filesystem::path base =
      (state != nullptr && *state == '/')
          ? std::filesystem::path(state)
          : std::filesystem::path(QDir::homePath().toStdString()) / kDefaultStateFolder;
  return base / kAppFolder / kStateFileName;
}

TStateBytes ReadStateFile(const std::filesystem::path& file) {
  THostFileBytes read = ReadHostFile(file, kMaxStateBytes);
  switch (read.kind) {
    case THostFileKind::Missing:
      return {};
    case THostFileKind::Refused:
      return {TStateBytes::TKind::Unreadable, {}};
    case THostFileKind::Read:
      break;
  }
  return {TStateBytes::TKind::Read, std::move(read.bytes)};
}

bool WriteStateFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return ReplaceHostFile(file, bytes);
}

std::string FilesDigest(const std::vector<std::filesystem::path>& files) {
  TSetDigest digest;
  for (const std::filesystem::path& name : files) {
    if (!AddFile(digest, name)) digest.Absent();
  }
  return digest.Result();
}

}  // namespace kova

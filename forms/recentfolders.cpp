// The recent folders as keys Folder1 to Folder20 of one section, so a player can read and edit
// them.
#include "forms/recentfolders.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "forms/soundswitch.h"
#include "host/hostfile.h"
#include "platform/profile.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr char kRecentSection[] = "Recent";
constexpr std::uint64_t kMaxSettingsBytes = 1 << 20;

// Built on the first call and kept for the whole run, so the string views KeptFolders takes of
// these names stay valid. Index 0 is Folder1 and index 19 is Folder20.
const std::array<std::string, kMaxRecentFolders>& FolderKeys() {
  static const auto keys = [] {
    std::array<std::string, kMaxRecentFolders> names;
    for (int k = 0; k < kMaxRecentFolders; ++k) names[k] = "Folder" + std::to_string(k + 1);
    return names;
  }();
  return keys;
}

std::vector<fs::path> KeptFolders() {
  const THostFileBytes file = ReadHostFile(OwnSettingsFile(), kMaxSettingsBytes);
  const std::vector<std::string_view> keys(FolderKeys().begin(), FolderKeys().end());
  std::vector<fs::path> folders;
  // A missing key reads as the empty default and is skipped, so gaps close up: with only Folder1
  // and Folder3 filled, two folders come back in that order.
  for (const std::string& value : ProfileStringsIn(file.bytes, kRecentSection, keys, "")) {
    if (!value.empty()) folders.emplace_back(value);
  }
  return folders;
}

bool IsFolder(const fs::path& folder) {
  std::error_code error;
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  return fs::is_directory(folder, error);
}

}  // namespace

std::vector<fs::path> RecentFolders() {
  std::vector<fs::path> folders = KeptFolders();
  std::erase_if(folders, [](const fs::path& folder) { return !IsFolder(folder); });
  return folders;
}

void RememberFolder(const fs::path& folder) {
  std::error_code error;
  // An empty path means the current folder. Normalising works on the text alone, so "/a/x/../b"
  // becomes "/a/b" and symbolic links are not resolved.
  fs::path absolute = fs::absolute(folder.empty() ? "." : folder, error).lexically_normal();
  if (error) return;
  // A folder name ends without a separator, so "a/b/" and "a/b" are one folder.
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  const std::string name = absolute.string();
  // A line break would end the key's line early.
  if (name.find_first_of("\r\n") != std::string::npos) return;
  // Folders that no longer exist are already left out here, so the write below also drops them
  // from the file.
  std::vector<fs::path> folders = RecentFolders();
  std::erase(folders, absolute);
  folders.insert(folders.begin(), absolute);
  // A new folder on a full list makes 21, and the oldest falls off the end.
  if (folders.size() > kMaxRecentFolders) folders.resize(kMaxRecentFolders);
  // Always one value per key: with three folders, Folder4 to Folder20 are written empty, which
  // clears what they held before.
  std::vector<std::string> values(kMaxRecentFolders);
  std::ranges::transform(folders, values.begin(),
                         [](const fs::path& each) { return each.string(); });
  std::vector<TProfileEntry> entries;
  for (int k = 0; k < kMaxRecentFolders; ++k) entries.push_back({FolderKeys()[k], values[k]});
  WritePrivateProfileStrings(kRecentSection, entries, OwnSettingsFile());
}

}  // namespace kova

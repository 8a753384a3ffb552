// Matching event names against the host's case-sensitive file system, inside the puzzle's folder.
#include "platform/eventpath.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/cp932.h"
#include "core/filenames.h"
#include "core/nocase.h"

namespace kova {

namespace {

namespace fs = std::filesystem;

constexpr char kWindowsSeparator = '\\';
// Never the second byte of a double-byte character, so a plain search finds a drive.
constexpr char kDriveSeparator = ':';
constexpr std::string_view kParentFolder = "..";

// A drive, the root or a climb out: the name points outside the puzzle's folder.
bool LeavesTheFolder(const std::string& cp932, const std::vector<std::string>& components) {
  return cp932.front() == kWindowsSeparator || cp932.find(kDriveSeparator) != std::string::npos ||
         std::find(components.begin(), components.end(), kParentFolder) != components.end();
}

// As UTF-8, exactly or in any case; else as the component's own CP932 bytes, which archives
// unpacked without name conversion leave on disk, exactly or in any case of its ASCII letters.
std::optional<fs::path> FindComponent(const fs::path& folder, const std::string& cp932) {
  const std::string utf8 = Cp932ToUtf8(cp932);
  std::error_code error;
  if (fs::exists(folder / utf8, error)) return folder / utf8;
  if (auto entry = EntryIgnoringCase(folder, utf8)) return entry;
  if (fs::exists(folder / cp932, error)) return folder / cp932;
  return EntryIgnoringCase(folder, cp932);
}

}  // namespace

fs::path ResolveEventName(const std::string& cp932_name, const fs::path& puzzle_folder) {
  if (cp932_name.empty()) return {};
  std::vector<std::string> components = SplitWindowsName(cp932_name);
  if (LeavesTheFolder(cp932_name, components) && !components.empty()) {
    components = {components.back()};
  }
  fs::path exact = puzzle_folder;
  std::optional<fs::path> found = puzzle_folder;
  for (const std::string& component : components) {
    exact /= Cp932ToUtf8(component);
    if (found) found = FindComponent(*found, component);
  }
  return found.value_or(exact);
}

}  // namespace kova

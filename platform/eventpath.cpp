// Matching event names against the host's case-sensitive file system.
#include "platform/eventpath.h"

#include <QString>
#include <optional>
#include <vector>

#include "core/filenames.h"

namespace kova {

namespace {

namespace fs = std::filesystem;

constexpr char kHostSeparator = '/';
constexpr char kDriveSeparator = ':';

// Qt folds case by Unicode, so full-width and accented letters match too.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Several entries can differ only in case here; the first by name is taken, every time.
std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, const std::string& name) {
  std::optional<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path entry_name = entry.path().filename();
    if (SameIgnoringCase(entry_name.string(), name) && (!found || entry_name < found->filename())) {
      found = entry.path();
    }
  }
  return found;
}

// Each component as it is when it exists, else an entry that differs only in case.
std::optional<fs::path> FindIgnoringCase(const fs::path& base, const fs::path& relative) {
  fs::path at = base;
  for (const fs::path& component : relative) {
    if (component.empty()) continue;
    std::error_code error;
    if (fs::exists(at / component, error)) {
      at /= component;
      continue;
    }
    const std::optional<fs::path> entry = EntryIgnoringCase(at, component.string());
    if (!entry) return std::nullopt;
    at = *entry;
  }
  return at;
}

struct Candidate {
  fs::path base;
  fs::path relative;
};

// Where the name may lie, in the order they are tried.
std::vector<Candidate> Candidates(const std::string& host_name, const fs::path& puzzle_folder) {
  const auto last_separator = host_name.find_last_of({kHostSeparator, kDriveSeparator});
  const fs::path last_component =
      last_separator == std::string::npos ? host_name : host_name.substr(last_separator + 1);
  if (host_name.find(kDriveSeparator) != std::string::npos) {
    return {{puzzle_folder, last_component}};
  }
  if (host_name.front() == kHostSeparator) {
    const fs::path root(std::string(1, kHostSeparator));
    return {{root, fs::path(host_name).relative_path()}, {puzzle_folder, last_component}};
  }
  return {{puzzle_folder, host_name}};
}

}  // namespace

fs::path ResolveEventName(const std::string& cp932_name, const fs::path& puzzle_folder) {
  if (cp932_name.empty()) return {};
  const std::vector<Candidate> candidates =
      Candidates(WindowsNameToHostPath(cp932_name), puzzle_folder);
  for (const Candidate& candidate : candidates) {
    if (auto found = FindIgnoringCase(candidate.base, candidate.relative)) return *found;
  }
  return candidates.front().base / candidates.front().relative;
}

}  // namespace kova

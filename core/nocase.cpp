// Case-insensitive lookups in one folder; the exact name always wins.
#include "core/nocase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "core/cp932.h"
#include "core/utf8.h"
#include "host/casefold.h"
#include "host/names.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Matches file names that differ only in case. A pair is compared by ASCII letters first, then by
// folded Unicode characters. The folder scan sorts its matches; the single-entry lookup takes the
// first of them, and the path lookup falls back on that when the exact path is not found.
bool SameFolded(std::string_view a, std::string_view b) {
  // Without a working fold, empty results could equal each other and make different names of the
  // same length match.
  if (!FoldedCase(U'a')) return false;
  const std::optional<std::u32string> left = Utf8Characters(a);
  const std::optional<std::u32string> right = Utf8Characters(b);
  return left && right &&
         std::equal(left->begin(), left->end(), right->begin(), right->end(),
                    [](char32_t x, char32_t y) { return FoldedCase(x) == FoldedCase(y); });
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return SameIgnoringAsciiCase(a, b) || SameFolded(a, b);
}

std::vector<fs::path> EntriesIgnoringCase(const fs::path& folder, std::string_view name) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(folder.empty() ? fs::path(".") : folder, error)) {
    const fs::path entry_name = entry.path().filename();
    // Built from the folder as given, so a search with an empty folder yields "cat.kod", not
    // "./cat.kod".
    if (SameNameIgnoringCase(NameBytes(entry_name), name)) found.push_back(folder / entry_name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Several entries can differ only in case here; the first by name is taken, every time.
std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, std::string_view name) {
  const std::vector<fs::path> found = EntriesIgnoringCase(folder, name);
  if (found.empty()) return std::nullopt;
  return found.front();
}

fs::path ExistingIgnoringCase(const fs::path& path) {
  std::error_code error;
  // An error here counts as not existing, so the search still runs.
  if (fs::exists(path, error)) return path;
  return EntryIgnoringCase(path.parent_path(), NameBytes(path.filename())).value_or(path);
}

}  // namespace kova

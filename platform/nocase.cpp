// Case-insensitive lookups in one folder; the exact name always wins.
#include "platform/nocase.h"

#include <QString>
#include <system_error>

#include "core/cp932.h"
#include "core/utf8.h"

namespace kova {

namespace fs = std::filesystem;

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (SameIgnoringAsciiCase(a, b)) return true;
  // Qt folds case by Unicode, so full-width and accented letters match too.
  return IsUtf8(a) && IsUtf8(b) &&
         QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Several entries can differ only in case here; the first by name is taken, every time.
std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, const std::string& name) {
  std::optional<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path entry_name = entry.path().filename();
    if (SameNameIgnoringCase(entry_name.string(), name) &&
        (!found || entry_name < found->filename())) {
      found = entry.path();
    }
  }
  return found;
}

fs::path ExistingIgnoringCase(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) return path;
  return EntryIgnoringCase(path.parent_path(), path.filename().string()).value_or(path);
}

}  // namespace kova

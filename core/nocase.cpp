// Case-insensitive lookups in one folder; the exact name always wins.
#include "core/nocase.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "core/cp932.h"
#include "core/utf8.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Unicode's case tables, whatever locale the program runs in; built into glibc since 2.35.
locale_t UnicodeCase() {
  static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return locale;
}

// Lower of upper, so that letters with two lower forms (ſ and s, ς and σ) meet as well.
char32_t Folded(char32_t c, locale_t locale) {
  const auto wide = static_cast<wint_t>(c);
  return static_cast<char32_t>(::towlower_l(::towupper_l(wide, locale), locale));
}

bool SameFolded(std::string_view a, std::string_view b) {
  const locale_t locale = UnicodeCase();
  if (locale == locale_t{}) return false;
  const std::optional<std::u32string> left = Utf8Characters(a);
  const std::optional<std::u32string> right = Utf8Characters(b);
  return left && right &&
         std::equal(left->begin(), left->end(), right->begin(), right->end(),
                    [&](char32_t x, char32_t y) { return Folded(x, locale) == Folded(y, locale); });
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
    if (SameNameIgnoringCase(entry_name.native(), name)) found.push_back(folder / entry_name);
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
  if (fs::exists(path, error)) return path;
  return EntryIgnoringCase(path.parent_path(), path.filename().native()).value_or(path);
}

}  // namespace kova

// Case folding from glibc's Unicode tables, whatever locale the program runs in.
#include <locale.h>
#include <wctype.h>

#include "host/casefold.h"

namespace kova {

namespace {

// Built into glibc since 2.35.
locale_t UnicodeCase() {
  static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return locale;
}

}  // namespace

std::optional<char32_t> FoldedCase(char32_t c) {
  const locale_t locale = UnicodeCase();
  if (locale == locale_t{}) return std::nullopt;
  const auto wide = static_cast<wint_t>(c);
  return static_cast<char32_t>(::towlower_l(::towupper_l(wide, locale), locale));
}

}  // namespace kova

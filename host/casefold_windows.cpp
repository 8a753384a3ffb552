// Case folding from Windows' own tables, as its file systems compare names, locale-free.
#include <windows.h>

#include "host/casefold.h"

namespace kova {

namespace {

// One character as UTF-16, a surrogate pair beyond the first plane.
int ToUtf16(char32_t c, wchar_t (&units)[2]) {
  if (c < 0x10000) {
    units[0] = static_cast<wchar_t>(c);
    return 1;
  }
  const char32_t beyond = c - 0x10000;
  units[0] = static_cast<wchar_t>(0xD800 + (beyond >> 10));
  units[1] = static_cast<wchar_t>(0xDC00 + (beyond & 0x3FF));
  return 2;
}

char32_t FromUtf16(const wchar_t* units, int count) {
  if (count == 1) return units[0];
  return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) +
         (static_cast<char32_t>(units[1]) - 0xDC00);
}

// The character itself when the mapping would change its length.
char32_t Mapped(char32_t c, DWORD mapping) {
  wchar_t in[2];
  wchar_t out[2];
  const int count = ToUtf16(c, in);
  const int mapped =
      ::LCMapStringEx(LOCALE_NAME_INVARIANT, mapping, in, count, out, 2, nullptr, nullptr, 0);
  return mapped == count ? FromUtf16(out, mapped) : c;
}

// The second lower forms of letters, which Windows' upper case leaves as they are, and Unicode's
// (as glibc has it) takes to the capital of the first.
struct TSecondForm {
  char32_t letter;
  char32_t first;
};
constexpr TSecondForm kSecondForms[] = {
    {0x017F, U's'},   {0x03C2, 0x03C3}, {0x03D0, 0x03B2}, {0x03D1, 0x03B8},
    {0x03D5, 0x03C6}, {0x03D6, 0x03C0}, {0x03F0, 0x03BA}, {0x03F1, 0x03C1},
    {0x03F5, 0x03B5}, {0x1E9B, 0x1E61}, {0x1FBE, 0x03B9},
};

char32_t FirstForm(char32_t c) {
  for (const TSecondForm& form : kSecondForms) {
    if (form.letter == c) return form.first;
  }
  return c;
}

}  // namespace

std::optional<char32_t> FoldedCase(char32_t c) {
  return Mapped(Mapped(FirstForm(c), LCMAP_UPPERCASE), LCMAP_LOWERCASE);
}

}  // namespace kova

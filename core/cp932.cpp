// CP932 to and from UTF-8 through the host's table; names compared as Windows compares them.
#include "core/cp932.h"

#include "host/cp932text.h"

namespace kova {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return *HostCp932ToUtf8(cp932, TBadBytes::Replace);
}

std::optional<std::string> Cp932ToUtf8IfValid(std::string_view cp932) {
  return HostCp932ToUtf8(cp932, TBadBytes::Refuse);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return HostUtf8ToCp932(utf8); }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    // Equal lead bytes: the trail bytes must be equal as they stand.
    if (IsLeadByte(static_cast<unsigned char>(a[i])) && ++i < a.size() && a[i] != b[i])
      return false;
  }
  return true;
}

}  // namespace kova

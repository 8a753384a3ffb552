// CP932 conversion through Windows' own code page 932, never taking a near fit for a character
// it cannot write.
#include <windows.h>

#include <algorithm>

#include "host/cp932text.h"

namespace kova {

namespace {

constexpr UINT kCp932 = 932;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::optional<std::wstring> Wide(UINT code_page, std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int length =
      ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Windows gives these single bytes characters of their own (U+0080, U+F8F0 to U+F8F3) that
// glibc's table, and so every set file read on Linux, has none of: they stay bad bytes here too.
bool IsWindowsOnlyByte(unsigned char byte) { return byte == 0x80 || byte == 0xA0 || byte >= 0xFD; }

bool IsWindowsOnlyCharacter(wchar_t c) { return c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3); }

bool HasWindowsOnlyByte(std::string_view cp932) {
  for (std::size_t at = 0; at < cp932.size(); ++at) {
    const auto byte = static_cast<unsigned char>(cp932[at]);
    if (IsLeadByte(byte)) {
      ++at;
    } else if (IsWindowsOnlyByte(byte)) {
      return true;
    }
  }
  return false;
}

// A character at a time, as iconv goes on after a bad byte: a lead byte whose pair is no
// character is the bad byte, and its trail byte is read afresh.
std::string ReplacingBadBytes(std::string_view cp932) {
  std::string utf8;
  for (std::size_t at = 0; at < cp932.size();) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(cp932[at])) && at + 1 < cp932.size();
    if (pair) {
      if (const auto wide = Wide(kCp932, cp932.substr(at, 2))) {
        utf8 += Utf8(*wide);
        at += 2;
        continue;
      }
    }
    const bool alone_bad = pair || IsWindowsOnlyByte(static_cast<unsigned char>(cp932[at]));
    const std::optional<std::wstring> single =
        alone_bad ? std::nullopt : Wide(kCp932, cp932.substr(at, 1));
    utf8 += single ? Utf8(*single) : std::string(kReplacement);
    ++at;
  }
  return utf8;
}

}  // namespace

std::optional<std::string> HostCp932ToUtf8(std::string_view cp932, TBadBytes bad) {
  if (!HasWindowsOnlyByte(cp932)) {
    if (const std::optional<std::wstring> wide = Wide(kCp932, cp932)) return Utf8(*wide);
  }
  if (bad == TBadBytes::Refuse) return std::nullopt;
  return ReplacingBadBytes(cp932);
}

std::optional<std::string> HostUtf8ToCp932(std::string_view utf8) {
  const std::optional<std::wstring> wide = Wide(CP_UTF8, utf8);
  if (!wide || std::any_of(wide->begin(), wide->end(), IsWindowsOnlyCharacter)) return std::nullopt;
  if (wide->empty()) return std::string();
  const int size = static_cast<int>(wide->size());
  BOOL defaulted = FALSE;
  const int length = ::WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide->data(), size,
                                           nullptr, 0, nullptr, &defaulted);
  if (length <= 0 || defaulted) return std::nullopt;
  std::string cp932(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide->data(), size, cp932.data(), length,
                        nullptr, &defaulted);
  return cp932;
}

}  // namespace kova

// The game's texts are CP932 (Shift-JIS as Windows writes it); this converts them to and from
// UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

// Never fails on any input: a byte that starts no CP932 character becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// nullopt when a byte starts no CP932 character.
std::optional<std::string> Cp932ToUtf8IfValid(std::string_view cp932);

// nullopt when the text is not UTF-8 or holds a character CP932 cannot write.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The first byte of a double-byte CP932 character; the byte after it may be any value, "\" too.
constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Equal but for the case of ASCII letters, as Windows compares names; the second byte of a
// double-byte character is never taken for a letter.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace kova

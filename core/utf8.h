// UTF-8 checks, and command-line arguments as text that keeps every byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

// Well-formed UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

// The characters of well-formed UTF-8; nullopt for anything else.
std::optional<std::u32string> Utf8Characters(std::string_view bytes);

// An argument as UTF-16 text: each byte that starts no UTF-8 character stands as the lone
// surrogate U+DC80 to U+DCFF, so ArgumentBytes gives the argument's bytes back exactly.
std::u16string ArgumentText(std::string_view bytes);
std::string ArgumentBytes(std::u16string_view text);

}  // namespace kova

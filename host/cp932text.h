// CP932 (Shift-JIS as Windows writes it) to UTF-8 and back through the system's own table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

enum class TBadBytes {
  Replace,  // a byte that starts no character becomes U+FFFD, and the text goes on
  Refuse,   // the whole text is refused
};

std::optional<std::string> HostCp932ToUtf8(std::string_view cp932, TBadBytes bad);

// nullopt when the text is not UTF-8 or holds a character CP932 cannot write (no near fit is
// taken for it).
std::optional<std::string> HostUtf8ToCp932(std::string_view utf8);

}  // namespace kova

// The messages that carry a value.
#include "core/messages.h"

#include <string_view>

#include "core/cp932.h"

namespace kova::msg {

namespace {

constexpr std::string_view kIoErrorPattern = "I/O エラー (%d)";
constexpr std::string_view kNotAnIntegerPattern = "'%s' は整数ではありません";
constexpr std::string_view kCannotOpenPattern = "ファイル %s は開けません";

// Each pattern holds exactly one two-byte placeholder such as "%s".
constexpr std::size_t kPlaceholderLength = 2;

std::string Fill(std::string_view pattern, std::string_view value) {
  const auto at = pattern.find('%');
  std::string text(pattern.substr(0, at));
  text += value;
  text += pattern.substr(at + kPlaceholderLength);
  return text;
}

}  // namespace

std::string FillIn(std::string_view text, const std::vector<std::string>& args) {
  std::string filled;
  auto next = args.begin();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t mark = text.find('%', at);
    filled += text.substr(at, mark - at);
    if (mark == std::string_view::npos) break;
    const bool placeholder =
        mark + 1 < text.size() && (text[mark + 1] == 's' || text[mark + 1] == 'd');
    if (placeholder && next != args.end()) {
      filled += *next++;
    } else {
      filled += text.substr(mark, placeholder ? kPlaceholderLength : 1);
    }
    at = mark + (placeholder ? kPlaceholderLength : 1);
  }
  return filled;
}

std::string IoError(int error_code) { return Fill(kIoErrorPattern, std::to_string(error_code)); }

std::string NotAnInteger(const std::string& cp932_line) {
  return Fill(kNotAnIntegerPattern, Cp932ToUtf8(cp932_line));
}

std::string CannotOpen(const std::string& utf8_name) { return Fill(kCannotOpenPattern, utf8_name); }

}  // namespace kova::msg

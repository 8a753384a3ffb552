// Messages put together: the arguments in their text's placeholders.
#include "core/messages.h"

#include <atomic>
#include <cstddef>
#include <optional>

#include "core/cp932.h"

namespace kova::msg {

namespace {

constexpr std::size_t kDecimalBase = 10;

// Read from any thread that reports; replaced only while the game switches language.
std::atomic<const TTranslation*> translation_in_use{nullptr};

bool IsConversion(char c) { return c == 's' || c == 'd'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct TPlaceholder {
  std::size_t length;
  // 0-based; nullopt for the next argument in order.
  std::optional<std::size_t> position;
};

// The placeholder that begins at text[at], which holds "%".
std::optional<TPlaceholder> PlaceholderAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  // The letter only ends the placeholder: arguments arrive as strings, so "%s" and "%d" are filled
  // alike.
  if (end < text.size() && IsConversion(text[end])) return TPlaceholder{2, std::nullopt};
  std::size_t number = 0;
  for (; end < text.size() && IsDigit(text[end]); ++end)
    number = number * kDecimalBase + static_cast<std::size_t>(text[end] - '0');
  // A number counts only with "$" and a conversion letter after it, and positions start at 1. So
  // "%5" and "%0$s" are no placeholders, and FillIn copies them as plain text.
  const bool positional =
      number > 0 && end + 1 < text.size() && text[end] == '$' && IsConversion(text[end + 1]);
  if (!positional) return std::nullopt;
  // For "%1$s" at 0, end stops on the "$" at 2: the length is 2 + 2 - 0 = 4 and the position 1 - 1
  // = 0.
  return TPlaceholder{end + 2 - at, number - 1};
}

}  // namespace

std::string_view Text(TTextId id) {
  // Acquire pairs with the release store in UseTranslation, so a thread that sees the new pointer
  // also sees the object as it was built before the switch.
  const TTranslation* translation = translation_in_use.load(std::memory_order_acquire);
  return translation ? translation->Text(id) : JapaneseText(id);
}

void UseTranslation(const TTranslation* translation) {
  translation_in_use.store(translation, std::memory_order_release);
}

std::string Text(const TMessage& message) { return FillIn(Text(message.id), message.args); }

std::string FillIn(std::string_view text, const std::vector<std::string>& args) {
  std::string filled;
  std::size_t next_argument = 0;
  for (std::size_t at = 0; at < text.size();) {
    // UTF-8 keeps "%" out of its multi-byte characters, so a scan by bytes finds only real ones.
    const auto placeholder = text[at] == '%' ? PlaceholderAt(text, at) : std::nullopt;
    if (!placeholder) {
      filled += text[at++];
      continue;
    }
    const std::size_t argument = placeholder->position.value_or(next_argument++);
    if (argument < args.size()) {
      // The argument goes straight to the output and is not scanned again, so a "%s" inside a file
      // name stays as it is.
      filled += args[argument];
    } else {
      filled += text.substr(at, placeholder->length);
    }
    at += placeholder->length;
  }
  return filled;
}

TMessage IoError(int error_code) { return {kIoError, {std::to_string(error_code)}}; }

TMessage NotAnInteger(const std::string& cp932_line) {
  return {kNotAnInteger, {Cp932ToUtf8(cp932_line)}};
}

TMessage CannotOpen(const std::string& utf8_name) { return {kCannotOpen, {utf8_name}}; }

}  // namespace kova::msg

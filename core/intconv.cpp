// Parses one number line; every way it can fail ends in the same conversion error.
#include "core/intconv.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/messages.h"

namespace kova {

namespace {

constexpr char kHexMark = '$';
constexpr uint32_t kDecimalBase = 10;
constexpr uint32_t kHexBase = 16;
constexpr uint32_t kHexLetterValue = 10;
// The magnitude of the most negative 32-bit value, one beyond the most positive.
constexpr uint64_t kMaxNegativeMagnitude = uint64_t{std::numeric_limits<int32_t>::max()} + 1;

std::optional<uint32_t> DigitValue(char c, uint32_t base) {
  uint32_t value;
  if (c >= '0' && c <= '9') {
    value = static_cast<uint32_t>(c - '0');
  } else if (c >= 'A' && c <= 'F') {
    value = static_cast<uint32_t>(c - 'A') + kHexLetterValue;
  } else if (c >= 'a' && c <= 'f') {
    value = static_cast<uint32_t>(c - 'a') + kHexLetterValue;
  } else {
    return std::nullopt;
  }
  if (value >= base) return std::nullopt;
  return value;
}

// At least one digit, all of the base, the value not above the limit.
std::optional<uint64_t> Magnitude(std::string_view digits, uint32_t base, uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : digits) {
    const auto digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    value = value * base + *digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::optional<int32_t> Parse(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);

  uint32_t base = kDecimalBase;
  if (!text.empty() && text.front() == kHexMark) {
    base = kHexBase;
    text.remove_prefix(1);
  }
  // Hex is a signed value too: $80000000 lies outside the range as 2147483648 does.
  const uint64_t limit = negative ? kMaxNegativeMagnitude : kMaxNegativeMagnitude - 1;
  const auto magnitude = Magnitude(text, base, limit);
  if (!magnitude) return std::nullopt;
  const auto value = static_cast<int64_t>(*magnitude);
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

int32_t StrToInt(std::string_view cp932_text) {
  const auto value = Parse(cp932_text);
  if (!value) throw EConvertError(msg::NotAnInteger(std::string(cp932_text)));
  return *value;
}

int16_t StrToInt16(std::string_view cp932_text) {
  return static_cast<int16_t>(StrToInt(cp932_text));
}

}  // namespace kova

// A strict UTF-8 decoder serves both the check and the byte-keeping argument text.
#include "core/utf8.h"

#include <iterator>
#include <optional>

namespace kova {

namespace {

// Converts between UTF-8 bytes, code points and UTF-16, refusing malformed UTF-8 or carrying it
// through unchanged. DecodeAt reads one character or reports failure; Utf8Characters gives up at
// the first failure, while ArgumentText turns the failing byte into a lone surrogate and goes on.
// ArgumentBytes reverses that, which works because DecodeAt never yields a surrogate itself.
constexpr char32_t kMaxCode = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateBase = 0x10000;
constexpr unsigned kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kReplacement = 0xFFFD;
// A stray byte b stands as kLowSurrogateFirst + b; b is never ASCII, so these never clash.
constexpr char32_t kEscapeFirst = kLowSurrogateFirst + 0x80;
constexpr char32_t kEscapeLast = kLowSurrogateFirst + 0xFF;
constexpr unsigned kContinuationBits = 6;
constexpr unsigned char kContinuationMask = 0x3F;
constexpr unsigned char kContinuationMark = 0x80;

struct TSequence {
  unsigned char mask;  // the lead byte's marker bits
  unsigned char mark;
  std::size_t length;
  char32_t smallest;  // anything below is an overlong form
};
// Ordered by length, which AppendUtf8 relies on when it picks the shortest form.
constexpr TSequence kSequences[] = {
    {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

struct TDecoded {
  char32_t code;
  std::size_t length;
};

std::optional<TDecoded> DecodeAt(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  for (const TSequence& sequence : kSequences) {
    if ((lead & sequence.mask) != sequence.mark) continue;
    if (bytes.size() - at < sequence.length) return std::nullopt;
    char32_t code = lead & static_cast<unsigned char>(~sequence.mask);
    for (std::size_t k = 1; k < sequence.length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[at + k]);
      // Each later byte must look like 10xxxxxx; its low six bits are then shifted in.
      if ((next & ~kContinuationMask) != kContinuationMark) return std::nullopt;
      code = (code << kContinuationBits) | (next & kContinuationMask);
    }
    // C0 80 would decode to 0, below the 0x80 a two-byte form starts at, and F4 90 80 80 to
    // 0x110000.
    if (code < sequence.smallest || code > kMaxCode) return std::nullopt;
    if (code >= kSurrogateFirst && code <= kSurrogateLast) return std::nullopt;
    return TDecoded{code, sequence.length};
  }
  // Reached by bytes that can start no character: 0x80 to 0xBF and 0xF8 to 0xFF.
  return std::nullopt;
}

void AppendUtf16(std::u16string& text, char32_t code) {
  if (code < kSurrogateBase) {
    text += static_cast<char16_t>(code);
    return;
  }
  // U+1F600 leaves 0xF600: the top bits 0x3D give D83D, the low ten 0x200 give DE00.
  const char32_t above = code - kSurrogateBase;
  text += static_cast<char16_t>(kSurrogateFirst + (above >> kSurrogateBits));
  text += static_cast<char16_t>(kLowSurrogateFirst + (above & kSurrogateMask));
}

void AppendUtf8(std::string& bytes, char32_t code) {
  // The shortest form: the longest sequence whose smallest code is not above this one.
  std::size_t kind = 0;
  while (kind + 1 < std::size(kSequences) && code >= kSequences[kind + 1].smallest) ++kind;
  const std::size_t tail = kSequences[kind].length - 1;
  // U+00E9 takes two bytes: 0xC0 with 0xE9 >> 6 gives C3, then the low six bits give A9.
  bytes += static_cast<char>(kSequences[kind].mark | (code >> (kContinuationBits * tail)));
  for (std::size_t k = tail; k-- > 0;) {
    bytes += static_cast<char>(kContinuationMark |
                               ((code >> (kContinuationBits * k)) & kContinuationMask));
  }
}

}  // namespace

bool IsUtf8(std::string_view bytes) { return Utf8Characters(bytes).has_value(); }

// Empty input gives an empty string, not nullopt, so IsUtf8 accepts it.
std::optional<std::u32string> Utf8Characters(std::string_view bytes) {
  std::u32string characters;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto decoded = DecodeAt(bytes, at);
    if (!decoded) return std::nullopt;
    characters += decoded->code;
    at += decoded->length;
  }
  return characters;
}

std::u16string ArgumentText(std::string_view bytes) {
  std::u16string text;
  for (std::size_t at = 0; at < bytes.size();) {
    if (const auto decoded = DecodeAt(bytes, at)) {
      AppendUtf16(text, decoded->code);
      at += decoded->length;
    } else {
      text += static_cast<char16_t>(kLowSurrogateFirst + static_cast<unsigned char>(bytes[at]));
      // Only one byte is passed over, so decoding resumes at the very next: E2 82 41 becomes
      // U+DCE2, U+DC82 and "A".
      ++at;
    }
  }
  return text;
}

std::string ArgumentBytes(std::u16string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t unit = text[at];
    const bool high = unit >= kSurrogateFirst && unit < kLowSurrogateFirst;
    if (high && at + 1 < text.size() && text[at + 1] >= kLowSurrogateFirst &&
        text[at + 1] <= kSurrogateLast) {
      // The low half is consumed with its high half. U+1F480 is D83D DC80, and DC80 left for the
      // next round would be taken for an escaped byte.
      const char32_t low = text[++at];
      AppendUtf8(bytes, kSurrogateBase + ((unit - kSurrogateFirst) << kSurrogateBits) +
                            (low - kLowSurrogateFirst));
    } else if (unit >= kEscapeFirst && unit <= kEscapeLast) {
      bytes += static_cast<char>(unit - kLowSurrogateFirst);
    } else if (unit >= kSurrogateFirst && unit <= kSurrogateLast) {
      // A lone surrogate outside the escape range stands for no byte, so it becomes U+FFFD;
      // ArgumentText never produces one.
      AppendUtf8(bytes, kReplacement);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

}  // namespace kova

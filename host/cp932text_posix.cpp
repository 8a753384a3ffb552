// CP932 conversion through glibc's iconv "CP932" table, which keeps 0x5C a backslash.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "host/cp932text.h"

namespace kova {

namespace {

constexpr char kCp932[] = "CP932";
constexpr char kUtf8[] = "UTF-8";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::size_t kChunkBytes = 1024;

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // Only a broken installation lacks the table; no input can cause this.
    if (cd_ == Invalid()) throw std::runtime_error("iconv has no CP932 table");
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  std::optional<std::string> Convert(std::string_view input, TBadBytes bad) {
    // A converter is kept from text to text, so whatever an earlier text left in it goes first.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    std::array<char, kChunkBytes> chunk;
    while (in_left > 0) {
      char* out = chunk.data();
      std::size_t out_left = chunk.size();
      const std::size_t result = iconv(cd_, &in, &in_left, &out, &out_left);
      output.append(chunk.data(), static_cast<std::size_t>(out - chunk.data()));
      if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      // EILSEQ or EINVAL: the byte at `in` starts no character, or a lead byte ends the text.
      if (bad == TBadBytes::Refuse) return std::nullopt;
      output += kReplacement;
      ++in;
      --in_left;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
  }

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
};

}  // namespace

// Opening a converter costs far more than converting a line, and texts come a line at a time, so
// each thread keeps one of each.
std::optional<std::string> HostCp932ToUtf8(std::string_view cp932, TBadBytes bad) {
  thread_local Iconv to_utf8(kUtf8, kCp932);
  return to_utf8.Convert(cp932, bad);
}

std::optional<std::string> HostUtf8ToCp932(std::string_view utf8) {
  thread_local Iconv to_cp932(kCp932, kUtf8);
  return to_cp932.Convert(utf8, TBadBytes::Refuse);
}

}  // namespace kova

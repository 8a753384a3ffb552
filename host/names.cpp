// POSIX names are bytes already; Windows names are UTF-16, carried here as UTF-8.
#include "host/names.h"

namespace kova {

#ifdef _WIN32

std::string NameBytes(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::filesystem::path PathOfBytes(std::string_view bytes) {
  return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

#else

std::string NameBytes(const std::filesystem::path& path) { return path.native(); }

std::filesystem::path PathOfBytes(std::string_view bytes) {
  return std::filesystem::path(std::string(bytes));
}

#endif

}  // namespace kova

// Fuzzes the settings file's INI functions: the four settings read from any file are written back
// and read again unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/fuzzinput.h"
#include "platform/profile.h"

namespace {

constexpr std::string_view kSection = "Setting";
constexpr std::array<std::string_view, 4> kKeys = {"Locx", "Locy", "BmpDir", "KoDir"};
// What a missing key reads as; written back like any other value.
constexpr std::string_view kMissing = "20";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = kova::fuzz::WriteInput("KOVAE.INI", data, size);
  std::array<std::string, kKeys.size()> values;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    values[i] = kova::GetPrivateProfileString(kSection, kKeys[i], kMissing, file);
  }
  // The folder is ours and writable, so every write must take.
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    kova::fuzz::Require(kova::WritePrivateProfileString(kSection, kKeys[i], values[i], file));
  }
  // Each write replaced the file through a temporary one that must not be left behind.
  const std::filesystem::directory_iterator folder(file.parent_path());
  kova::fuzz::Require(std::distance(begin(folder), end(folder)) == 1);
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    kova::fuzz::Require(kova::GetPrivateProfileString(kSection, kKeys[i], kMissing, file) ==
                        values[i]);
  }
  return 0;
}

// Fuzzes the settings file's INI functions: the four settings read from any file are written back
// in one go and read again unchanged. The lookups read the bytes in memory, as the file's reader
// does once it has them; the write goes through the file.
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
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::array<std::string, kKeys.size()> values;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    values[i] = kova::ProfileStringIn(input, kSection, kKeys[i], kMissing);
  }
  // Written back in one go, as the game writes its settings. The folder is ours and writable, so
  // the write must take.
  std::array<kova::TProfileEntry, kKeys.size()> entries;
  for (std::size_t i = 0; i < kKeys.size(); ++i) entries[i] = {kKeys[i], values[i]};
  kova::fuzz::Require(kova::WritePrivateProfileStrings(kSection, entries, file));
  // The write replaced the file through a temporary one that must not be left behind.
  const std::filesystem::directory_iterator folder(file.parent_path());
  kova::fuzz::Require(std::distance(begin(folder), end(folder)) == 1);
  const std::string written = kova::fuzz::ReadBack(file);
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    kova::fuzz::Require(kova::ProfileStringIn(written, kSection, kKeys[i], kMissing) == values[i]);
  }
  return 0;
}

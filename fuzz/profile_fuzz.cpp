// Fuzzes the settings file's INI functions: the four settings read from any file are written back
// changed in one go and read again as written. Every input is checked in memory, where the lookups
// and the change work on bytes; a few also go through the file replacement, which must give the
// same bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzzinput.h"
#include "platform/profile.h"

namespace {

constexpr std::string_view kSection = "Setting";
constexpr std::array<std::string_view, 4> kKeys = {"Locx", "Locy", "BmpDir", "KoDir"};
// What a missing key reads as; written back like any other value.
constexpr std::string_view kMissing = "20";
// Added to each value written back, so that a write that lands anywhere but where the lookup looks
// (another line, a later section of the name) reads back as the old value and shows.
constexpr std::string_view kChange = "+";
// The inputs whose size is a multiple of this also replace a real file. The system calls of a
// replacement (temporary file, folder scan, fsync, rename) cost far more than the text work, so
// doing it for every input would slow the run several times over; a size lets the fuzzer reach
// the file path with any content, short and long (past the reader's 4096-byte chunks).
constexpr std::size_t kFileEvery = 32;

// The real write, which must take in a folder that is ours, leave no temporary file behind and
// give the bytes the change gave in memory. The game reads its keys one at a time from the file;
// one of them, picked by the input, must read as written.
void RequireFileWrite(const std::uint8_t* data, std::size_t size,
                      std::span<const kova::TProfileEntry> entries, const std::string& written) {
  const auto file = kova::fuzz::WriteInput("KOVAE.INI", data, size);
  kova::fuzz::Require(kova::WritePrivateProfileStrings(kSection, entries, file));
  const std::filesystem::directory_iterator folder(file.parent_path());
  kova::fuzz::Require(std::distance(begin(folder), end(folder)) == 1);
  kova::fuzz::Require(kova::fuzz::ReadBack(file) == written);
  const kova::TProfileEntry& one = entries[size / kFileEvery % entries.size()];
  kova::fuzz::Require(kova::GetPrivateProfileString(kSection, one.key, kMissing, file) ==
                      one.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> values = kova::ProfileStringsIn(input, kSection, kKeys, kMissing);
  // Written back in one go, as the game writes its settings.
  std::vector<std::string> changed(values.size());
  std::array<kova::TProfileEntry, kKeys.size()> entries;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    changed[i] = values[i] + std::string(kChange);
    entries[i] = {kKeys[i], changed[i]};
  }
  const std::string written = kova::ProfileWithEntries(input, kSection, entries);
  kova::fuzz::Require(kova::ProfileStringsIn(written, kSection, kKeys, kMissing) == changed);
  if (size % kFileEvery == 0) RequireFileWrite(data, size, entries, written);
  return 0;
}

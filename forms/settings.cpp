// Reading and writing KOVAE.INI: the keys read one by one, and written in one go.
#include "forms/settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/fileexists.h"
#include "platform/profile.h"

namespace kova {

TSettings Settings;

namespace {

constexpr char kIniName[] = "KOVAE.INI";
constexpr char kSection[] = "Setting";
constexpr char kLocxKey[] = "Locx";
constexpr char kLocyKey[] = "Locy";
constexpr char kBmpDirKey[] = "BmpDir";
constexpr char kKoDirKey[] = "KoDir";

// Decimal digits with an optional minus sign, within 16 bits, and nothing else.
std::optional<int16_t> ParseLoc(std::string_view text) {
  int16_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int16_t ReadLoc(const char* key) {
  const std::string text = GetPrivateProfileString(kSection, key, "", Settings.FileName);
  return ParseLoc(text).value_or(kFirstStartLoc);
}

std::string ReadDir(const char* key) {
  return GetPrivateProfileString(kSection, key, Settings.WindowsDir.string(), Settings.FileName);
}

// The four keys in the order the game always wrote them, as one replace of the file. A settings
// file that cannot be written is not reported.
void WriteAll(const std::string& locx, const std::string& locy) {
  const std::array<TProfileEntry, 4> entries{{{kLocxKey, locx},
                                              {kLocyKey, locy},
                                              {kBmpDirKey, Settings.BmpDir},
                                              {kKoDirKey, Settings.KoDir}}};
  WritePrivateProfileStrings(kSection, entries, Settings.FileName);
}

void WriteFirstStart() {
  Settings.Locx = kFirstStartLoc;
  Settings.Locy = kFirstStartLoc;
  Settings.BmpDir = Settings.WindowsDir.string();
  Settings.KoDir = Settings.WindowsDir.string();
  WriteAll(std::to_string(Settings.Locx), std::to_string(Settings.Locy));
}

}  // namespace

void ReadSettings() {
  Settings.WindowsDir = GetWindowsDirectory();
  Settings.FileName = Settings.WindowsDir / kIniName;
  if (!FileExists(Settings.FileName)) {
    WriteFirstStart();
    return;
  }
  Settings.Locx = ReadLoc(kLocxKey);
  Settings.Locy = ReadLoc(kLocyKey);
  Settings.BmpDir = ReadDir(kBmpDirKey);
  Settings.KoDir = ReadDir(kKoDirKey);
}

void WriteSettings(int left, int top) { WriteAll(std::to_string(left), std::to_string(top)); }

}  // namespace kova

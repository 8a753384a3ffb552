// Reading and writing KOVAE.INI, key by key in the order the game always used.
#include "forms/settings.h"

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

void Write(const char* key, const std::string& value) {
  // A settings file that cannot be written is not reported.
  WritePrivateProfileString(kSection, key, value, Settings.FileName);
}

void WriteFirstStart() {
  Settings.Locx = kFirstStartLoc;
  Write(kLocxKey, std::to_string(Settings.Locx));
  Settings.Locy = kFirstStartLoc;
  Write(kLocyKey, std::to_string(Settings.Locy));
  Settings.BmpDir = Settings.WindowsDir.string();
  Write(kBmpDirKey, Settings.BmpDir);
  Settings.KoDir = Settings.WindowsDir.string();
  Write(kKoDirKey, Settings.KoDir);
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

void WriteSettings(int left, int top) {
  Write(kLocxKey, std::to_string(left));
  Write(kLocyKey, std::to_string(top));
  Write(kBmpDirKey, Settings.BmpDir);
  Write(kKoDirKey, Settings.KoDir);
}

}  // namespace kova

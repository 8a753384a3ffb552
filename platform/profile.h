// The settings folder and the INI-file functions the settings are read and written with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

// The folder that stands in for the Windows directory: $XDG_CONFIG_HOME/kova100, by default
// ~/.config/kova100. Made when missing; a folder that cannot be made is still returned.
std::filesystem::path GetWindowsDirectory();

// The largest INI file read or changed: far past any settings file, whose keys take a few hundred
// bytes.
inline constexpr std::uint64_t kMaxProfileBytes = std::uint64_t{1} << 20;

// The value of key in section of the INI file, whole and with surrounding blanks removed, or
// default_value when the file, the section or the key is missing. Names match case-insensitively.
// Only a regular file of at most kMaxProfileBytes is read; a pipe or a device reads as no file, at
// once.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value,
                                    const std::filesystem::path& file);

// The same lookup in the bytes of a file already read.
std::string ProfileStringIn(std::string_view ini_bytes, std::string_view section,
                            std::string_view key, std::string_view default_value);

// The lookup of several keys of one section at once, each value as ProfileStringIn gives it; the
// bytes are read through once.
std::vector<std::string> ProfileStringsIn(std::string_view ini_bytes, std::string_view section,
                                          std::span<const std::string_view> keys,
                                          std::string_view default_value);

// Sets key in section to value, making the file, the section or the key when missing and keeping
// every other line in place. The file is replaced whole, as ReplaceHostFile does, so it is never
// left half-written; a link is written through to its target. False when the file could not be
// replaced: it then stays as it was, and so does anything that is no regular file.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file);

// One key of a section and the value it is set to.
struct TProfileEntry {
  std::string_view key;
  std::string_view value;
};

// The bytes of an INI file after setting the keys one after another, each as
// WritePrivateProfileString does; no file is touched. Every line ends with a line feed.
std::string ProfileWithEntries(std::string_view ini_bytes, std::string_view section,
                               std::span<const TProfileEntry> entries);

// Sets the keys one after another as WritePrivateProfileString does, and replaces the file once,
// so a reader sees either none of them or all. False when the file could not be replaced.
bool WritePrivateProfileStrings(std::string_view section, std::span<const TProfileEntry> entries,
                                const std::filesystem::path& file);

}  // namespace kova

// The settings folder and the INI-file functions the settings are read and written with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kova {

// The folder that stands in for the Windows directory: $XDG_CONFIG_HOME/kova100, by default
// ~/.config/kova100. Made when missing; a folder that cannot be made is still returned.
std::filesystem::path GetWindowsDirectory();

// The value of key in section of the INI file, whole and with surrounding blanks removed, or
// default_value when the file, the section or the key is missing. Names match case-insensitively.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value,
                                    const std::filesystem::path& file);

// Sets key in section to value, making the file, the section or the key when missing and keeping
// every other line in place. The file is replaced whole through a renamed temporary file, so it is
// never left half-written. False when the file could not be replaced; it then stays as it was.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file);

// How the finished temporary file takes the old file's place; replaceable so a failing rename can
// be shown. Returns 0 on success, as rename(2) does.
using TRenameFn = int (*)(const char* from, const char* to);
extern TRenameFn ProfileRename;

}  // namespace kova

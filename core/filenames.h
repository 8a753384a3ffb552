// The file-name rules of a puzzle set: the extension and the folder part of a path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova {

// Host: a UTF-8 path with "/" between folders. Windows: a CP932 name as puzzle files write it,
// with "\" and ":" as separators, where the second byte of a double-byte character is never one.
enum class NameSyntax { Host, Windows };

// The path with its extension (from the last "." after the last separator) replaced by ext,
// or with ext appended when it has none. ext includes its dot: ".koi".
std::string ChangeFileExt(std::string_view path, std::string_view ext, NameSyntax syntax);

// The path up to and including its last separator; empty when it has none.
std::string ExtractFilePath(std::string_view path, NameSyntax syntax);

// The folders and file of a Windows-form CP932 name, between its real "\" and ":" separators;
// empty components are left out.
std::vector<std::string> SplitWindowsName(std::string_view cp932);

}  // namespace kova

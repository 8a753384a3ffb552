// Whole-file reads and writes for the maker, failing with messages that name the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kova {

// Raises EMakeFileError when the path is not a readable regular file.
std::string ReadFileBytes(const std::filesystem::path& path);

// Replaces the file; raises EMakeFileError when it cannot be written in full.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kova

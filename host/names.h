// A file name as the bytes the rest of the game compares and shows: the name's own bytes where
// the system keeps bytes, UTF-8 where it keeps UTF-16.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kova {

std::string NameBytes(const std::filesystem::path& path);

// The path those bytes name.
std::filesystem::path PathOfBytes(std::string_view bytes);

}  // namespace kova

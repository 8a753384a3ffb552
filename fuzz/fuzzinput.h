// Hands a fuzz input to readers that take a file path, through one file reused for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kova::fuzz {

// Writes the bytes to file_name in this process's own temporary folder, replacing what an earlier
// input left there, and returns the file's path. The folder goes when the process exits.
std::filesystem::path WriteInput(std::string_view file_name, const std::uint8_t* data,
                                 std::size_t size);

// The whole file as it now stands; empty when it cannot be read.
std::string ReadBack(const std::filesystem::path& file);

// Stops the run with a finding when an invariant of a reader does not hold.
void Require(bool holds);

}  // namespace kova::fuzz

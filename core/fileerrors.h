// The error raised when a data or event file cannot be opened or read.
#pragma once

#include <filesystem>

#include "core/errors.h"

namespace kova {

// Maps errno to the player's message; a missing folder on the path reads as a bad file name.
EInOutError FileError(int error_code, const std::filesystem::path& path);

}  // namespace kova

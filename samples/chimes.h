// Short bell-like tunes for the sample puzzles' sounds, written as WAV files.
#pragma once

#include <filesystem>
#include <span>

namespace kova {

struct TNote {
  double frequency;  // Hz
  double seconds;    // until the next note starts; the last note rings out in its time
};

// 16-bit PCM, 22050 Hz, mono, faded in and out. Raises EMakeFileError when it cannot be written.
void WriteChime(const std::filesystem::path& path, std::span<const TNote> notes);

}  // namespace kova

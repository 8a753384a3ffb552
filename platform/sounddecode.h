// Reads a sound file whole into memory, so that playing it never waits on the disk.
#pragma once

#include <filesystem>

#include "platform/pcmsound.h"

namespace kova {

// Any format libsndfile reads (every WAV flavour: 8/16-bit PCM, IMA/MS ADPCM, u-law, A-law),
// as 16-bit samples at the file's own rate and channels. Failures raise EMCIDeviceError.
TPcmSound DecodeSoundFile(const std::filesystem::path& name);

}  // namespace kova

// Decoding through libsndfile, with its error classes turned into the player's messages.
#include "platform/sounddecode.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"

namespace kova {

namespace {

// About 25 minutes of CD-quality stereo: more is no event sound, and memory stays bounded.
constexpr qsizetype kMaxSampleBytes = qsizetype{256} * 1024 * 1024;
constexpr sf_count_t kFramesPerRead = 4096;

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

EMCIDeviceError OpenError(int sndfile_error, const std::filesystem::path& name) {
  switch (sndfile_error) {
    case SF_ERR_SYSTEM:
      return EMCIDeviceError(msg::CannotOpen(name.string()));
    case SF_ERR_UNRECOGNISED_FORMAT:
    case SF_ERR_MALFORMED_FILE:
    case SF_ERR_UNSUPPORTED_ENCODING:
      return EMCIDeviceError(msg::kCannotPlaySound);
    default:
      return EMCIDeviceError(msg::kUnknownError);
  }
}

// libsndfile reads integer data as value / 32768, so this gives 16-bit data back exactly; float
// data beyond full scale clips.
qint16 ToSample(float value) {
  constexpr float kFullScale = 32768.0f;
  const long sample = std::lrint(value * kFullScale);
  return static_cast<qint16>(std::clamp<long>(sample, std::numeric_limits<qint16>::min(),
                                              std::numeric_limits<qint16>::max()));
}

}  // namespace

TPcmSound DecodeSoundFile(const std::filesystem::path& name) {
  SF_INFO info{};
  const SndfilePtr file(sf_open(name.c_str(), SFM_READ, &info));
  if (!file) throw OpenError(sf_error(nullptr), name);

  TPcmSound sound{{}, {info.samplerate, info.channels}};
  const qsizetype frame_bytes = qsizetype{sizeof(qint16)} * info.channels;
  std::vector<float> chunk(static_cast<std::size_t>(kFramesPerRead * info.channels));
  std::vector<qint16> samples(chunk.size());
  // A damaged tail plays as far as it decodes, so a short read just ends the sound.
  for (sf_count_t got; (got = sf_readf_float(file.get(), chunk.data(), kFramesPerRead)) > 0;) {
    const qsizetype bytes = got * frame_bytes;
    if (sound.samples.size() + bytes > kMaxSampleBytes)
      throw EMCIDeviceError(msg::kCannotPlaySound);
    std::transform(chunk.begin(), chunk.begin() + got * info.channels, samples.begin(), ToSample);
    sound.samples.append(reinterpret_cast<const char*>(samples.data()), bytes);
  }
  return sound;
}

}  // namespace kova

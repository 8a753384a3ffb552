// Each note is a struck bell: a quick attack, a few harmonics and an exponential ring-down,
// mixed over the notes before it.
#include "samples/chimes.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "tools/makeerrors.h"

namespace kova {

namespace {

constexpr int kSampleRate = 22050;
constexpr double kAttackSeconds = 0.006;
constexpr double kRingSeconds = 0.18;  // time for a note to fall to 1/e
constexpr double kFadeInSeconds = 0.004;
constexpr double kFadeOutSeconds = 0.06;
// Loud enough to hear, with room so the mix never clips.
constexpr double kPeak = 0.7;
constexpr double kFullScale = 32767.0;

// A bell's partials: the note, its octave and a fifth above that, ever softer.
struct TPartial {
  double multiple;
  double level;
};
constexpr TPartial kPartials[] = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}};

double BellAt(double frequency, double t) {
  const double envelope = std::min(1.0, t / kAttackSeconds) * std::exp(-t / kRingSeconds);
  double sum = 0;
  for (const TPartial& partial : kPartials) {
    sum += partial.level * std::sin(2 * std::numbers::pi * frequency * partial.multiple * t);
  }
  return envelope * sum;
}

std::vector<double> Mix(std::span<const TNote> notes) {
  double total_seconds = 0;
  for (const TNote& note : notes) total_seconds += note.seconds;
  std::vector<double> mix(static_cast<std::size_t>(std::lround(total_seconds * kSampleRate)));
  std::size_t start = 0;
  for (const TNote& note : notes) {
    for (std::size_t i = start; i < mix.size(); ++i) {
      mix[i] += BellAt(note.frequency, static_cast<double>(i - start) / kSampleRate);
    }
    start += static_cast<std::size_t>(std::lround(note.seconds * kSampleRate));
  }
  return mix;
}

// Scales to the peak and fades both ends, so the sound starts and stops without a click.
std::vector<int16_t> ToSamples(const std::vector<double>& mix) {
  double loudest = 0;
  for (const double value : mix) loudest = std::max(loudest, std::abs(value));
  const double gain = loudest > 0 ? kPeak / loudest : 0;
  const double fade_in = kFadeInSeconds * kSampleRate;
  const double fade_out = kFadeOutSeconds * kSampleRate;
  std::vector<int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double from_start = static_cast<double>(i);
    const double to_end = static_cast<double>(mix.size() - 1 - i);
    const double fade = std::min({1.0, from_start / fade_in, to_end / fade_out});
    samples[i] = static_cast<int16_t>(std::lround(mix[i] * gain * fade * kFullScale));
  }
  return samples;
}

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

void WriteChime(const std::filesystem::path& path, std::span<const TNote> notes) {
  const std::vector<int16_t> samples = ToSamples(Mix(notes));
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_WRITE, &info));
  if (!file) {
    throw EMakeFileError({msg::kSampleSoundNotWritten, {path.string(), sf_strerror(nullptr)}});
  }
  const auto frames = static_cast<sf_count_t>(samples.size());
  if (sf_write_short(file.get(), samples.data(), frames) != frames) {
    throw EMakeFileError({msg::kSampleSoundNotWritten, {path.string(), sf_strerror(file.get())}});
  }
}

}  // namespace kova

// Writes small sound files for the tests, in any format libsndfile can write.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace kova::test {

struct TSine {
  int sample_rate = 8000;
  int channels = 1;
  sf_count_t frames = 800;
  double frequency = 440.0;
  double amplitude = 0.5;  // of full scale
  // The last frames at another amplitude, so a test can tell whether a sound's end was heard.
  sf_count_t tail_frames = 0;
  double tail_amplitude = 0.0;

  // The value of every channel at frame i.
  double At(sf_count_t i) const {
    return (i >= frames - tail_frames ? tail_amplitude : amplitude) *
           std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sample_rate);
  }
};

// format is a major format with a subformat, e.g. SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM.
inline void WriteSineFile(const std::filesystem::path& path, int format, const TSine& sine) {
  SF_INFO info{};
  info.samplerate = sine.sample_rate;
  info.channels = sine.channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) throw std::runtime_error(sf_strerror(nullptr));
  std::vector<double> data;
  for (sf_count_t i = 0; i < sine.frames; ++i) data.insert(data.end(), sine.channels, sine.At(i));
  sf_writef_double(file, data.data(), sine.frames);
  sf_close(file);
}

}  // namespace kova::test

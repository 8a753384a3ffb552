// A whole sound held in memory as signed 16-bit samples, ready for an output device.
#pragma once

#include <QByteArray>
#include <chrono>

namespace kova {

struct TPcmFormat {
  int sample_rate = 0;
  int channels = 0;

  bool operator==(const TPcmFormat&) const = default;
};

struct TPcmSound {
  QByteArray samples;  // interleaved by channel, host byte order
  TPcmFormat format;

  qsizetype Frames() const {
    return samples.size() / (qsizetype{sizeof(qint16)} * format.channels);
  }
  std::chrono::microseconds Duration() const {
    return std::chrono::microseconds(std::chrono::seconds(Frames())) / format.sample_rate;
  }
};

}  // namespace kova

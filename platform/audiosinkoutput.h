// Plays samples on the desktop's default sound output through Qt Multimedia.
#pragma once

#include <QAudio>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <memory>

#include "platform/audiooutput.h"

class QAudioSink;

namespace kova {

class TAudioSinkOutput final : public TAudioOutput {
  Q_OBJECT

 public:
  explicit TAudioSinkOutput(QObject* parent = nullptr);
  ~TAudioSinkOutput() override;

  void CheckFormat(const TPcmFormat& format) override;
  void Start(const TPcmSound& sound) override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  void OnStateChanged(QAudio::State state);
  void CheckPlayedOut();
  void Finish();
  void ReleaseSink();

  std::unique_ptr<QAudioSink> sink_;
  QBuffer source_;
  // The device takes samples ahead of playing them, so the sink runs dry before the sound ends, and
  // the device says nothing when it has played them out: it is asked while the sound plays.
  QTimer played_out_poll_;
  std::chrono::microseconds duration_{};
  QElapsedTimer since_start_;
  bool playing_ = false;
};

}  // namespace kova

// Plays samples on the sound server's default output, one sound at a time.
#pragma once

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/pulseconnection.h"
#include "platform/soundmodule.h"

namespace kova {

class TPulseOutput final : public QObject, public TSoundDevice {
 public:
  explicit TPulseOutput(std::function<void()> finished);
  ~TPulseOutput() override;

  void CheckFormat(const TPcmFormat& format) override;
  void Start(const TPcmSound& sound) override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  // On the connection's thread, with its lock held.
  static void OnWritable(pa_stream* stream, size_t bytes, void* self);
  static void OnStateChanged(pa_stream* stream, void* self);
  static void OnDrained(pa_stream* stream, int success, void* self);
  void PostEnd();
  // On the game's thread.
  void End(unsigned start);
  void ReleaseStream();

  std::function<void()> finished_;
  std::shared_ptr<TPulseConnection> connection_;
  pa_stream* stream_ = nullptr;
  QByteArray samples_;
  qsizetype written_ = 0;
  // Counts the starts, so that the end of a sound that was stopped is not taken for the next one's.
  unsigned start_ = 0;
  bool playing_ = false;
  // A server that never says the sound has played out cannot hold the game up for ever.
  QTimer given_up_;
};

}  // namespace kova

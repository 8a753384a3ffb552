// A stream per sound: its samples go to the server as fast as it takes them, and the sound has
// ended when the server has played the stream out.
#include "platform/pulseoutput.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/errors.h"
#include "core/messages.h"

namespace kova {

namespace {

constexpr char kStreamName[] = "KOVA100 sound";
// Above the longest latency a sound server gives a stream (PulseAudio's is 2 s).
constexpr std::chrono::seconds kLongestDeviceLatency{5};

// Channel counts beyond what the server takes stay invalid rather than wrapping round.
pa_sample_spec SampleSpec(const TPcmFormat& format) {
  constexpr int kTooMany = PA_CHANNELS_MAX + 1;
  return {PA_SAMPLE_S16NE, static_cast<std::uint32_t>(format.sample_rate),
          static_cast<std::uint8_t>(std::clamp(format.channels, 0, kTooMany))};
}

bool Playable(const TPcmFormat& format) {
  const pa_sample_spec samples = SampleSpec(format);
  return format.sample_rate > 0 && pa_sample_spec_valid(&samples) != 0;
}

}  // namespace

TPulseOutput::TPulseOutput(std::function<void()> finished) : finished_(std::move(finished)) {
  given_up_.setSingleShot(true);
  connect(&given_up_, &QTimer::timeout, this, [this] { End(start_); });
}

TPulseOutput::~TPulseOutput() { Stop(); }

void TPulseOutput::CheckFormat(const TPcmFormat& format) {
  const std::shared_ptr<TPulseConnection> connection = TPulseConnection::Get();
  if (!connection || !connection->HasOutput()) throw ENoSoundDevice(msg::kNoSoundOutput);
  if (!Playable(format)) throw EMCIDeviceError(msg::kCannotPlaySound);
}

void TPulseOutput::Start(const TPcmSound& sound) {
  Stop();
  connection_ = TPulseConnection::Get();
  if (!connection_ || !connection_->HasOutput() || sound.samples.isEmpty() ||
      !Playable(sound.format)) {
    return;
  }
  const pa_sample_spec samples = SampleSpec(sound.format);
  const TPulseConnection::TLock lock(*connection_);
  stream_ = pa_stream_new(connection_->Context(), kStreamName, &samples, nullptr);
  if (!stream_) return;
  samples_ = sound.samples;
  written_ = 0;
  pa_stream_set_write_callback(stream_, &TPulseOutput::OnWritable, this);
  pa_stream_set_state_callback(stream_, &TPulseOutput::OnStateChanged, this);
  if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) <
      0) {
    pa_stream_unref(stream_);
    stream_ = nullptr;
    return;
  }
  playing_ = true;
  given_up_.start(std::chrono::duration_cast<std::chrono::milliseconds>(sound.Duration()) +
                  kLongestDeviceLatency);
}

void TPulseOutput::Stop() {
  given_up_.stop();
  playing_ = false;
  ReleaseStream();
}

bool TPulseOutput::IsPlaying() const { return playing_; }

// Once the last samples are written, the server is asked to say when it has played them.
void TPulseOutput::OnWritable(pa_stream* stream, size_t bytes, void* self) {
  auto* output = static_cast<TPulseOutput*>(self);
  const qsizetype left = output->samples_.size() - output->written_;
  const auto count = std::min(static_cast<qsizetype>(bytes), left);
  if (count <= 0) return;
  pa_stream_write(stream, output->samples_.constData() + output->written_,
                  static_cast<size_t>(count), nullptr, 0, PA_SEEK_RELATIVE);
  output->written_ += count;
  if (output->written_ < output->samples_.size()) return;
  if (pa_operation* drain = pa_stream_drain(stream, &TPulseOutput::OnDrained, self)) {
    pa_operation_unref(drain);
  }
}

void TPulseOutput::OnStateChanged(pa_stream* stream, void* self) {
  if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) static_cast<TPulseOutput*>(self)->PostEnd();
}

void TPulseOutput::OnDrained(pa_stream*, int, void* self) {
  static_cast<TPulseOutput*>(self)->PostEnd();
}

void TPulseOutput::PostEnd() {
  QMetaObject::invokeMethod(
      this, [this, start = start_] { End(start); }, Qt::QueuedConnection);
}

void TPulseOutput::End(unsigned start) {
  if (start != start_ || !playing_) return;
  Stop();
  finished_();
}

// Under the lock, so that no callback of the stream runs once it is gone.
void TPulseOutput::ReleaseStream() {
  if (!stream_) return;
  const TPulseConnection::TLock lock(*connection_);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
  ++start_;
  samples_.clear();
}

}  // namespace kova

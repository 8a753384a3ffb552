// The default output's sink is made for each start, in the format of the sound it plays.
#include "platform/audiosinkoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "core/errors.h"
#include "core/messages.h"

namespace kova {

namespace {

QAudioFormat ToQtFormat(const TPcmFormat& format) {
  QAudioFormat qt_format;
  qt_format.setSampleRate(format.sample_rate);
  qt_format.setChannelCount(format.channels);
  qt_format.setSampleFormat(QAudioFormat::Int16);
  return qt_format;
}

// Short beside the device's own latency, so the end is seen within a few milliseconds.
constexpr std::chrono::milliseconds kPlayedOutPoll{2};
// Silence after each sound, so the device never runs dry before the sound has been played out and
// the sink stopped: Qt's sink answers running dry with a drain whose callback may outlive it.
constexpr std::chrono::milliseconds kTrailingSilence{250};
// Above the longest latency a sound server gives a stream (PulseAudio's is 2 s): a device that
// stops reporting its progress cannot hold the game up for longer than this past the sound.
constexpr std::chrono::seconds kLongestDeviceLatency{5};

QByteArray WithTrailingSilence(const TPcmSound& sound) {
  const auto frames = sound.format.sample_rate * kTrailingSilence / std::chrono::seconds(1);
  const auto bytes = static_cast<qsizetype>(frames) * sound.format.channels *
                     static_cast<qsizetype>(sizeof(qint16));
  return sound.samples + QByteArray(bytes, '\0');
}

}  // namespace

TAudioSinkOutput::TAudioSinkOutput(QObject* parent) : TAudioOutput(parent) {
  played_out_poll_.setInterval(kPlayedOutPoll);
  played_out_poll_.setTimerType(Qt::PreciseTimer);
  connect(&played_out_poll_, &QTimer::timeout, this, &TAudioSinkOutput::CheckPlayedOut);
}

TAudioSinkOutput::~TAudioSinkOutput() { Stop(); }

void TAudioSinkOutput::CheckFormat(const TPcmFormat& format) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) throw ENoSoundDevice(msg::kNoSoundOutput);
  if (!device.isFormatSupported(ToQtFormat(format))) throw EMCIDeviceError(msg::kCannotPlaySound);
}

void TAudioSinkOutput::Start(const TPcmSound& sound) {
  Stop();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || sound.samples.isEmpty()) return;

  sink_ = std::make_unique<QAudioSink>(device, ToQtFormat(sound.format));
  connect(sink_.get(), &QAudioSink::stateChanged, this, &TAudioSinkOutput::OnStateChanged);
  source_.setData(WithTrailingSilence(sound));
  source_.open(QIODevice::ReadOnly);
  playing_ = true;
  sink_->start(&source_);
  if (sink_->error() != QAudio::NoError) {
    Stop();
    return;
  }
  duration_ = sound.Duration();
  since_start_.start();
  played_out_poll_.start();
}

void TAudioSinkOutput::Stop() {
  played_out_poll_.stop();
  playing_ = false;
  ReleaseSink();
}

void TAudioSinkOutput::ReleaseSink() {
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
    sink_.reset();
  }
  source_.close();
}

bool TAudioSinkOutput::IsPlaying() const { return playing_; }

void TAudioSinkOutput::OnStateChanged(QAudio::State state) {
  if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) Finish();
}

// The sound has been played out once the time the device has played reaches its length.
void TAudioSinkOutput::CheckPlayedOut() {
  const bool played_out = std::chrono::microseconds(sink_->processedUSecs()) >= duration_;
  const bool given_up =
      std::chrono::milliseconds(since_start_.elapsed()) > duration_ + kLongestDeviceLatency;
  // Only the trailing silence is left, so the sink goes at once, before it can run dry.
  if (played_out || given_up) {
    ReleaseSink();
    Finish();
  }
}

void TAudioSinkOutput::Finish() {
  if (!playing_) return;
  played_out_poll_.stop();
  playing_ = false;
  Q_EMIT Finished();
}

}  // namespace kova

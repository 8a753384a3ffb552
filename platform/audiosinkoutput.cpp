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

}  // namespace

TAudioSinkOutput::TAudioSinkOutput(QObject* parent) : TAudioOutput(parent) {
  end_timer_.setSingleShot(true);
  end_timer_.setTimerType(Qt::PreciseTimer);
  connect(&end_timer_, &QTimer::timeout, this, &TAudioSinkOutput::Finish);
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
  source_.setData(sound.samples);
  source_.open(QIODevice::ReadOnly);
  playing_ = true;
  sink_->start(&source_);
  if (sink_->error() != QAudio::NoError) {
    Stop();
    return;
  }
  end_timer_.start(std::chrono::ceil<std::chrono::milliseconds>(sound.Duration()));
}

void TAudioSinkOutput::Stop() {
  end_timer_.stop();
  playing_ = false;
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

// The sink stays until the next start, so the samples it has taken ahead still play out.
void TAudioSinkOutput::Finish() {
  if (!playing_) return;
  end_timer_.stop();
  playing_ = false;
  Q_EMIT Finished();
}

}  // namespace kova

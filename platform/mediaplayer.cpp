// Open and Play as the game relies on them; the samples go to an injected output, or to the sound
// module's device.
#include "platform/mediaplayer.h"

#include <QEventLoop>
#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "platform/soundloader.h"

namespace kova {

namespace {

// The module's device seen as an output: its callback becomes the signal.
class TModuleOutput final : public TAudioOutput {
 public:
  explicit TModuleOutput(const TSoundModule& module)
      : device_(module.make_device([this] { Q_EMIT Finished(); })) {}

  void CheckFormat(const TPcmFormat& format) override { device_->CheckFormat(format); }
  void Start(const TPcmSound& sound) override { device_->Start(sound); }
  void Stop() override { device_->Stop(); }
  bool IsPlaying() const override { return device_->IsPlaying(); }

 private:
  std::unique_ptr<TSoundDevice> device_;
};

// Without the module nothing can be decoded or played: the game goes on as without a device.
const TSoundModule& Module() {
  const TSoundModule* module = LoadSoundModule();
  if (!module) throw ENoSoundDevice(msg::kNoSoundOutput);
  return *module;
}

}  // namespace

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::TMediaPlayer(std::unique_ptr<TAudioOutput> output) : output_(std::move(output)) {}

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::SetOutput(std::unique_ptr<TAudioOutput> output) {
  if (output_) output_->Stop();
  output_ = std::move(output);
}

TAudioOutput& TMediaPlayer::Output() {
  if (!output_) output_ = std::make_unique<TModuleOutput>(Module());
  return *output_;
}

void TMediaPlayer::SetFileName(const std::filesystem::path& name) { file_name_ = name; }

const std::filesystem::path& TMediaPlayer::FileName() const { return file_name_; }

void TMediaPlayer::SetWait(bool wait) { wait_ = wait; }

bool TMediaPlayer::Wait() const { return wait_; }

void TMediaPlayer::Open() {
  // An open always completes before it returns, so it only uses up its Wait.
  wait_ = false;
  Output().Stop();
  sound_.reset();
  TPcmSound sound = Module().decode_sound_file(file_name_);
  Output().CheckFormat(sound.format);
  sound_ = std::move(sound);
}

void TMediaPlayer::Play() {
  const bool wait = std::exchange(wait_, false);
  if (!sound_) throw EMCIDeviceError(msg::kNoMciDevice);
  // Without pause or seek, a sound that is not playing lies at its start or at its end, and
  // either way it plays from the start.
  if (!Output().IsPlaying()) Output().Start(*sound_);
  if (wait) WaitUntilFinished();
}

void TMediaPlayer::Close() {
  wait_ = false;
  if (output_) output_->Stop();
  sound_.reset();
}

// Timers and repaints go on meanwhile; the player's mouse and keys wait for the sound.
void TMediaPlayer::WaitUntilFinished() {
  if (!Output().IsPlaying()) return;
  QEventLoop loop;
  QObject::connect(&Output(), &TAudioOutput::Finished, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kova

// The events runner's steps, each as the puzzle's event names and the sound switch allow.
#include "play/eventsrunner.h"

#include <utility>

namespace kova {

// Turns what the engine reports into a puzzle's sounds and texts. Heard picks a list of steps, Run
// passes them in order to RunStep, and each event name is looked up in the current folder when its
// step runs. The finish_ready flag carries over from the step that opens the finish sound to the
// later one that plays it. Device errors from these steps are reported and the run goes on, while
// other errors end it.
bool end_wav_ready = false;
bool no_sound_device_reported = false;
std::filesystem::path EventFolder;

void TEventsRunner::Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) {
  if (outcome.shown) {
    // Set before either run below, since Find resolves the names against this folder.
    state_.folder = outcome.shown->event_folder;
    if (outcome.shown->continued) {
      ReadyFinishEvents();
    } else {
      RunStartEvents();
    }
  }
  if (outcome.solved) RunFinishEvents();
  if (outcome.request == TPlayRequest::SwitchSound) SoundSwitched(engine.Board().load_count > 0);
}

void TEventsRunner::SoundSwitched(bool puzzle_loaded) {
  if (!host_.sound_on()) {
    // Cleared before the close, so the flag is down even if Close raises.
    state_.finish_ready = false;
    sound_.Close();
  } else if (puzzle_loaded) {
    RunStep(TEventStep::ReadyFinishSound);
  }
}

void TEventsRunner::Run(std::span<const TEventStep> steps) {
  for (const TEventStep step : steps) RunStep(step);
}

void TEventsRunner::RunStep(TEventStep step) {
  switch (step) {
    case TEventStep::ForgetFinishSound:
      state_.finish_ready = false;
      break;
    case TEventStep::PlayStartSound:
      PlayStartSound();
      break;
    case TEventStep::ShowStartText:
      ShowText(state_.names.start_txt, msg::kStartCaption, msg::kStartButtonText);
      break;
    case TEventStep::ReadyFinishSound:
      ReadyFinishSound();
      break;
    case TEventStep::PlayFinishSound:
      // The flag stays set after the play, so solving again plays the sound without another open.
      if (state_.finish_ready) ReportingSoundFailure([this] { sound_.Play(); });
      break;
    case TEventStep::ShowFinishText:
      ShowText(state_.names.end_txt, msg::kFinishCaption, msg::kOkButtonText);
      break;
  }
}

void TEventsRunner::PlayStartSound() {
  if (!host_.sound_on()) return;
  const std::optional<std::filesystem::path> sound = Find(state_.names.start_wav);
  if (!sound) return;
  ReportingSoundFailure([&] {
    sound_.OpenWaiting(*sound);
    sound_.Play();
  });
}

// The wait opened here belongs to the first completion's play, which then holds until the end.
void TEventsRunner::ReadyFinishSound() {
  if (!host_.sound_on()) return;
  const std::optional<std::filesystem::path> sound = Find(state_.names.end_wav);
  if (!sound) return;
  ReportingSoundFailure([&] {
    sound_.OpenWaiting(*sound);
    // Reached only if the open did not raise; after ForgetFinishSound a failed open therefore
    // leaves PlayFinishSound with nothing to do.
    state_.finish_ready = true;
  });
}

void TEventsRunner::ShowText(const std::string& name, msg::TTextId caption,
                             msg::TTextId button_text) {
  // A name with no file shows no dialog and the steps go on.
  if (const std::optional<std::filesystem::path> text = Find(name)) {
    dialog_.ShowEventText(*text, caption, button_text);
  }
}

std::optional<std::filesystem::path> TEventsRunner::Find(const std::string& name) const {
  return host_.find(name, state_.folder);
}

void TEventsRunner::ReportingSoundFailure(const std::function<void()>& command) {
  try {
    command();
  } catch (const ENoSoundDevice& error) {
    // The exchange returns the old flag while setting it, so only the first such error gets
    // through.
    if (!std::exchange(state_.no_device_told, true)) host_.report(error);
  } catch (const EMCIDeviceError& error) {
    host_.report(error);
  }
}

}  // namespace kova

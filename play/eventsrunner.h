// The events runner: a puzzle's start, continue and finish events in their order, with the sound
// player and the message dialog as small interfaces, told by the engine when to run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/errors.h"
#include "core/eventnames.h"
#include "core/messages.h"
#include "play/engine.h"
#include "play/puzzleevents.h"

namespace kova {

// The finish sound of the loaded puzzle is open in the player.
extern bool end_wav_ready;
// "No sound output device" has been reported in this run; later sounds are skipped without it.
extern bool no_sound_device_reported;
// The folder of the loaded data file, against which event names are resolved.
extern std::filesystem::path EventFolder;

// The player of the events' sounds. Each call may raise EMCIDeviceError, or ENoSoundDevice.
class TEventSound {
 public:
  virtual ~TEventSound() = default;
  // Opened, with its next play waiting until the sound has ended.
  virtual void OpenWaiting(const std::filesystem::path& file) = 0;
  virtual void Play() = 0;
  virtual void Close() = 0;
};

// The message dialog: shows the text file under its caption and button, and waits until closed.
// A file that cannot be read raises its error.
class TEventDialog {
 public:
  virtual ~TEventDialog() = default;
  virtual void ShowEventText(const std::filesystem::path& file, msg::TTextId caption,
                             msg::TTextId button_text) = 0;
};

// What the events take from the host beside the player and the dialog.
struct TEventHost {
  // The file an event name stands for in the folder, when such a file exists.
  std::function<std::optional<std::filesystem::path>(const std::string& name,
                                                     const std::filesystem::path& folder)>
      find;
  std::function<void(const EKovaError& error)> report;
  std::function<bool()> sound_on;
};

// The program-wide state the events keep, given by reference.
struct TEventState {
  const TEventNames& names;
  std::filesystem::path& folder;
  bool& finish_ready;
  bool& no_device_told;
};

class TEventsRunner : public TPlayListener {
 public:
  TEventsRunner(TEventSound& sound, TEventDialog& dialog, TEventHost host, TEventState state)
      : sound_(sound), dialog_(dialog), host_(std::move(host)), state_(state) {}

  // A load runs the start events, a continue readies the finish sound, a solve runs the finish
  // events, and the sound switch is followed.
  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;

  // The last steps of every successful load.
  void RunStartEvents() { Run(kStartEvents); }
  // In place of the start events when a game is continued: only the finish sound is made ready.
  void ReadyFinishEvents() { Run(kContinueEvents); }
  // Each time a change leaves the board solved.
  void RunFinishEvents() { Run(kFinishEvents); }
  // After the sound switch: off stops what plays and forgets the finish sound; on makes the
  // loaded puzzle's finish sound ready again. With sound off no sound is opened.
  void SoundSwitched(bool puzzle_loaded);

 private:
  // A step that fails ends the run of steps there.
  void Run(std::span<const TEventStep> steps);
  void RunStep(TEventStep step);
  void PlayStartSound();
  void ReadyFinishSound();
  void ShowText(const std::string& name, msg::TTextId caption, msg::TTextId button_text);
  std::optional<std::filesystem::path> Find(const std::string& name) const;
  // A sound that fails is reported on its own, so that the events after it still run. A machine
  // without sound stays so, so that is said once a run and not at every sound of every load.
  void ReportingSoundFailure(const std::function<void()>& command);

  TEventSound& sound_;
  TEventDialog& dialog_;
  TEventHost host_;
  TEventState state_;
};

}  // namespace kova

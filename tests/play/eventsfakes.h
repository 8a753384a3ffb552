// A sound player, a message dialog and a host for the events runner that log what they are asked.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"
#include "play/eventsrunner.h"

namespace kova {

// What the player heard and read, and what the engine's listeners were told, in one order.
using TEventLog = std::vector<std::string>;

class TFakeSound final : public TEventSound {
 public:
  explicit TFakeSound(TEventLog& log) : log_(log) {}
  void OpenWaiting(const std::filesystem::path& file) override {
    Fail();
    open_ = file.filename().string();
    log_.push_back("open " + open_);
  }
  void Play() override {
    if (open_.empty()) throw EMCIDeviceError(msg::kNoMciDevice);
    Fail();
    log_.push_back("play " + open_);
  }
  void Close() override {
    open_.clear();
    log_.push_back("close");
  }

  // Every open and play raises this, as the media player does.
  enum class TFault { None, NoDevice, CannotPlay } fault = TFault::None;

 private:
  void Fail() const {
    if (fault == TFault::NoDevice) throw ENoSoundDevice(msg::kNoSoundOutput);
    if (fault == TFault::CannotPlay) throw EMCIDeviceError(msg::kCannotPlaySound);
  }

  TEventLog& log_;
  std::string open_;
};

class TFakeDialog final : public TEventDialog {
 public:
  explicit TFakeDialog(TEventLog& log) : log_(log) {}
  void ShowEventText(const std::filesystem::path& file, msg::TTextId caption,
                     msg::TTextId button_text) override {
    if (file.filename() == unreadable) throw EReadError(msg::kLineTooLong);
    log_.push_back("text " + file.filename().string() + " | " + std::string(msg::Text(caption)) +
                   " | " + std::string(msg::Text(button_text)));
  }

  std::string unreadable;

 private:
  TEventLog& log_;
};

// The events' files that exist, their reports logged, and the sound switch.
struct TFakeHost {
  explicit TFakeHost(TEventLog& log) : log_(log) {}

  TEventHost Host() {
    return {.find = [this](const std::string& name, const std::filesystem::path& folder)
                -> std::optional<std::filesystem::path> {
              if (!files.contains(name)) return std::nullopt;
              return folder / name;
            },
            .report =
                [this](const EKovaError& error) {
                  log_.push_back(std::string("report ") + error.what());
                },
            .sound_on = [this] { return sound_on; }};
  }

  std::set<std::string> files;
  bool sound_on = true;

 private:
  TEventLog& log_;
};

// The program-wide state of the events, as the runner gets it by reference.
struct TFakeEventState {
  TEventNames names{"start.wav", "start.txt", "end.wav", "end.txt"};
  std::filesystem::path folder;
  bool finish_ready = false;
  bool no_device_told = false;

  TEventState State() { return {names, folder, finish_ready, no_device_told}; }
};

}  // namespace kova

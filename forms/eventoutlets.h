// What the events runner plays and shows on: the main window's media player, the message dialog
// beside the main window, and the host's files, reports and sound switch.
#pragma once

#include <filesystem>

#include "platform/mediaplayer.h"
#include "play/eventsrunner.h"

namespace kova {

class TPlayerSound final : public TEventSound {
 public:
  explicit TPlayerSound(TMediaPlayer& player) : player_(player) {}
  void OpenWaiting(const std::filesystem::path& file) override;
  void Play() override;
  void Close() override;

 private:
  TMediaPlayer& player_;
};

class TfrmKOVAM;

// Shows each text in dlgMemo, whose left edge follows the main window's frame.
class TMemoDialog final : public TEventDialog {
 public:
  explicit TMemoDialog(const TfrmKOVAM& main_window) : main_window_(main_window) {}
  void ShowEventText(const std::filesystem::path& file, msg::TTextId caption,
                     msg::TTextId button_text) override;

 private:
  const TfrmKOVAM& main_window_;
};

// Event names resolved on this host, failures reported by the one reporter, the sound switch.
TEventHost GameEventHost();
// The program-wide state of the events.
TEventState GameEventState();

}  // namespace kova

// The events' player, dialog and host on the running game.
#include "forms/eventoutlets.h"

#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "forms/soundswitch.h"
#include "platform/eventpath.h"
#include "platform/fileexists.h"
#include "platform/memotext.h"
#include "platform/reporter.h"

namespace kova {

namespace {
// The dialog opens this far right of the main window's frame.
constexpr int kGapRightOfMainWindow = 2;
}  // namespace

void TPlayerSound::OpenWaiting(const std::filesystem::path& file) {
  player_.SetFileName(file);
  player_.Open();
  player_.SetWait(true);
}

void TPlayerSound::Play() { player_.Play(); }

void TPlayerSound::Close() { player_.Close(); }

void TMemoDialog::ShowEventText(const std::filesystem::path& file, msg::TTextId caption,
                                msg::TTextId button_text) {
  dlgMemo->SetCaptions(caption, button_text);
  const QString text = QString::fromStdString(MemoDisplayText(LoadMemoLines(file)));
  // Only the left edge follows the main window: the top stays where the player left it.
  dlgMemo->ShowTextAt(text, main_window_.Left() + main_window_.Width() + kGapRightOfMainWindow);
}

TEventHost GameEventHost() {
  return {
      .find = [](const std::string& name,
                 const std::filesystem::path& folder) -> std::optional<std::filesystem::path> {
        std::filesystem::path file = ResolveEventName(name, folder);
        if (!FileExists(file)) return std::nullopt;
        return file;
      },
      .report = [](const EKovaError& error) { ReportException(error); },
      .sound_on = &SoundOn,
  };
}

TEventState GameEventState() {
  return {.names = EventNames,
          .folder = EventFolder,
          .finish_ready = end_wav_ready,
          .no_device_told = no_sound_device_reported};
}

}  // namespace kova

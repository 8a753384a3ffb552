// The events runner as the game makes it, on a main window's player and the dialog beside it.
#pragma once

#include "forms/eventoutlets.h"
#include "forms/kovam.h"
#include "play/eventsrunner.h"

namespace kova {

class TGameEvents {
 public:
  explicit TGameEvents(TfrmKOVAM& window)
      : sound_(window.MediaPlayer1),
        dialog_(window),
        runner_(sound_, dialog_, GameEventHost(), GameEventState()) {}

  TEventsRunner& Get() { return runner_; }

 private:
  TPlayerSound sound_;
  TMemoDialog dialog_;
  TEventsRunner runner_;
};

}  // namespace kova

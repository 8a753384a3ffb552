// The game's engine of play with its listeners, each registered once, in the order they hear.
#pragma once

#include <memory>
#include <vector>

#include "forms/eventoutlets.h"
#include "platform/mediaplayer.h"
#include "play/engine.h"
#include "play/eventsrunner.h"

namespace kova {

class TBoardNotes;
class TCanvas;
class TfrmKOVAM;

// What the listeners play on: the main window's own pieces.
struct TPlayPieces {
  // Hears first, so the controls over the board follow the state of play before anything else.
  TPlayListener& window;
  TCanvas& board_surface;
  TBoardNotes& notes;
  TMediaPlayer& player;
  // Timed while it has the keyboard; the message dialog opens beside it.
  const TfrmKOVAM& main_window;
};

class TGamePlay {
 public:
  explicit TGamePlay(const TPlayPieces& pieces);
  TGamePlay(const TGamePlay&) = delete;
  TGamePlay& operator=(const TGamePlay&) = delete;

  TPlayEngine& Engine() { return engine_; }

 private:
  // Owned here and registered with the engine in one step.
  void Add(std::unique_ptr<TPlayListener> listener);

  TPlayEngine engine_;
  TPlayerSound sound_;
  TMemoDialog dialog_;
  std::vector<std::unique_ptr<TPlayListener>> listeners_;
};

}  // namespace kova

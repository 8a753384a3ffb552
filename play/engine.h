// The engine of play: it owns the state of play, takes every input in board terms and hands each
// input's one outcome to the listeners registered with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/eventnames.h"
#include "core/movehistory.h"
#include "play/hints.h"
#include "play/keytable.h"
#include "play/moves.h"
#include "play/playinput.h"
#include "play/playui.h"

namespace kova {

// A puzzle that a load read and built, not yet in play.
struct TStagedPlay {
  TBoard board;
  TEventNames names;
  std::filesystem::path data_file;
  // Where the set's event names are looked up.
  std::filesystem::path event_folder;
  // Of the data and picture files' bytes as the load read them: it ties the kept game and the
  // records to the set.
  std::string set_digest;
  // A continued game: every cell as it was kept, 1 to parts_total in order.
  std::optional<TCellStates> kept;
};

// A puzzle just put in play.
struct TPuzzleShown {
  std::filesystem::path data_file;
  std::filesystem::path event_folder;
  std::string set_digest;
  bool continued = false;
};

// What one input did, for whoever shows, keeps or says it.
struct TPlayOutcome {
  // The input is play's: a key the window does not pass on.
  bool handled = false;
  std::optional<TPuzzleShown> shown;
  // A part was picked up: the floating tile is drawn afresh with the part of drag_from.
  bool picked_up = false;
  // A hint was given, shown or played: the part out of place it was about, on the board before its
  // move.
  std::optional<THint> hint;
  // The move applied, the cells it wrote in their order, and whether it solved the board.
  std::optional<TPlayMove> move;
  TCellList changed;
  bool solved = false;
  // The solve this game counts: its first made by a move, for an undo or a redo only comes back to
  // a board it had. A load, a continue or a restart begins a new game.
  bool game_solved = false;
  // What the move did in words, for assistive technologies.
  std::string sentence;
  // What a screen reader speaks of the input at once: the move's words with the cursor's cell as
  // it now is, a part picked up or put back, a hint or that there is none.
  std::string said;
  // The cells in play changed: the kept game follows.
  bool keep_state = false;
  // What a window must show.
  TPlayRequest request = TPlayRequest::None;
};

class TPlayEngine;

// Told every outcome, in the order the listeners were registered.
class TPlayListener {
 public:
  virtual ~TPlayListener() = default;
  virtual void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) = 0;
};

class TPlayEngine {
 public:
  // The board, its history and the event names are the game's own; the engine plays on them.
  TPlayEngine(TBoard& board, TMoveHistory& history, TEventNames& names)
      : board_(board), history_(history), names_(names) {}
  TPlayEngine(const TPlayEngine&) = delete;
  TPlayEngine& operator=(const TPlayEngine&) = delete;

  // Registered once; told every outcome from then on.
  void Listen(TPlayListener& listener) { listeners_.push_back(&listener); }

  const TBoard& Board() const { return board_; }
  const TPlayUi& Ui() const { return ui_; }

  // The staged puzzle put in play: its board and names committed, the load counted, play begun
  // afresh from the board as loaded; a continued game then takes its kept cells.
  TPlayOutcome LoadStaged(TStagedPlay staged);

  TPlayOutcome Press(TButton button, const TBoardPoint& at);
  TPlayOutcome Move(const TBoardPoint& at);
  TPlayOutcome Release(TButton button, const TBoardPoint& at);
  TPlayOutcome KeyDown(const TKeyPress& key);
  TPlayOutcome KeyUp(const TKeyPress& key);
  // A move asked for directly; nothing happens when it has nothing to take back or do again.
  TPlayOutcome Play(const TPlayMove& move);
  // Something took the keyboard from a carry by keys: the part goes back.
  TPlayOutcome CarryTaken();
  // The window lost the keyboard: the peek ends.
  TPlayOutcome FocusLost();

 private:
  TPlayOutcome Step(const TPlayStep& step);
  void Apply(const TPlayMove& move, TPlayOutcome& outcome);
  TPlayOutcome Tell(TPlayOutcome outcome) const;

  TBoard& board_;
  TMoveHistory& history_;
  TEventNames& names_;
  TPlayUi ui_;
  bool solve_counted_ = false;
  std::vector<TPlayListener*> listeners_;
};

}  // namespace kova

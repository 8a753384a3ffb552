// The engine of play: each input decided by the rules of input, its move applied, its outcome told.
#include "play/engine.h"

#include <utility>
#include <variant>

#include "play/boardwords.h"
#include "play/puzzleload.h"

namespace kova {

TPlayOutcome TPlayEngine::LoadStaged(TStagedPlay staged) {
  // The loads are counted here, whatever board the staging started from.
  const int16_t loads = board_.load_count;
  board_ = staged.board;
  board_.load_count = loads;
  names_ = std::move(staged.names);
  PuzzleShown(board_, ui_, history_);
  // Kept cells go in after PuzzleShown, so that play starts from the board as loaded and the kept
  // states are then laid over it.
  if (staged.kept) PutStates(board_, *staged.kept);
  solve_counted_ = false;
  TPlayOutcome outcome;
  outcome.shown = TPuzzleShown{std::move(staged.data_file), std::move(staged.event_folder),
                               std::move(staged.set_digest), staged.kept.has_value()};
  return Tell(std::move(outcome));
}

TPlayOutcome TPlayEngine::Press(TButton button, const TBoardPoint& at) {
  return Step(PointerPress(board_, ui_, button, at));
}

TPlayOutcome TPlayEngine::Move(const TBoardPoint& at) { return Step(PointerMove(board_, ui_, at)); }

TPlayOutcome TPlayEngine::Release(TButton button, const TBoardPoint& at) {
  return Step(PointerRelease(board_, ui_, button, at));
}

TPlayOutcome TPlayEngine::KeyDown(const TKeyPress& key) { return Step(KeyPress(board_, ui_, key)); }

TPlayOutcome TPlayEngine::KeyUp(const TKeyPress& key) { return Step(KeyRelease(board_, ui_, key)); }

TPlayOutcome TPlayEngine::Play(const TPlayMove& move) {
  TPlayOutcome outcome;
  Apply(move, outcome);
  return Tell(std::move(outcome));
}

TPlayOutcome TPlayEngine::CarryTaken() {
  KeyCarryTaken(board_, ui_);
  return Tell({});
}

TPlayOutcome TPlayEngine::FocusLost() {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // argument, and hides the free function.
  kova::FocusLost(ui_);
  return Tell({});
}

TPlayOutcome TPlayEngine::Step(const TPlayStep& step) {
  TPlayOutcome outcome;
  outcome.handled = step.handled;
  outcome.picked_up = step.picked_up;
  // The hint is read before Apply, which may change the board it describes.
  if (step.hinted) outcome.hint = HintOf(board_);
  outcome.request = step.request;
  // These words stand only if no move is applied; an applied move overwrites them in Apply.
  outcome.said = StepSaid(board_, ui_, step);
  if (step.move) Apply(*step.move, outcome);
  return Tell(std::move(outcome));
}

void TPlayEngine::Apply(const TPlayMove& move, TPlayOutcome& outcome) {
  TMoveResult result = ApplyMove(board_, history_, move);
  // A move that did nothing leaves the outcome as the caller filled it, so listeners still hear of
  // the input, but with no move and no request to keep the state.
  if (!result.applied) return;
  outcome.sentence = MoveSentence(board_, move, result);
  const std::optional<std::int16_t> cursor =
      ui_.cursor_shown ? std::optional(board_.cur_cell) : std::nullopt;
  outcome.said = MoveSaid(board_, move, result, cursor);
  outcome.move = move;
  outcome.changed = std::move(result.changed);
  outcome.solved = result.solved;
  outcome.keep_state = true;
  // Cleared before the solve test below, so a TPutCells that itself leaves the board solved is
  // counted.
  if (std::holds_alternative<TPutCells>(move)) solve_counted_ = false;
  const bool returns = std::holds_alternative<TUndo>(move) || std::holds_alternative<TRedo>(move);
  // The exchange returns the old flag and sets it: the first solve gives game_solved true, a
  // second one false. An undo or redo skips this line, so it neither counts nor uses up the count.
  if (result.solved && !returns) outcome.game_solved = !std::exchange(solve_counted_, true);
}

// Listeners run one after another before the caller gets the outcome. They are held as plain
// pointers, so each must outlive its use here, and none may be registered during the loop, as
// growing the vector would invalidate it.
TPlayOutcome TPlayEngine::Tell(TPlayOutcome outcome) const {
  for (TPlayListener* listener : listeners_) listener->Heard(*this, outcome);
  return outcome;
}

}  // namespace kova

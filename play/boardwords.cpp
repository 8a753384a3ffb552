// The words of the accessible board, from the catalogue of the game's texts.
#include "play/boardwords.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/messages.h"

namespace kova {

namespace {

// By turn code 1 to 4: the part upright, then each further quarter counter-clockwise.
constexpr std::array kTurns{msg::kTurnUpright, msg::kTurnQuarterLeft, msg::kTurnHalf,
                            msg::kTurnQuarterRight};
// By counter-clockwise quarters, 1 to 3.
constexpr std::array kTurned{msg::kTurnedLeftSaid, msg::kTurnedHalfSaid, msg::kTurnedRightSaid};
// A move of more cells than this says how many, not which.
constexpr std::size_t kCellsNamed = 2;
constexpr int kQuartersPerTurn = 4;

std::string Said(msg::TTextId id, std::vector<std::string> args = {}) {
  return msg::Text(msg::TMessage(id, std::move(args)));
}

// Cells count from 1, row by row, so 1 comes off before dividing and goes back on after: with
// parts_num 4, cell 7 gives 6 / 4 + 1 = row 2 and 6 % 4 + 1 = column 3. parts_num must not be 0.
std::string Place(const TBoard& board, std::int16_t cell) {
  const int n = board.parts_num;
  return Said(msg::kCellPlace,
              {std::to_string((cell - 1) / n + 1), std::to_string((cell - 1) % n + 1)});
}

std::string TurnWord(std::int16_t code) {
  // The range check comes before the lookup, since code - 1 indexes the array; a code outside 1 to
  // 4 gets words of its own.
  if (code < 1 || code > static_cast<int>(kTurns.size())) return Said(msg::kTurnUnknown);
  return Said(kTurns[code - 1]);
}

// An empty list gives an empty string; one or two cells are named in list order, with the joining
// word only between them.
std::string CellsPhrase(const TBoard& board, const TCellList& cells) {
  if (cells.size() > kCellsNamed) return Said(msg::kCellCount, {std::to_string(cells.size())});
  std::string places;
  for (const std::int16_t cell : cells) {
    if (!places.empty()) places += Said(msg::kCellsAnd);
    places += Place(board, cell);
  }
  return places;
}

// Visitor with one overload for each kind of move. A turn or a swap names the cells held in the
// move itself; the other kinds carry no cells that are read here, so they take them from
// result.changed. It holds references, so it must not outlive the board and result.
struct TSentence {
  const TBoard& board;
  const TMoveResult& result;

  std::string operator()(const TTurn& turn) const {
    // The remainder keeps the sign of turn.quarters, so adding a full turn and reducing again
    // brings it into 0 to 3: -1 becomes 3, the last entry of kTurned, and 4 becomes 0, which is
    // said as a plain placing.
    const int quarters = (turn.quarters % kQuartersPerTurn + kQuartersPerTurn) % kQuartersPerTurn;
    if (quarters == 0) return Said(msg::kPutSaid, {Place(board, turn.cell)});
    return Said(kTurned[quarters - 1], {Place(board, turn.cell)});
  }
  std::string operator()(const TSwap& swap) const {
    return Said(msg::kSwappedSaid, {Place(board, swap.from), Place(board, swap.to)});
  }
  std::string operator()(const TPutCells&) const { return Cells(msg::kPutSaid); }
  std::string operator()(TUndo) const { return Cells(msg::kUndoneSaid); }
  std::string operator()(TRedo) const { return Cells(msg::kRedoneSaid); }

  std::string Cells(msg::TTextId sentence) const {
    return Said(sentence, {CellsPhrase(board, result.changed)});
  }
};

}  // namespace

std::string BoardName(const TBoard& board) {
  return Said(msg::kBoardTableName, {std::to_string(board.parts_num)});
}

std::string CellName(const TBoard& board, std::int16_t cell) {
  // Home depends on the part's number alone; a part in its own cell but turned still counts as
  // home, and the turn word tells the rest.
  const msg::TTextId home = board.part_no[cell] == cell ? msg::kCellHome : msg::kCellAway;
  return Said(msg::kCellName, {Place(board, cell), Said(home), TurnWord(board.part_dir[cell])});
}

std::string MoveSentence(const TBoard& board, const TPlayMove& move, const TMoveResult& result) {
  return MoveSaid(board, move, result, std::nullopt);
}

std::string MoveSaid(const TBoard& board, const TPlayMove& move, const TMoveResult& result,
                     std::optional<std::int16_t> cursor) {
  std::string said = std::visit(TSentence{board, result}, move);
  // Each wrapping takes the sentence so far as its first argument, so the solved text must be
  // applied last to enclose the cursor's cell as well.
  if (cursor) said = Said(msg::kMovedAtCellSaid, {said, CellName(board, *cursor)});
  return result.solved ? Said(msg::kSolvedSaid, {said}) : said;
}

std::string StepSaid(const TBoard& board, const TPlayUi& ui, const TPlayStep& step) {
  if (step.picked_up) return Said(msg::kPickedUpSaid, {Place(board, board.drag_from)});
  if (step.put_back) return Said(msg::kPutBackSaid, {Place(board, board.drag_from)});
  if (step.no_hint) return Said(msg::kNoHintSaid);
  // A hint that comes with a move stays silent here, because the move brings its own words.
  if (!step.hinted || step.move || !ui.hint_home) return {};
  const std::int16_t cell = board.cur_cell;
  // When the hinted part's home is the cell it already lies in, only its turn is wrong, so one
  // place is said instead of two.
  if (*ui.hint_home == cell) return Said(msg::kHintTurnSaid, {Place(board, cell)});
  return Said(msg::kHintSaid, {Place(board, cell), Place(board, *ui.hint_home)});
}

std::string PeekSaid(bool peeking) { return Said(peeking ? msg::kPeekOnSaid : msg::kPeekOffSaid); }

std::string LoadedSaid(const std::string& puzzle, const TBoard& board) {
  return Said(msg::kLoadedSaid, {puzzle, BoardName(board)});
}

}  // namespace kova

// A whole game through the engine alone: every input's outcome as its listeners hear it, the
// events run against a fake player and dialog, all in one order.
#include "play/engine.h"

#include <gtest/gtest.h>

#include <string>

#include "play/eventsrunner.h"
#include "tests/core/smallboard.h"
#include "tests/play/eventsfakes.h"

namespace kova {
namespace {

// Cell centres of the 2 x 2 board of 8-pixel parts, in client coordinates.
constexpr TBoardPoint At(int16_t x, int16_t y) {
  return {.x = x, .y = y, .client_width = 16, .client_height = 16};
}
constexpr TBoardPoint kCell3 = At(4, 12);
constexpr TBoardPoint kCell4 = At(12, 12);

constexpr TKeyPress Key(TKey key, TKeyMods mods = kNoMods) { return {.key = key, .mods = mods}; }

// Writes each outcome as a line: what was shown, picked or hinted, the cells drawn and the words.
class TLogListener final : public TPlayListener {
 public:
  explicit TLogListener(TEventLog& log) : log_(log) {}
  void Heard(const TPlayEngine&, const TPlayOutcome& outcome) override {
    std::string line;
    if (outcome.shown) line += outcome.shown->continued ? "continued " : "loaded ";
    if (outcome.picked_up) line += "picked ";
    if (outcome.hint) line += "hinted ";
    for (const int16_t cell : outcome.changed) line += std::to_string(cell) + " ";
    if (outcome.keep_state) line += "kept ";
    if (outcome.solved) line += "solved ";
    if (outcome.game_solved) line += "counted ";
    line += outcome.sentence;
    if (!line.empty()) log_.push_back(line);
  }

 private:
  TEventLog& log_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    host.files = {"start.wav", "start.txt", "end.wav", "end.txt"};
    engine.Listen(listener);
    engine.Listen(runner);
  }

  TEventLog Take() { return std::exchange(log, {}); }

  // Cells 1 and 2 swapped, cell 3 a quarter left.
  TStagedPlay Staged() const {
    return {.board = BoardOf({2, 1, 3, 4}, {1, 1, 2, 1}),
            .names = {"start.wav", "start.txt", "end.wav", "end.txt"},
            .data_file = "/puzzles/a.kod",
            .event_folder = "/puzzles",
            .set_digest = "digest",
            .kept = std::nullopt};
  }

  TEventLog log;
  TBoard board;
  TMoveHistory history;
  TFakeEventState events;
  TFakeSound sound{log};
  TFakeDialog dialog{log};
  TFakeHost host{log};
  TLogListener listener{log};
  TEventsRunner runner{sound, dialog, host.Host(), events.State()};
  TPlayEngine engine{board, history, events.names};
};

TEST_F(EngineTest, WholeGame) {
  engine.LoadStaged(Staged());
  EXPECT_EQ(Take(), (TEventLog{"loaded ", "open start.wav", "play start.wav",
                               "text start.txt | このパズルについて | ﾊﾟｽﾞﾙ開始", "open end.wav"}));
  EXPECT_EQ(events.folder, "/puzzles");
  EXPECT_TRUE(events.finish_ready);

  // Keys: the first shows the cursor, then cell 1 is carried to cell 2.
  EXPECT_TRUE(engine.KeyDown(Key(TKey::Right)).handled);
  EXPECT_TRUE(engine.Ui().cursor_shown);
  engine.KeyDown(Key(TKey::Space));
  engine.KeyDown(Key(TKey::Right));
  engine.KeyDown(Key(TKey::Space));
  EXPECT_EQ(Take(), (TEventLog{"picked ", "1 2 kept 1行1列と1行2列を入れ替えました"}));
  EXPECT_EQ(Cells(board), "1/1 2/1 3/2 4/1 ");

  // The pointer: a drag from cell 4 to cell 3, then a turn by the right button.
  engine.Press(TButton::Left, kCell4);
  engine.Move(kCell3);
  engine.Release(TButton::Left, kCell3);
  engine.Press(TButton::Right, kCell3);
  EXPECT_EQ(Take(), (TEventLog{"picked ", "4 3 kept 2行2列と2行1列を入れ替えました",
                               "3 kept 2行1列を左に90度回しました"}));
  EXPECT_EQ(Cells(board), "1/1 2/1 4/2 3/2 ");

  engine.KeyDown(Key(LetterKey('Z'), kCtrl));
  engine.KeyDown(Key(LetterKey('Z'), kCtrl));
  engine.KeyDown(Key(LetterKey('Y'), kCtrl));
  EXPECT_EQ(Take(),
            (TEventLog{"3 kept 2行1列を元に戻しました", "4 3 kept 2行2列と2行1列を元に戻しました",
                       "4 3 kept 2行2列と2行1列をやり直しました"}));

  // Restart puts back the board as loaded, as one move.
  engine.KeyDown(Key(FunctionKey(5)));
  EXPECT_EQ(Take(), (TEventLog{"1 2 3 4 kept 4マスを置き直しました"}));
  EXPECT_EQ(Cells(board), "2/1 1/1 3/2 4/1 ");

  // A hint shown marks the home of the part under the cursor; hint moves then solve.
  engine.KeyDown(Key(LetterKey('H')));
  EXPECT_EQ(engine.Ui().hint_home, 2);
  engine.KeyDown(Key(LetterKey('H'), kShift));
  const TPlayOutcome solving = engine.KeyDown(Key(LetterKey('H'), kShift));
  EXPECT_EQ(Take(), (TEventLog{"hinted ", "hinted 1 2 kept 1行1列と1行2列を入れ替えました",
                               "hinted 3 kept solved counted 2行1列を右に90度回しました。完成",
                               "play end.wav", "text end.txt | 完成おめでとう！ | OK"}));
  EXPECT_TRUE(solving.solved);

  // A continue takes the kept cells, readies only the finish sound, and restarts to the load.
  TStagedPlay continued = Staged();
  continued.kept = TCellStates{{1, 1, 1}, {2, 2, 1}, {3, 4, 3}, {4, 3, 1}};
  engine.LoadStaged(std::move(continued));
  EXPECT_EQ(Take(), (TEventLog{"continued ", "open end.wav"}));
  EXPECT_EQ(Cells(board), "1/1 2/1 4/3 3/1 ");
  EXPECT_EQ(board.load_count, 2);
  engine.KeyDown(Key(LetterKey('Z'), kCtrl));
  EXPECT_TRUE(Take().empty());
  engine.KeyDown(Key(FunctionKey(5)));
  EXPECT_EQ(Cells(board), "2/1 1/1 3/2 4/1 ");
}

// A game counts one solve, its first made by a move; a restart or a continue begins a new game.
TEST_F(EngineTest, OneSolveAGame) {
  host.files.clear();
  engine.LoadStaged(Staged());
  EXPECT_EQ(engine.LoadStaged(Staged()).shown->set_digest, "digest");
  const auto solved_by = [&](const TKeyPress& key) {
    const TPlayOutcome outcome = engine.KeyDown(key);
    return std::string(outcome.solved ? "solved" : "") + (outcome.game_solved ? " counted" : "");
  };
  const TKeyPress hint_move = Key(LetterKey('H'), kShift);
  const TKeyPress undo = Key(LetterKey('Z'), kCtrl);
  const TKeyPress redo = Key(LetterKey('Y'), kCtrl);
  solved_by(hint_move);
  EXPECT_EQ(solved_by(hint_move), "solved counted");
  solved_by(undo);
  EXPECT_EQ(solved_by(redo), "solved");
  // Broken and solved again by moves of the same game.
  engine.KeyDown(Key(TKey::Right));
  solved_by(Key(LetterKey('R')));
  EXPECT_EQ(solved_by(Key(LetterKey('R'), kShift)), "solved");
  engine.KeyDown(Key(FunctionKey(5)));
  solved_by(hint_move);
  EXPECT_EQ(solved_by(hint_move), "solved counted");

  TStagedPlay continued = Staged();
  continued.kept = TCellStates{{1, 1, 1}, {2, 2, 1}, {3, 3, 2}, {4, 4, 1}};
  engine.LoadStaged(std::move(continued));
  EXPECT_EQ(solved_by(hint_move), "solved counted");
}

// Keys of the windows ask for them; a carry taken away or the focus lost leave the state of play
// as the rules say, each as an outcome of its own.
TEST_F(EngineTest, RequestsAndTakenInput) {
  engine.LoadStaged(Staged());
  Take();
  EXPECT_EQ(engine.KeyDown(Key(LetterKey('H'), kCtrl)).request, TPlayRequest::Records);
  engine.KeyDown(Key(TKey::Space));
  engine.KeyDown(Key(TKey::Space));
  EXPECT_EQ(engine.Ui().carrier, TCarrier::Keys);
  // While a part is carried by keys the windows' keys do not act.
  EXPECT_EQ(engine.KeyDown(Key(LetterKey('M'))).request, TPlayRequest::None);
  engine.CarryTaken();
  EXPECT_EQ(engine.Ui().carrier, TCarrier::None);
  EXPECT_FALSE(board.drag_on);

  engine.KeyDown(Key(LetterKey('P')));
  EXPECT_TRUE(engine.Ui().peeking);
  engine.FocusLost();
  EXPECT_FALSE(engine.Ui().peeking);

  // The sound switched off: the runner closes the player and forgets the finish sound.
  host.sound_on = false;
  EXPECT_EQ(engine.KeyDown(Key(LetterKey('M'))).request, TPlayRequest::SwitchSound);
  EXPECT_FALSE(events.finish_ready);
  EXPECT_EQ(Take(), (TEventLog{"picked ", "close"}));
}

}  // namespace
}  // namespace kova

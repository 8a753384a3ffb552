// The state file's text: what play writes reads back whole, and any damage reads as nothing.
#include "core/gamestate.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

TGameState TwoByTwo() {
  TGameState state;
  // Bytes a host path may hold: a space, a line feed, a non-UTF-8 byte and a length-like tail.
  state.data_file = "/home/p/my sets/\x82\xa0\n12\n/a.kod";
  state.files_digest = "0123456789abcdef";
  state.parts_num = 2;
  state.parts_step = 48;
  // Turn codes a data file may hold besides 1 to 4, and the ends of the 16-bit range.
  state.cells = {{4, 1}, {-32768, 0}, {1, 7}, {32767, -2}};
  return state;
}

TEST(GameState, ReadsBackWhatWasWritten) {
  for (const TGameState& state : {TwoByTwo(), [] {
                                    TGameState largest = TwoByTwo();
                                    largest.parts_num = 10;
                                    largest.parts_step = 101;
                                    largest.cells.assign(100, {3, 2});
                                    return largest;
                                  }()}) {
    EXPECT_EQ(ParseGameState(FormatGameState(state)), state);
  }
}

TEST(GameState, EveryCutAndEveryChangedByteIsDamage) {
  const std::string bytes = FormatGameState(TwoByTwo());
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(ParseGameState(bytes.substr(0, length))) << "cut at " << length;
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    EXPECT_FALSE(ParseGameState(changed)) << "byte " << at;
  }
  EXPECT_FALSE(ParseGameState(bytes + "x"));
  EXPECT_FALSE(ParseGameState(bytes + bytes));
}

// States whose checksum holds but that play never writes.
TEST(GameState, RefusesStatesNoPlayCouldLeave) {
  struct Case {
    const char* what;
    void (*spoil)(TGameState&);
  };
  for (const Case c : {
           Case{"no data file", [](TGameState& s) { s.data_file.clear(); }},
           {"no digest", [](TGameState& s) { s.files_digest.clear(); }},
           {"digest with a blank", [](TGameState& s) { s.files_digest = "ab cd"; }},
           {"a cell short", [](TGameState& s) { s.cells.pop_back(); }},
           {"a cell more",
            [](TGameState& s) {
              s.cells.push_back({1, 1});
            }},
           {"11 parts a side", [](TGameState& s) { s.parts_num = 11; }},
           {"no parts", [](TGameState& s) { s.parts_num = 0; }},
           {"part size 0", [](TGameState& s) { s.parts_step = 0; }},
           {"larger than the board surface", [](TGameState& s) { s.parts_step = 506; }},
       }) {
    TGameState state = TwoByTwo();
    c.spoil(state);
    EXPECT_FALSE(ParseGameState(FormatGameState(state))) << c.what;
  }
}

// A number spelled otherwise than the writer spells it is damage too, checksum or not: what reads
// is exactly what would be written again.
TEST(GameState, ReadsNumbersOnlyAsWritten) {
  const std::string written = FormatGameState(TwoByTwo());
  const std::string body = written.substr(0, written.rfind("check "));
  ASSERT_EQ(SealGameState(body), written);
  for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
           {"board 2 48", "board 02 48"},
           {"board 2 48", "board 2 +48"},
           {" 4,1 ", " 4,01 "},
           {",0 ", ",-0 "},
           {"puzzle ", "puzzle 0"},
       }) {
    std::string changed = body;
    const auto at = changed.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    changed.replace(at, from.size(), to);
    EXPECT_FALSE(ParseGameState(SealGameState(changed))) << to;
  }
}

}  // namespace
}  // namespace kova

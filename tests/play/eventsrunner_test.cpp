// The events runner's rules as a table: which sounds and texts run, in what order, and what a
// failing sound leaves running.
#include "play/eventsrunner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/play/eventsfakes.h"

namespace kova {
namespace {

enum class TRun { Start, Continue, Finish };

struct TEventCase {
  const char* name;
  // The files on disk among the four names.
  std::set<std::string> files;
  TFakeSound::TFault fault;
  bool sound_on;
  std::vector<TRun> runs;
  TEventLog heard;
  bool finish_ready;
};

// Each row by its name in a failure.
void PrintTo(const TEventCase& row, std::ostream* out) { *out << row.name; }

const std::set<std::string> kAllFiles{"start.wav", "start.txt", "end.wav", "end.txt"};
const std::string kStartText = "text start.txt | このパズルについて | ﾊﾟｽﾞﾙ開始";
const std::string kFinishText = "text end.txt | 完成おめでとう！ | OK";
using enum TRun;
using TFault = TFakeSound::TFault;

const TEventCase kCases[] = {
    {"Both",
     kAllFiles,
     TFault::None,
     true,
     {Start, Finish},
     {"open start.wav", "play start.wav", kStartText, "open end.wav", "play end.wav", kFinishText},
     true},
    {"TextOnly",
     {"start.txt", "end.txt"},
     TFault::None,
     true,
     {Start, Finish},
     {kStartText, kFinishText},
     false},
    {"SoundOnly",
     {"start.wav", "end.wav"},
     TFault::None,
     true,
     {Start, Finish},
     {"open start.wav", "play start.wav", "open end.wav", "play end.wav"},
     true},
    {"NothingOnDisk", {}, TFault::None, true, {Start, Finish}, {}, false},
    // Reported each time, and the texts still show.
    {"SoundFailing",
     kAllFiles,
     TFault::CannotPlay,
     true,
     {Start, Finish},
     {"report このファイルは再生できません", kStartText, "report このファイルは再生できません",
      kFinishText},
     false},
    // Said once a run, at the first sound; the texts still show.
    {"NoDevice",
     kAllFiles,
     TFault::NoDevice,
     true,
     {Start, Finish, Start},
     {"report サウンド出力デバイスがありません", kStartText, kFinishText, kStartText},
     false},
    {"SecondSolve",
     kAllFiles,
     TFault::None,
     true,
     {Start, Finish, Finish},
     {"open start.wav", "play start.wav", kStartText, "open end.wav", "play end.wav", kFinishText,
      "play end.wav", kFinishText},
     true},
    {"Continue",
     kAllFiles,
     TFault::None,
     true,
     {Continue, Finish},
     {"open end.wav", "play end.wav", kFinishText},
     true},
    {"SoundOff",
     kAllFiles,
     TFault::None,
     false,
     {Start, Finish, Continue},
     {kStartText, kFinishText},
     false},
};

class EventsRunnerTable : public ::testing::TestWithParam<TEventCase> {};

TEST_P(EventsRunnerTable, RunsInOrder) {
  const TEventCase& row = GetParam();
  TEventLog log;
  TFakeSound sound(log);
  sound.fault = row.fault;
  TFakeDialog dialog(log);
  TFakeHost host(log);
  host.files = row.files;
  host.sound_on = row.sound_on;
  TFakeEventState state;
  TEventsRunner runner(sound, dialog, host.Host(), state.State());
  for (const TRun run : row.runs) {
    if (run == Start) runner.RunStartEvents();
    if (run == Continue) runner.ReadyFinishEvents();
    if (run == Finish) runner.RunFinishEvents();
  }
  EXPECT_EQ(log, row.heard);
  EXPECT_EQ(state.finish_ready, row.finish_ready);
}

INSTANTIATE_TEST_SUITE_P(Events, EventsRunnerTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A text that cannot be read ends the start events there: the finish sound is not made ready.
TEST(EventsRunner, UnreadableTextEndsTheRun) {
  TEventLog log;
  TFakeSound sound(log);
  TFakeDialog dialog(log);
  dialog.unreadable = "start.txt";
  TFakeHost host(log);
  host.files = kAllFiles;
  TFakeEventState state;
  TEventsRunner runner(sound, dialog, host.Host(), state.State());
  EXPECT_THROW(runner.RunStartEvents(), EReadError);
  EXPECT_EQ(log, (TEventLog{"open start.wav", "play start.wav"}));
  EXPECT_FALSE(state.finish_ready);
}

// The switch off closes the player and forgets the finish sound; on again readies it, once a
// puzzle is loaded.
TEST(EventsRunner, FollowsTheSoundSwitch) {
  TEventLog log;
  TFakeSound sound(log);
  TFakeDialog dialog(log);
  TFakeHost host(log);
  host.files = kAllFiles;
  TFakeEventState state;
  TEventsRunner runner(sound, dialog, host.Host(), state.State());
  runner.SoundSwitched(true);
  EXPECT_EQ(log, (TEventLog{"open end.wav"}));
  host.sound_on = false;
  runner.SoundSwitched(true);
  EXPECT_FALSE(state.finish_ready);
  host.sound_on = true;
  runner.SoundSwitched(false);
  EXPECT_EQ(log, (TEventLog{"open end.wav", "close"}));
  EXPECT_FALSE(state.finish_ready);
}

}  // namespace
}  // namespace kova

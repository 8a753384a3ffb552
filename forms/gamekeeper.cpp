// The state file kept current during play: each change hands a copy of the board to a writer
// thread, so neither a move nor the event loop ever waits for the disk.
#include "forms/gamekeeper.h"

#include <QCoreApplication>
#include <cstdint>
#include <memory>
#include <string>

#include "core/board.h"
#include "core/gamestate.h"
#include "core/messages.h"
#include "core/puzzleset.h"
#include "platform/latestjob.h"
#include "platform/statefile.h"
#include "platform/toldonce.h"

namespace kova {

namespace {

struct TKeeper {
  bool keeping = false;
  TToldOnce not_kept{msg::kGameNotKept};
  std::string loaded_digest;
  std::filesystem::path data_file;
  std::filesystem::path state_file;
  std::unique_ptr<TLatestJob> writer;
};

TKeeper keeper;

TGameState CurrentState(const TBoard& board) {
  TGameState state;
  state.data_file = keeper.data_file.string();
  state.files_digest = keeper.loaded_digest;
  state.parts_num = board.parts_num;
  state.parts_step = board.parts_step;
  state.cells.reserve(static_cast<std::size_t>(board.parts_total));
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    state.cells.push_back({board.part_no[k], board.part_dir[k]});
  }
  return state;
}

// A state that cannot be written leaves the last one in place.
void WriteState(const TGameState& state, const std::filesystem::path& state_file) {
  if (!WriteStateFile(state_file, FormatGameState(state))) keeper.not_kept.TellLater();
}

}  // namespace

std::string PlayedSetDigest(const std::filesystem::path& data_file) {
  const TSetFiles files = SetFilesOf(data_file);
  return FilesDigest({files.data_file, files.picture_file});
}

void KeepGameState() {
  keeper.not_kept.Reset();
  if (keeper.keeping) return;
  keeper.keeping = true;
  keeper.writer = std::make_unique<TLatestJob>();
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, FlushGameState);
}

void GameStateLoaded(const std::filesystem::path& data_file, const TBoard& board) {
  if (!keeper.keeping) return;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(data_file, error);
  keeper.data_file = error ? data_file : absolute;
  keeper.state_file = GameStateFile();
  GameStateChanged(board);
}

void GameStateChanged(const TBoard& board) {
  if (!keeper.keeping || keeper.data_file.empty()) return;
  keeper.writer->Post([state = CurrentState(board), state_file = keeper.state_file] {
    WriteState(state, state_file);
  });
}

void TGameKeeper::Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) {
  if (outcome.shown) {
    // The digest of the set's bytes as the load read them ties the state to the set.
    keeper.loaded_digest = outcome.shown->set_digest;
    GameStateLoaded(outcome.shown->data_file, engine.Board());
  }
  if (outcome.keep_state) GameStateChanged(engine.Board());
}

void FlushGameState() {
  if (keeper.writer) keeper.writer->Finish();
}

}  // namespace kova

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

// Touched only by the writer's jobs, one after another.
struct TDigestCache {
  std::uint64_t load = 0;
  std::string digest;
};

struct TKeeper {
  bool keeping = false;
  TToldOnce not_kept{msg::kGameNotKept};
  // Counts the loads, so a set loaded again is digested again: its bytes may have changed.
  std::uint64_t load = 0;
  std::filesystem::path data_file;
  std::filesystem::path state_file;
  std::shared_ptr<TDigestCache> digests = std::make_shared<TDigestCache>();
  std::unique_ptr<TLatestJob> writer;
};

TKeeper keeper;

TGameState CurrentState(const TBoard& board) {
  TGameState state;
  state.data_file = keeper.data_file.string();
  state.parts_num = board.parts_num;
  state.parts_step = board.parts_step;
  state.cells.reserve(static_cast<std::size_t>(board.parts_total));
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    state.cells.push_back({board.part_no[k], board.part_dir[k]});
  }
  return state;
}

// The digest reads the set once per load, on the writer's thread, off the load's path. A state
// that cannot be written leaves the last one in place.
void WriteState(TGameState& state, std::uint64_t load, const std::filesystem::path& state_file,
                TDigestCache& cache) {
  if (cache.load != load) {
    cache.digest = PlayedSetDigest(state.data_file);
    cache.load = load;
  }
  state.files_digest = cache.digest;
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
  ++keeper.load;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(data_file, error);
  keeper.data_file = error ? data_file : absolute;
  keeper.state_file = GameStateFile();
  GameStateChanged(board);
}

void GameStateChanged(const TBoard& board) {
  if (!keeper.keeping || keeper.load == 0) return;
  keeper.writer->Post(
      [state = CurrentState(board), load = keeper.load, state_file = keeper.state_file,
       digests = keeper.digests]() mutable { WriteState(state, load, state_file, *digests); });
}

void TGameKeeper::Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) {
  if (outcome.shown) GameStateLoaded(outcome.shown->data_file, engine.Board());
  if (outcome.keep_state) GameStateChanged(engine.Board());
}

void FlushGameState() {
  if (keeper.writer) keeper.writer->Finish();
}

}  // namespace kova

// The state file kept current during play: one write per event-loop pass at most, never in a move.
#include "forms/gamekeeper.h"

#include <QCoreApplication>
#include <QTimer>
#include <string>

#include "core/board.h"
#include "core/gamestate.h"
#include "forms/kovam.h"
#include "platform/statefile.h"

namespace kova {

namespace {

struct TKeeper {
  bool keeping = false;
  bool loaded = false;
  bool waiting = false;
  std::filesystem::path data_file;
  // Taken at the first write after a load, off the load's own path.
  std::string files_digest;
};

TKeeper keeper;

TGameState CurrentState() {
  TGameState state;
  state.data_file = keeper.data_file.string();
  state.files_digest = keeper.files_digest;
  state.parts_num = Board.parts_num;
  state.parts_step = Board.parts_step;
  for (std::int16_t k = 1; k <= Board.parts_total; ++k) {
    state.cells.push_back({Board.part_no[k], Board.part_dir[k]});
  }
  return state;
}

void WriteState() {
  if (keeper.files_digest.empty()) {
    const TSetFiles files = SetFilesOf(keeper.data_file);
    keeper.files_digest = FilesDigest({files.data_file, files.event_file, files.picture_file});
  }
  // A state that cannot be written leaves the last one in place; play goes on.
  static_cast<void>(WriteStateFile(GameStateFile(), FormatGameState(CurrentState())));
}

}  // namespace

void KeepGameState() {
  if (keeper.keeping) return;
  keeper.keeping = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, FlushGameState);
}

void GameStateLoaded(const std::filesystem::path& data_file) {
  if (!keeper.keeping) return;
  keeper.loaded = true;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(data_file, error);
  keeper.data_file = error ? data_file : absolute;
  keeper.files_digest.clear();
  GameStateChanged();
}

void GameStateChanged() {
  if (!keeper.keeping || !keeper.loaded) return;
  if (Board.IsSolved()) {
    keeper.waiting = false;
    WriteState();
    return;
  }
  if (keeper.waiting) return;
  keeper.waiting = true;
  QTimer::singleShot(0, QCoreApplication::instance(), FlushGameState);
}

void FlushGameState() {
  if (!keeper.waiting) return;
  keeper.waiting = false;
  WriteState();
}

}  // namespace kova

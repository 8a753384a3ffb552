// The listeners of the game's play, registered in the order an outcome reaches them.
#include "forms/gameplay.h"

#include "core/board.h"
#include "core/eventnames.h"
#include "core/movehistory.h"
#include "forms/boardaccess.h"
#include "forms/boardshow.h"
#include "forms/gamekeeper.h"
#include "forms/kovam.h"
#include "forms/recordkeeper.h"
#include "imaging/picturebuffers.h"

namespace kova {

TGamePlay::TGamePlay(const TPlayPieces& pieces)
    : engine_(Board, MoveHistory, EventNames), sound_(pieces.player), dialog_(pieces.main_window) {
  engine_.Listen(pieces.window);
  Add(std::make_unique<TBoardShow>(pieces.board_surface, PictureBuffers));
  engine_.Listen(pieces.notes);
  Add(std::make_unique<TGameKeeper>());
  Add(std::make_unique<TRecordKeeper>(pieces.main_window));
  // Last: its dialogs wait, and the state is kept and counted before they show.
  Add(std::make_unique<TEventsRunner>(sound_, dialog_, GameEventHost(), GameEventState()));
}

void TGamePlay::Add(std::unique_ptr<TPlayListener> listener) {
  engine_.Listen(*listener);
  listeners_.push_back(std::move(listener));
}

}  // namespace kova

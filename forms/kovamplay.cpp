// The state of play shown on the main window: what an input did, the marker, the floating tile,
// the cursor frame and the peek.
#include "core/board.h"
#include "forms/boardaccess.h"
#include "forms/hintframe.h"
#include "forms/keyviews.h"
#include "forms/kovam.h"
#include "forms/preferences.h"
#include "forms/records.h"
#include "forms/shelfopen.h"
#include "forms/soundswitch.h"
#include "imaging/picturebuffers.h"
#include "play/boardwords.h"

namespace kova {

// Brings the main window into line with the engine after an input. Heard shows the window if
// asked, paints the picked-up tile, runs ShowPlay, and acts on the outcome's request last, so
// whatever the request opens comes after the board is up to date. ShowPlay works from the board
// and the engine's current state, not from the outcome, so ShowZoom can call it with no input at
// all.
void TfrmKOVAM::Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) {
  if (outcome.shown) {
    show();
    Image1->show();
  }
  if (outcome.picked_up) {
    const TBoard& board = engine.Board();
    const std::int16_t cell = board.drag_from;
    PictureBuffers.DrawDragTile(Image3->Canvas(), board.part_no[cell], board.part_dir[cell]);
  }
  ShowPlay();
  switch (outcome.request) {
    case TPlayRequest::None:
      break;
    case TPlayRequest::SwitchSound:
      SwitchSound();
      break;
    case TPlayRequest::Records:
      frmRecords->Toggle();
      break;
    case TPlayRequest::Help:
      mnuHelpClick();
      break;
    case TPlayRequest::Shelf:
      OpenShelf(*this);
      break;
    case TPlayRequest::Preferences:
      OpenPreferences(*this);
      break;
  }
}

void TfrmKOVAM::CreateRecordsWindow() { frmRecords = new TfrmRecords(this); }

void TfrmKOVAM::ShowPlay() {
  const TPlayUi& ui = PlayUi();
  const bool carrying = Board.drag_on;
  const bool by_keys = ui.carrier == TCarrier::Keys;
  // Begin and End run only on a change of carrier, so repeated calls during one carry do not start
  // it again.
  if (by_keys && !key_carry_.On()) key_carry_.Begin();
  if (!by_keys && key_carry_.On()) key_carry_.End();
  if (by_keys != tile_over_marker_) StackForCarry(by_keys);
  if (carrying) Panel1->move(zoom_.Scaled(CellRect(Board.drag_from)).topLeft());
  // With no tile_cell the floating tile stays where it last stood.
  if (ui.tile_cell) Panel2->move(zoom_.Scaled(CellRect(*ui.tile_cell)).topLeft());
  Panel1->setVisible(carrying);
  Image3->setVisible(carrying);
  Panel2->setVisible(carrying);

  if (ui.cursor_shown) KeyCursor->setGeometry(zoom_.Scaled(CellRect(Board.cur_cell)));
  KeyCursor->setVisible(ui.cursor_shown);
  board_notes_->CursorAt(ui.cursor_shown ? std::optional(Board.cur_cell) : std::nullopt);
  if (ui.hint_home) HintFrame->setGeometry(zoom_.Scaled(CellRect(*ui.hint_home)));
  HintFrame->setVisible(ui.hint_home.has_value());

  const TBitmap* whole = PictureBuffers.whole_bmp();
  // Taken before the view changes, so the peek is announced when it appears or goes, not on every
  // refresh.
  const bool peeked = PeekView->isVisible();
  if (!ui.peeking || whole == nullptr) {
    PeekView->hide();
  } else if (PeekView->isHidden()) {
    PeekView->ShowPicture(whole->Image());
  }
  if (PeekView->isVisible() != peeked) {
    board_notes_->Say(QString::fromStdString(PeekSaid(!peeked)));
  }
}

void TfrmKOVAM::StackForCarry(bool by_keys) {
  tile_over_marker_ = by_keys;
  // The marker goes directly beneath the floating tile for a carry by keys, otherwise directly
  // beneath the peek.
  Panel1->stackUnder(by_keys ? static_cast<QWidget*>(Panel2) : PeekView);
}

}  // namespace kova

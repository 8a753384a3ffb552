// The state of play shown on the main window: what an input did, the marker, the floating tile,
// the cursor frame and the peek.
#include "core/board.h"
#include "forms/boardaccess.h"
#include "forms/boardwords.h"
#include "forms/hintframe.h"
#include "forms/keyviews.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "forms/recordkeeper.h"
#include "forms/records.h"
#include "forms/soundswitch.h"
#include "imaging/picturebuffers.h"

namespace kova {

void TfrmKOVAM::Follow(const TPlayStep& step) {
  if (step.picked_up) {
    const std::int16_t cell = Board.drag_from;
    PictureBuffers.DrawDragTile(Image3->Canvas(), Board.part_no[cell], Board.part_dir[cell]);
  }
  // Before its move, so a solve by a hint counts as a solve with hints.
  if (step.hinted) RecordsHinted();
  ShowPlay();
  board_notes_->Say(StepSaid(Board, ui_, step));
  if (step.move) PlayMove(*step.move);
  Request(step.request);
}

void TfrmKOVAM::CreateRecordsWindow() { frmRecords = new TfrmRecords(this); }

void TfrmKOVAM::Request(TPlayRequest request) {
  switch (request) {
    case TPlayRequest::None:
      break;
    case TPlayRequest::SwitchSound:
      SwitchSound();
      SoundSwitched();
      break;
    case TPlayRequest::Records:
      frmRecords->Toggle();
      break;
    case TPlayRequest::Help:
      mnuHelpClick();
      break;
  }
}

void TfrmKOVAM::ShowPlay() {
  const bool carrying = Board.drag_on;
  const bool by_keys = ui_.carrier == TCarrier::Keys;
  if (by_keys && !key_carry_.On()) key_carry_.Begin();
  if (!by_keys && key_carry_.On()) key_carry_.End();
  if (by_keys != tile_over_marker_) StackForCarry(by_keys);
  if (carrying) Panel1->move(CellRect(Board.drag_from).topLeft());
  if (ui_.tile_cell) Panel2->move(CellRect(*ui_.tile_cell).topLeft());
  Panel1->setVisible(carrying);
  Image3->setVisible(carrying);
  Panel2->setVisible(carrying);

  if (ui_.cursor_shown) KeyCursor->setGeometry(CellRect(Board.cur_cell));
  KeyCursor->setVisible(ui_.cursor_shown);
  board_notes_->CursorAt(ui_.cursor_shown ? std::optional(Board.cur_cell) : std::nullopt);
  if (ui_.hint_home) HintFrame->setGeometry(CellRect(*ui_.hint_home));
  HintFrame->setVisible(ui_.hint_home.has_value());

  const TBitmap* whole = PictureBuffers.whole_bmp();
  const bool peeked = PeekView->isVisible();
  if (!ui_.peeking || whole == nullptr) {
    PeekView->hide();
  } else if (PeekView->isHidden()) {
    PeekView->ShowPicture(whole->Image());
  }
  if (PeekView->isVisible() != peeked) board_notes_->Say(PeekSaid(!peeked));
}

void TfrmKOVAM::StackForCarry(bool by_keys) {
  tile_over_marker_ = by_keys;
  Panel1->stackUnder(by_keys ? static_cast<QWidget*>(Panel2) : PeekView);
}

}  // namespace kova

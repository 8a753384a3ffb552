// The board's zoom on the main window: its keys, its steps for the screen, and everything over the
// board scaled with it.
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

#include "core/messages.h"
#include "forms/boardaccess.h"
#include "forms/hintframe.h"
#include "forms/keyviews.h"
#include "forms/kovam.h"
#include "forms/zoomsetting.h"
#include "imaging/picturebuffers.h"
#include "platform/reporter.h"
#include "platform/screenfit.h"

namespace kova {

namespace {
// The keypad's keys come with a modifier of their own.
constexpr Qt::KeyboardModifiers kOnKeypad = Qt::ControlModifier | Qt::KeypadModifier;
}  // namespace

void TfrmKOVAM::CreateZoomKeys() {
  const auto key = [this](QList<QKeySequence> keys, auto step) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, step] { Guarded([&] { ZoomKey(step()); }); });
  };
  key({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
       QKeySequence(QKeyCombination(kOnKeypad, Qt::Key_Plus))},
      [this] { return StepIn(ZoomSteps(), zoom_); });
  key({QKeySequence(Qt::CTRL | Qt::Key_Minus),
       QKeySequence(QKeyCombination(kOnKeypad, Qt::Key_Minus))},
      [this] { return StepOut(ZoomSteps(), zoom_); });
  key({QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(QKeyCombination(kOnKeypad, Qt::Key_0))},
      [] { return TZoom{}; });
}

// Only the keys of the carry work while a part is carried, and none while the menu has the
// keyboard, which a window's shortcut would not see; before a puzzle shows there is no board to
// zoom.
void TfrmKOVAM::ZoomKey(const TZoom& step) {
  const bool menu_has_keys = menuBar()->activeAction() != nullptr;
  if (Board.drag_on || key_carry_.On() || menu_has_keys || Board.load_count == 0 || step == zoom_) {
    return;
  }
  SetZoom(step);
}

std::vector<TZoom> TfrmKOVAM::ZoomSteps() const {
  if (Board.load_count == 0) return {TZoom{}};
  return ZoomRoomFor(Board).Offered();
}

void TfrmKOVAM::SetZoom(const TZoom& zoom) {
  wanted_zoom_ = zoom;
  KeepZoomSetting(zoom);
  if (Board.load_count > 0) ShowZoom(ZoomRoomFor(Board).Kept(zoom));
}

// The menu bar counted on one line, as it is wherever the board is wide enough to matter: on a
// narrow board it wraps, and the room that leaves would understate a larger step's.
TZoomRoom TfrmKOVAM::ZoomRoomFor(const TBoard& board) const {
  const QSize decoration = frameGeometry().size() - size();
  const QSize beside(width() - client_->width(), menuBar()->sizeHint().height());
  return {.board_side = board.parts_num * board.parts_step,
          .frame_extra = decoration + beside,
          .area = AvailableAreaFor(Frame(), screen()).size()};
}

void TfrmKOVAM::ZoomControls(const TZoom& zoom) {
  zoom_ = zoom;
  Image1->SetZoom(zoom);
  Image3->SetZoom(zoom);
  Panel1->SetZoom(zoom);
  Panel2->SetZoom(zoom);
  KeyCursor->SetZoom(zoom);
  HintFrame->SetZoom(zoom);
  PeekView->SetZoom(zoom);
  board_notes_->SetZoom(zoom);
}

void TfrmKOVAM::ShowZoom(const TZoom& zoom) {
  if (zoom == zoom_) return;
  const QRect frame_before = Frame();
  ZoomControls(zoom);
  LayoutBoard();
  KeepBoardInView(frame_before);
  ShowPlay();
  const TBitmap* whole = PictureBuffers.whole_bmp();
  if (PeekView->isVisible() && whole != nullptr) PeekView->ShowPicture(whole->Image());
  board_notes_->Say(
      QString::fromStdString(msg::FillIn(msg::Text(msg::kZoomSaid), {ZoomName(zoom)})));
}

}  // namespace kova

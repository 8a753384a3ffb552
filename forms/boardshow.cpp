// The board image after each outcome: a load's picture noted as shown, then the cells that differ.
#include "forms/boardshow.h"

#include "imaging/boardview.h"

namespace kova {

TBoardShow::TBoardShow(TCanvas& surface, TPictureBuffers& buffers)
    : view_(std::make_unique<TBoardView>(surface, buffers)) {}

TBoardShow::~TBoardShow() = default;

void TBoardShow::Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) {
  if (outcome.shown) {
    // The surface shows the picture file as it is; a continued game's kept cells then differ.
    TBoard as_loaded = engine.Board();
    PutStates(as_loaded, engine.Ui().loaded);
    view_->Showing(as_loaded);
    if (outcome.shown->continued) view_->Show(engine.Board());
  }
  if (outcome.move) view_->Show(engine.Board(), outcome.changed);
}

}  // namespace kova

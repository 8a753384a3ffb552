// The board view as a listener of play: the board image brought in step with every outcome.
#pragma once

#include <memory>

#include "play/engine.h"

namespace kova {

class TBoardView;
class TCanvas;
class TPictureBuffers;

class TBoardShow final : public TPlayListener {
 public:
  TBoardShow(TCanvas& surface, TPictureBuffers& buffers);
  ~TBoardShow() override;
  TBoardShow(const TBoardShow&) = delete;
  TBoardShow& operator=(const TBoardShow&) = delete;

  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;

 private:
  std::unique_ptr<TBoardView> view_;
};

}  // namespace kova

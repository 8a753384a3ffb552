// The board as the player sees it: what each cell of the surface shows, brought in step with the
// board by drawing only the cells that differ.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/board.h"
#include "imaging/picturebuffers.h"
#include "platform/timage.h"

namespace kova {

class TBoardView {
 public:
  TBoardView(TCanvas& surface, TPictureBuffers& buffers) : surface_(surface), buffers_(buffers) {}

  // The surface shows this board as it stands, as a load leaves it: the picture file drawn as it
  // is.
  void Showing(const TBoard& board);
  // Draws the cells named, in their order, then every other cell whose part or turn code differs
  // from what the surface shows, from cell 1 on, and has each square repainted. A turn
  // code outside 1 to 4 draws the tile the buffers rendered last, so the order is the move's.
  // Gives the cells drawn.
  std::vector<int16_t> Show(const TBoard& board, std::span<const int16_t> first = {});

 private:
  bool Differs(const TBoard& board, int16_t cell) const;
  void Draw(const TBoard& board, int16_t cell, std::vector<int16_t>& drawn);

  TCanvas& surface_;
  TPictureBuffers& buffers_;
  std::array<int16_t, kBoardEntries + 1> part_no_{};
  std::array<int16_t, kBoardEntries + 1> part_dir_{};
};

}  // namespace kova

// The pictures of the loaded puzzle: the solved picture, one rendered tile, and their drawing.
#pragma once

#include <QPoint>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/tbitmap.h"
#include "platform/timage.h"

namespace kova {

// Cells and parts are numbered from 1 to N·N; a number off the board names a square outside every
// bitmap, which reads as blank and takes nothing written. A turn code outside 1 to 4 renders
// nothing, so part_bmp keeps the tile it held.
class TPictureBuffers {
 public:
  TPictureBuffers() = default;
  TPictureBuffers(TPictureBuffers&&) noexcept = default;
  TPictureBuffers& operator=(TPictureBuffers&&) noexcept = default;

  // Makes whole_bmp N·S pixels square and part_bmp S square, both blank. The three-quarter turn
  // is one copy here, so it needs no scratch bitmap between two. Buffers the set still has are
  // made over in the memory they have when their size stays.
  void CreateBuffers(std::int16_t parts_num, std::int16_t parts_step);
  void FreeBuffers();

  // Renders the part, turned as the code says, into part_bmp from its home square of whole_bmp.
  void MakeTile(std::int16_t part, std::int16_t code);
  // MakeTile, then copies the tile into the cell's square of the board surface and has that
  // square repainted.
  void DrawCell(TCanvas& board, std::int16_t cell, std::int16_t part, std::int16_t code);
  // MakeTile, then copies the tile to the top-left of the floating tile's surface.
  void DrawDragTile(TCanvas& tile, std::int16_t part, std::int16_t code);
  // Undoes the code on the cell's square of the stored picture and writes the upright tile into
  // the part's home square of whole_bmp.
  void RebuildCell(const TBitmap& stored_bmp, std::int16_t cell, std::int16_t part,
                   std::int16_t code);

  // Null when no buffers exist.
  const TBitmap* whole_bmp() const { return whole_bmp_.get(); }
  const TBitmap* part_bmp() const;
  int parts_num() const { return parts_num_; }
  int parts_step() const { return parts_step_; }

 private:
  bool Made() const { return whole_bmp_ != nullptr; }
  QPoint SquareOrigin(int k) const;
  bool OnWhole(QPoint square) const;
  // Copies the square at `from` of source onto the square at `to` of target, turned this many
  // quarters counter-clockwise.
  void Turn(const QImage& source, QPoint from, int quarters, QImage& target, QPoint to) const;
  // Brings part_bmp up to date with a tile the last rebuild wrote straight into whole_bmp.
  void TakeTile() const;

  std::unique_ptr<TBitmap> whole_bmp_;
  std::unique_ptr<TBitmap> part_bmp_;
  int parts_num_ = 0;
  int parts_step_ = 0;
  // The rebuild writes each tile straight home and leaves part_bmp's copy of it to be taken here
  // only when something reads it: copying every tile twice would double the cost of a load.
  mutable std::optional<QPoint> tile_home_;
};

// The buffers of the running game.
extern TPictureBuffers PictureBuffers;

}  // namespace kova

// Rendering parts in their four turns, drawing them, and rebuilding the solved picture.
#include "imaging/picturebuffers.h"

#include <QRect>

#include "imaging/cellrect.h"
#include "imaging/pixelcopy.h"

namespace kova {

TPictureBuffers PictureBuffers;

namespace {

constexpr int kTurnCodes = 4;
constexpr QPoint kTopLeft(0, 0);

// Code k shows the part k - 1 quarter turns counter-clockwise; other codes show nothing.
std::optional<int> QuartersShown(std::int16_t code) {
  // Checked before the subtraction, so callers get 0 to 3 or nothing, the range Turn relies on.
  if (code < 1 || code > kTurnCodes) return std::nullopt;
  return code - 1;
}

// The quarter turns counter-clockwise that bring a part shown with the code back upright.
std::optional<int> QuartersBack(std::int16_t code) {
  const std::optional<int> shown = QuartersShown(code);
  if (!shown) return std::nullopt;
  // Code 2 shows one quarter, so three more bring it upright: (4 - 1) % 4 = 3. The remainder
  // matters for code 1, where 4 - 0 would otherwise give 4 instead of 0.
  return (kTurnCodes - *shown) % kTurnCodes;
}

}  // namespace

void TPictureBuffers::CreateBuffers(std::int16_t parts_num, std::int16_t parts_step) {
  parts_num_ = parts_num;
  parts_step_ = parts_step;
  const int side = parts_num_ * parts_step_;
  // The two bitmaps are made and freed together, so testing whole_bmp_ through Made answers for
  // both.
  if (!Made()) {
    whole_bmp_ = std::make_unique<TBitmap>();
    part_bmp_ = std::make_unique<TBitmap>();
  }
  whole_bmp_->SetSize(side, side);
  part_bmp_->SetSize(parts_step_, parts_step_);
  // A pending home square refers to the previous picture and size; kept, it would let a later
  // TakeTile fill the blank tile from the wrong place.
  tile_home_.reset();
}

void TPictureBuffers::FreeBuffers() {
  part_bmp_.reset();
  whole_bmp_.reset();
  tile_home_.reset();
}

const TBitmap* TPictureBuffers::part_bmp() const {
  // The tile may still lie only in whole_bmp_, so it is fetched before the pointer is handed out.
  TakeTile();
  return part_bmp_.get();
}

QPoint TPictureBuffers::SquareOrigin(int k) const {
  // Above and left of every bitmap, so that copies cut it off entirely.
  if (k < 1 || k > parts_num_ * parts_num_) return {-parts_step_, -parts_step_};
  return CellOriginPoint(CellSquareOf(k, parts_num_, parts_step_));
}

bool TPictureBuffers::OnWhole(QPoint square) const {
  return whole_bmp_->Image().rect().contains(QRect(square, QSize(parts_step_, parts_step_)));
}

void TPictureBuffers::Turn(const QImage& source, QPoint from, int quarters, QImage& target,
                           QPoint to) const {
  const int s = parts_step_;
  switch (quarters) {
    case 0:
      CopySquare(source, from.x(), from.y(), target, to.x(), to.y(), s);
      break;
    case 1:
      CopyQuarterTurn(source, from.x(), from.y(), target, to.x(), to.y(), s);
      break;
    case 2:
      CopyHalfTurn(source, from.x(), from.y(), target, to.x(), to.y(), s);
      break;
    // Stands for three quarters, the one value left, as the callers pass 0 to 3.
    default:
      CopyThreeQuarterTurn(source, from.x(), from.y(), target, to.x(), to.y(), s);
      break;
  }
}

void TPictureBuffers::TakeTile() const {
  // With no tile pending, part_bmp_ is already current and nothing is copied.
  if (!tile_home_ || !Made()) return;
  CopySquare(whole_bmp_->Image(), tile_home_->x(), tile_home_->y(), part_bmp_->Image(), 0, 0,
             parts_step_);
  tile_home_.reset();
}

void TPictureBuffers::MakeTile(std::int16_t part, std::int16_t code) {
  if (!Made()) return;
  const std::optional<int> quarters = QuartersShown(code);
  if (!quarters) {
    // The old tile stays the one to show, so a pending copy has to arrive before the caller reads
    // part_bmp_ directly.
    TakeTile();
    return;
  }
  // The new tile replaces whatever was pending. Left set, the old home would make the next
  // TakeTile overwrite the tile rendered here.
  tile_home_.reset();
  Turn(whole_bmp_->Image(), SquareOrigin(part), *quarters, part_bmp_->Image(), kTopLeft);
}

void TPictureBuffers::DrawCell(TCanvas& board, std::int16_t cell, std::int16_t part,
                               std::int16_t code) {
  if (!Made()) return;
  MakeTile(part, code);
  const QPoint at = SquareOrigin(cell);
  CopySquare(part_bmp_->Image(), 0, 0, board.Surface(), at.x(), at.y(), parts_step_);
  board.Changed(QRect(at, QSize(parts_step_, parts_step_)));
}

void TPictureBuffers::DrawDragTile(TCanvas& tile, std::int16_t part, std::int16_t code) {
  if (!Made()) return;
  MakeTile(part, code);
  CopySquare(part_bmp_->Image(), 0, 0, tile.Surface(), 0, 0, parts_step_);
  tile.Changed(QRect(kTopLeft, QSize(parts_step_, parts_step_)));
}

void TPictureBuffers::RebuildCell(const TBitmap& stored_bmp, std::int16_t cell, std::int16_t part,
                                  std::int16_t code) {
  if (!Made()) return;
  const QPoint at = SquareOrigin(cell);
  const QPoint home = SquareOrigin(part);
  const std::optional<int> quarters = QuartersBack(code);
  // The direct path needs the whole home square inside whole_bmp_, because TakeTile later reads
  // the tile back from there.
  if (quarters && OnWhole(home)) {
    Turn(stored_bmp.Image(), at, *quarters, whole_bmp_->Image(), home);
    // From here part_bmp_ is out of date until TakeTile runs; a further direct rebuild just moves
    // the mark to its own tile.
    tile_home_ = home;
    return;
  }
  // Nothing rendered, or a home off the board: the tile goes through part_bmp as it is.
  if (quarters) {
    tile_home_.reset();
    Turn(stored_bmp.Image(), at, *quarters, part_bmp_->Image(), kTopLeft);
  } else {
    // Runs before the copy below, which reads part_bmp_ and would otherwise write an older tile
    // into this home.
    TakeTile();
  }
  CopySquare(part_bmp_->Image(), 0, 0, whole_bmp_->Image(), home.x(), home.y(), parts_step_);
}

}  // namespace kova

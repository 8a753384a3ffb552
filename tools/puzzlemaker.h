// Makes a puzzle from a picture: fits it to the board, scrambles and turns the parts.
#pragma once

#include <QImage>
#include <cstdint>

#include "core/board.h"

namespace kova {

// What the maker offers, as the game's own puzzle sets have it.
inline constexpr int kMinPartsNum = 3;
inline constexpr int kMaxPartsNum = 10;
inline constexpr int kMinPartsStep = 16;
inline constexpr int kMaxPartsStep = 100;

struct TPuzzleOptions {
  int parts_num = 4;
  int parts_step = 64;
  uint32_t seed = 0;
};

struct TMadePuzzle {
  // parts_num, parts_step, parts_total and entries 1 to parts_total of part_no and part_dir.
  TBoard board;
  // N·S square, part k upright in the square of cell k.
  QImage solved;
  // What the picture file holds: cell k shows part part_no[k] turned as part_dir[k] says.
  QImage scrambled;
};

// Raises EMakeArgumentError when parts_num or parts_step lies outside what the maker offers.
void CheckPuzzleOptions(const TPuzzleOptions& options);

// Scales the picture so its shorter side fits the board, keeps the centre, and scrambles it.
// The same picture and options give the same puzzle on every machine; it is never solved.
// Raises EMakeArgumentError for bad options or a null picture.
TMadePuzzle MakePuzzle(const QImage& picture, const TPuzzleOptions& options);

// The board as the game shows it: cell k shows part part_no[k] of `solved` turned by
// part_dir[k]. Raises std::invalid_argument when `solved` is not N·S square or a cell holds a
// part number outside 1 to parts_total or a turn code outside 1 to 4.
QImage RenderScrambled(const QImage& solved, const TBoard& board);

}  // namespace kova

// The largest puzzle the game takes, every cell turned, written to a folder of its own.
#pragma once

#include <QRgb>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

namespace kova::bench {

inline constexpr int kLargestParts = 10;
inline constexpr int kLargestStep = 100;
inline constexpr int kLargestSide = kLargestParts * kLargestStep;

// Written without an event file, so no start event runs after a load.
class TLargestPuzzle {
 public:
  TLargestPuzzle();

  const std::filesystem::path& DataFile() const { return data_file_; }
  const std::filesystem::path& PictureFile() const { return picture_file_; }
  // The board's top pixels down its middle column, as a load shows them: few enough to lie on the
  // screen wherever the window is placed.
  const std::vector<QRgb>& MiddleColumn() const { return middle_column_; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path data_file_;
  std::filesystem::path picture_file_;
  std::vector<QRgb> middle_column_;
};

}  // namespace kova::bench

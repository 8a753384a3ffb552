// The groups the shelf of puzzles shows: the bundled puzzles, the player's own, the folders puzzles
// were opened from, and the pictures of this computer, each with the files it lists.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace kova {

// Where the shelf looks; folders that are empty or missing are passed over.
struct TShelfPlaces {
  std::filesystem::path samples = {};
  std::filesystem::path made = {};
  // Newest first.
  std::vector<std::filesystem::path> recent = {};
  std::vector<std::filesystem::path> pictures = {};
};

enum class TShelfKind { Sets, Pictures };

struct TShelfGroup {
  TShelfKind kind = TShelfKind::Sets;
  QString title;
  std::vector<std::filesystem::path> files;
  bool operator==(const TShelfGroup&) const = default;
};

// The file patterns of the pictures Qt reads ("*.png" and the others).
QStringList PicturePatterns();

// The places of this run: the bundled samples, $XDG_DATA_HOME/kova100/puzzles, the recent folders,
// the pictures folder ($XDG_PICTURES_DIR) and the desktop's wallpapers.
TShelfPlaces CurrentShelfPlaces();

// Reads the folders (slow for large ones: run it off the window's thread). A folder is shown once,
// in the first group that takes it; a group with nothing to list is left out. Sets are the regular
// data files of a folder; pictures are the picture files Qt reads, in the folders and below.
std::vector<TShelfGroup> ShelfGroups(const TShelfPlaces& places);

}  // namespace kova

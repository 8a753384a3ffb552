// A puzzle's records file read, set aside when damaged, and one game's share added to it, each
// under the file's lock, so several running copies of the game never lose each other's records.
#pragma once

#include <filesystem>

#include "play/records.h"

namespace kova {

struct TKeptRecords {
  enum class TKind {
    Fresh,     // no file yet
    Read,      // the file's records
    SetAside,  // the file was damaged and now has a name of its own
    Stuck,     // damaged or locked, and left as it is: it must not be written over
  };
  TKind kind = TKind::Fresh;
  TPuzzleRecords records;
};
TKeptRecords ReadKeptRecords(const std::filesystem::path& file);

struct TSharedRecords {
  bool written = false;
  // The file found damaged was set aside first: the player is told.
  bool set_aside = false;
};
// Re-reads the file under its lock, adds the share to what it holds, and replaces it whole.
TSharedRecords ShareRecords(const std::filesystem::path& file, const TGameShare& share);

}  // namespace kova

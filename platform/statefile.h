// Where the game in progress is kept between runs, and its file read and replaced whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kova {

// $XDG_STATE_HOME/kova100/game.state, by default ~/.local/state/kova100/game.state.
std::filesystem::path GameStateFile();

struct TStateBytes {
  enum class TKind { Missing, Unreadable, Read };
  TKind kind = TKind::Missing;
  std::string bytes;
};
TStateBytes ReadStateFile(const std::filesystem::path& file);

// Makes the folder when missing and puts the bytes in place through a renamed temporary file, so
// a reader finds the old state or the new one, never a part. False when it could not.
bool WriteStateFile(const std::filesystem::path& file, const std::string& bytes);

// A digest of the files' bytes, a missing file counting as such: equal digests mean the same set.
std::string FilesDigest(const std::vector<std::filesystem::path>& files);

}  // namespace kova

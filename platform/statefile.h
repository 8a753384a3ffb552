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
// Reads the state when it is a regular file of a sane size, at once: a pipe, a device, a folder or
// a huge file is Unreadable.
TStateBytes ReadStateFile(const std::filesystem::path& file);

// Makes the folder when missing and replaces the file whole, as ReplaceHostFile does: a reader
// finds the old state or the new one, never a part, and nothing but a regular file is replaced.
// False when it could not; the old state then stays.
bool WriteStateFile(const std::filesystem::path& file, const std::string& bytes);

// A digest of the files' bytes: equal digests mean the same files. Only regular files are read,
// never waiting on a pipe or a device; a missing file, or one that is no regular file, counts as
// absent.
std::string FilesDigest(const std::vector<std::filesystem::path>& files);

}  // namespace kova

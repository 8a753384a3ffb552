// Writes a made puzzle as a puzzle set, with its event files brought into the set's folder.
#pragma once

#include <filesystem>

#include "core/puzzleset.h"
#include "tools/puzzlemaker.h"

namespace kova {

// The files to play at the start and at the finish; an empty path means no such event.
// Sounds are copied as they are; texts are UTF-8 and are copied converted to CP932. The
// braces let callers name only the events they have: {.end_wav = path}.
struct TEventSources {
  std::filesystem::path start_wav{};
  std::filesystem::path start_txt{};
  std::filesystem::path end_wav{};
  std::filesystem::path end_txt{};
};

// Whether files already standing where the set goes may be replaced.
enum class TExistingSet { Refuse, Replace };

// Writes the .kod and .kog of base and, when any event is given, its .koi. The event files are
// copied beside them under the set's name, base-start and base-end with the source's extension;
// a sound already in the set's folder is named as it stands. Every input is read and checked
// before anything is written: a sound must be one the game can decode, and unless told to
// replace, no file of a set of that name (in any case, as the game finds them) and no file the
// copies would overwrite may exist. A set it replaces goes whole: its files under other cases of
// their names, a .koi the new set has no use for, and the copies the maker made for it (files
// its event file names under the set's name). The folder is made when missing. All or nothing:
// on any failure the folder is left as it was. Raises EMakeFileError; prints nothing.
void WritePuzzleSet(const TMadePuzzle& puzzle, const std::filesystem::path& base,
                    const TEventSources& events = {}, TExistingSet existing = TExistingSet::Refuse);

}  // namespace kova

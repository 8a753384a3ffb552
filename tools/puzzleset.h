// Writes a made puzzle as a puzzle set, with its event files brought into the set's folder.
#pragma once

#include <filesystem>
#include <string_view>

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

// base + extension (".kod", ".koi" or ".kog"); a base that already ends in one of the
// three extensions has it replaced, so "cat.kod" and "cat" name the same set.
std::filesystem::path SetFilePath(const std::filesystem::path& base, std::string_view extension);

// Whether files already standing where the set goes may be replaced.
enum class TExistingSet { Refuse, Replace };

// Writes the .kod and .kog of base and, when any event is given, its .koi. The event files are
// copied beside them under the set's name, base-start and base-end with the source's extension;
// a sound already in the set's folder is named as it stands. Without events a .koi left from an
// earlier set is removed, and so are the set's files under other cases of their names. The
// folder is made when missing. Every input is read and checked before anything is written: a
// sound must be one the game can decode, and unless told to replace, no file of a set of that
// name (in any case) and no file the copies would overwrite may exist. Raises EMakeFileError.
void WritePuzzleSet(const TMadePuzzle& puzzle, const std::filesystem::path& base,
                    const TEventSources& events = {}, TExistingSet existing = TExistingSet::Refuse);

}  // namespace kova

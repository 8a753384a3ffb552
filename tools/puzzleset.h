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

// Writes the .kod and .kog of base and, when any event is given, its .koi, the event files
// beside them under their bare names; without events a .koi left from an earlier set is
// removed. The folder is made when missing. Every input is read and checked before anything is
// written. Raises EMakeFileError.
void WritePuzzleSet(const TMadePuzzle& puzzle, const std::filesystem::path& base,
                    const TEventSources& events = {});

}  // namespace kova

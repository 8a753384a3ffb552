// Writes a made puzzle as a puzzle set, with its event files brought into the set's folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/puzzleset.h"
#include "core/setwriting.h"
#include "tools/makeerrors.h"
#include "tools/puzzlemaker.h"
#include "tools/soundcheck.h"

namespace kova {

// The files to play at the start and at the finish; an empty path means no such event.
// Sounds are copied as they are; texts are UTF-8 and are copied converted to CP932. The
// braces let callers name only the events they have: {.end_wav = path}.
struct TEventSources {
  std::filesystem::path start_wav{};
  std::filesystem::path start_txt{};
  std::filesystem::path end_wav{};
  std::filesystem::path end_txt{};
  // A text typed in (UTF-8), for an event that has no text file: copied as base-start.txt or
  // base-end.txt, as a file of that content given as the text would be.
  std::string start_typed{};
  std::string end_typed{};
};

// Writing the set's files failed: the step, the file and the system's error number, so that a
// window can say why in its own words. Before InPlace() nothing was changed.
class ESetNotWritten : public EMakeFileError {
 public:
  ESetNotWritten(const EFolderWriteError& failure, msg::TMessage message);
  TWriteStep Step() const { return step_; }
  const std::filesystem::path& Path() const { return path_; }
  int ErrorCode() const { return error_code_; }
  bool InPlace() const { return in_place_; }

 private:
  TWriteStep step_;
  std::filesystem::path path_;
  int error_code_;
  bool in_place_;
};

// Whether files already standing where the set goes may be replaced.
enum class TExistingSet { Refuse, Replace };

// How the sounds are checked: the command decodes them with libsndfile; the game with its sound
// module, which it maps only at its first sound. Raises ESoundNotDecoded.
using TSoundCheck = void (*)(const std::filesystem::path& sound);

// What stands where a set of base with these events would go and would be replaced: files of a
// set of that name (in any case) and files where its copies of the events would go. Reads and
// checks the events as WritePuzzleSet does; raises EMakeFileError.
std::vector<std::filesystem::path> FilesInTheWay(const std::filesystem::path& base,
                                                 const TEventSources& events,
                                                 TSoundCheck check_sound = CheckSoundDecodes);

// Writes the .kod and .kog of base and, when any event is given, its .koi. The event files are
// copied beside them under the set's name, base-start and base-end with the source's extension;
// a sound already in the set's folder is named as it stands. Every input is read and checked
// before anything is written: a sound must be one the game can decode, and unless told to
// replace, no file of a set of that name (in any case, as the game finds them) and no file the
// copies would overwrite may exist. A set it replaces goes whole: its files under other cases of
// their names, a .koi the new set has no use for, and the copies the maker made for it (files
// its event file names under the set's name). The folder is made when missing. All or nothing:
// on any failure the folder is left as it was. Raises EMakeFileError (ESetNotWritten when
// the writing itself fails); prints nothing.
void WritePuzzleSet(const TMadePuzzle& puzzle, const std::filesystem::path& base,
                    const TEventSources& events = {}, TExistingSet existing = TExistingSet::Refuse,
                    TSoundCheck check_sound = CheckSoundDecodes);

}  // namespace kova

// Renaming the files of a folder whose names an old archive left as CP932 bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kova {

struct TNameFix {
  enum class Outcome {
    Renamed,
    WouldRename,  // a dry run
    Refused,      // the UTF-8 name is taken
    Failed,       // the rename itself failed
    Undecodable,  // neither UTF-8 nor CP932: left as it is
  };
  std::string from;  // the name's bytes
  std::string to;    // its UTF-8 form, empty when undecodable
  Outcome outcome;
  std::string reason;  // for Failed
};

// Looks at every entry of the folder, not into its subfolders, in the order of their names.
// An entry whose name is UTF-8 is left alone; one whose name is CP932 is renamed to the same
// name in UTF-8 unless that name exists (or another entry takes it first). A dry run renames
// nothing. Raises EMakeFileError when the folder cannot be read.
std::vector<TNameFix> FixCp932Names(const std::filesystem::path& folder, bool dry_run);

// The name for a terminal: UTF-8 as it stands, other bytes as \xNN.
std::string PrintableName(const std::string& bytes);

// One line for the player saying what happened to the entry.
std::string NameFixLine(const TNameFix& fix);

}  // namespace kova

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
    // A link whose target starts with a name renamed in the run, rewritten to the new name.
    Relinked,
    WouldRelink,
    LinkFailed,  // the rewrite itself failed
    LinkLeft,    // the renames broke the link, and its target is not one that can be rewritten
  };
  std::string from;  // the name's bytes; for a link, the link's name as it now stands
  std::string to;    // its UTF-8 form, empty when undecodable; for a link, its new target
  Outcome outcome;
  std::string reason;  // for Failed and LinkFailed; for LinkLeft, the link's target
};

// Looks at every entry of the folder, not into its subfolders, in the order of their names.
// An entry whose name is UTF-8 is left alone; one whose name is CP932 is renamed to the same
// name in UTF-8 unless that name exists (or another entry takes it first). Then every link of
// the folder whose target is relative and starts with a renamed name is pointed at the new name;
// a link the renames broke otherwise is left, and said so. A dry run renames nothing and tells
// the same. Raises EMakeFileError when the folder cannot be read.
std::vector<TNameFix> FixCp932Names(const std::filesystem::path& folder, bool dry_run);

// The name for a terminal, on one line and unambiguous: UTF-8 as it stands but for control
// characters (\xNN, or \uNNNN for U+0080 to U+009F), other bytes as \xNN, a backslash as \\.
std::string PrintableName(const std::string& bytes);

// One line for the player saying what happened to the entry.
std::string NameFixLine(const TNameFix& fix);

}  // namespace kova

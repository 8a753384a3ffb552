// Puts new files into one folder all or nothing, as a puzzle set must stand whole or not at all.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kova {

enum class TWriteStep {
  MakeFolder,   // the folder or one above it
  Write,        // making, writing, flushing or closing a file under its temporary name
  Move,         // moving a file into its place, or one that stands there aside
  Remove,       // removing what the new files replace, once they are in place
  FlushFolder,  // flushing the folder's entries to the disk, once they are in place
};

// The step that failed, the path it failed on and the system's reason. Before the new files are
// all in place a failure has been undone; after that only the last two steps can fail.
class EFolderWriteError : public std::system_error {
 public:
  EFolderWriteError(TWriteStep step, std::filesystem::path path, int error_code, bool in_place);

  TWriteStep Step() const { return step_; }
  const std::filesystem::path& Path() const { return path_; }
  // The new files stand in place: only tidying up after them failed.
  bool InPlace() const { return in_place_; }

 private:
  TWriteStep step_;
  std::filesystem::path path_;
  bool in_place_;
};

struct TNewFile {
  std::filesystem::path name;  // a name in the folder
  std::string bytes;
};

// Makes the folder when missing, then writes every file under a temporary name in it, each
// written, flushed to the disk and closed, every result checked. Only when all are written are
// they moved into place over whatever file stands at their names, and the `obsolete` entries of
// the folder (names in it; missing ones and folders are passed over) go. Until the last file is
// in place any failure is undone: the folder is left as it was, and a folder made for it removed.
// A journal in the folder names the moves before the first, so that a write killed on the way is
// settled by the next look (SettleFolderWrites), which every write makes first.
// Raises EFolderWriteError.
void WriteFilesAllOrNothing(const std::filesystem::path& folder, const std::vector<TNewFile>& files,
                            const std::vector<std::filesystem::path>& obsolete = {});

// Settles a write into the folder that died: undone when it died before its last move, finished
// when after. Then the temporary files of writes that died go, and no other file. A live write is
// left alone. Whoever reads a set looks through this first.
void SettleFolderWrites(const std::filesystem::path& folder) noexcept;

// The rename a write makes, replaceable so that a write killed between two of them can be shown.
// Returns an errno value, 0 for success.
extern int (*FolderWriteRename)(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kova

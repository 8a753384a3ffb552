// Both the game's lookup and the maker's check go through the one case-insensitive folder search,
// after a write into the folder that died is settled.
#include "core/puzzleset.h"

#include <algorithm>
#include <string>

#include "core/filenames.h"
#include "core/nocase.h"
#include "core/setwriting.h"
#include "host/names.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Builds the file names of a puzzle set and finds the files that stand under them. One lookup
// pairs a data file with its event and picture files; the other lists the entries in the set's
// folder that match any of the set's names. Both settle interrupted writes before looking.
bool IsSetFileExt(const fs::path& extension) {
  return std::any_of(std::begin(kSetFileExts), std::end(kSetFileExts), [&](std::string_view ext) {
    return SameNameIgnoringCase(NameBytes(extension), ext);
  });
}

fs::path BesideIgnoringCase(const fs::path& data_file, std::string_view extension) {
  return ExistingIgnoringCase(
      PathOfBytes(ChangeFileExt(NameBytes(data_file), extension, NameSyntax::Host)));
}

}  // namespace

fs::path SetFilePath(const fs::path& base, std::string_view extension) {
  fs::path path = base;
  // "cat.v2" keeps its ".v2" and becomes "cat.v2.kod", since only one of the set's own extensions
  // is dropped; += then appends without a separator.
  if (IsSetFileExt(path.extension())) path.replace_extension();
  path += extension;
  return path;
}

TSetFiles SetFilesOf(const fs::path& data_file) {
  SettleFolderWrites(data_file.parent_path());
  return {data_file, BesideIgnoringCase(data_file, kEventFileExt),
          BesideIgnoringCase(data_file, kPictureFileExt)};
}

std::vector<fs::path> SetFilesInAnyCase(const fs::path& base) {
  SettleFolderWrites(base.parent_path());
  std::vector<fs::path> found;
  for (const std::string_view extension : kSetFileExts) {
    const fs::path name = SetFilePath(base, extension);
    // The extensions differ by more than case, so no entry is added twice.
    for (fs::path& entry : EntriesIgnoringCase(name.parent_path(), NameBytes(name.filename()))) {
      found.push_back(std::move(entry));
    }
  }
  return found;
}

}  // namespace kova

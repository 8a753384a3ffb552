// Gathers and checks the event files and what stands in the way first, then writes the set.
#include "tools/puzzleset.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

#include "core/cp932.h"
#include "core/eventnames.h"
#include "tools/bmpfile.h"
#include "tools/eventtext.h"
#include "tools/filebytes.h"
#include "tools/makeerrors.h"
#include "tools/setfiles.h"
#include "tools/soundcheck.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDataExtension = ".kod";
constexpr std::string_view kEventExtension = ".koi";
constexpr std::string_view kPictureExtension = ".kog";
constexpr std::string_view kSetExtensions[] = {kDataExtension, kEventExtension, kPictureExtension};
constexpr char kForceHint[] = "; give --force to replace the set";

enum class EventKind { Sound, Text };

// One event file as it will stand in the set's folder.
struct TEventCopy {
  fs::path source;
  fs::path destination;
  std::string bytes;
};

bool IsSetExtension(const fs::path& extension) {
  std::string lower = extension.string();
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(std::begin(kSetExtensions), std::end(kSetExtensions), lower) !=
         std::end(kSetExtensions);
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The set's files in the folder under any case of their names: the game finds them so.
std::vector<fs::path> SetFilesInAnyCase(const fs::path& base) {
  std::vector<fs::path> found;
  const fs::path folder = SetFilePath(base, kDataExtension).parent_path();
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(folder.empty() ? fs::path(".") : folder, error)) {
    const std::string name = entry.path().filename().string();
    for (const std::string_view extension : kSetExtensions) {
      if (SameIgnoringAsciiCase(name, SetFilePath(base, extension).filename().string())) {
        found.push_back(folder / name);
      }
    }
  }
  return found;
}

// A sound already in the set's folder stays where it is, under its own name; every other event
// file is copied under the set's name, so that no other set's file is ever overwritten.
fs::path Destination(const fs::path& source, EventKind kind, const fs::path& base,
                     std::string_view moment) {
  const fs::path folder = base.parent_path();
  if (kind == EventKind::Sound && IsSameFile(source, folder / source.filename())) {
    return folder / source.filename();
  }
  fs::path destination = SetFilePath(base, "").string() + "-" + std::string(moment);
  destination += source.extension();
  return destination;
}

// Reads the source and names it in the event file; empty when there is no such event.
std::string PrepareEvent(const fs::path& source, EventKind kind, const fs::path& base,
                         std::string_view moment, std::vector<TEventCopy>& copies) {
  if (source.empty()) return {};
  TEventCopy copy{source, Destination(source, kind, base, moment), ReadFileBytes(source)};
  const std::string name = EventFileName(copy.destination);
  if (kind == EventKind::Sound) CheckSoundDecodes(source);
  if (kind == EventKind::Text) {
    if (IsSameFile(copy.source, copy.destination)) {
      throw EMakeFileError("the text '" + source.string() +
                           "' has the name of its own CP932 copy, which would overwrite it; "
                           "give it from another folder");
    }
    copy.bytes = EventTextToCp932(copy.bytes, source);
  }
  for (const TEventCopy& other : copies) {
    if (other.destination == copy.destination && other.bytes != copy.bytes) {
      throw EMakeFileError("two different event files would be named '" +
                           copy.destination.filename().string() + "'; rename one of them");
    }
  }
  copies.push_back(std::move(copy));
  return name;
}

// Nothing the maker did not write for this set is replaced unless the caller says so.
void CheckNothingInTheWay(const fs::path& base, const std::vector<TEventCopy>& copies) {
  const std::vector<fs::path> set_files = SetFilesInAnyCase(base);
  if (!set_files.empty()) {
    throw EMakeFileError("a set of this name is already there: '" + set_files.front().string() +
                         "'" + kForceHint);
  }
  for (const TEventCopy& copy : copies) {
    if (!IsSameFile(copy.source, copy.destination) && Exists(copy.destination)) {
      throw EMakeFileError("'" + copy.destination.string() + "' already exists" + kForceHint);
    }
  }
}

void MakeFolder(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw EMakeFileError("cannot make the folder '" + folder.string() + "': " + error.message());
  }
}

void Remove(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) {
    throw EMakeFileError("cannot remove the old '" + path.string() + "': " + error.message());
  }
}

void WriteEvents(const TEventNames& names, const std::vector<TEventCopy>& copies,
                 const fs::path& event_file) {
  for (const TEventCopy& copy : copies) {
    if (!IsSameFile(copy.source, copy.destination)) WriteFileBytes(copy.destination, copy.bytes);
  }
  if (!copies.empty()) {
    WriteEventFile(names, event_file);
  } else {
    Remove(event_file);
  }
}

// An old set's files under other cases would be found by the game beside the new ones.
void RemoveOtherCases(const fs::path& base) {
  for (const fs::path& file : SetFilesInAnyCase(base)) {
    const bool written = std::any_of(
        std::begin(kSetExtensions), std::end(kSetExtensions), [&](std::string_view extension) {
          return file.filename() == SetFilePath(base, extension).filename();
        });
    if (!written) Remove(file);
  }
}

}  // namespace

fs::path SetFilePath(const fs::path& base, std::string_view extension) {
  fs::path path = base;
  if (IsSetExtension(path.extension())) path.replace_extension();
  path += extension;
  return path;
}

void WritePuzzleSet(const TMadePuzzle& puzzle, const fs::path& base, const TEventSources& events,
                    TExistingSet existing) {
  std::vector<TEventCopy> copies;
  TEventNames names;
  names.start_wav = PrepareEvent(events.start_wav, EventKind::Sound, base, "start", copies);
  names.start_txt = PrepareEvent(events.start_txt, EventKind::Text, base, "start", copies);
  names.end_wav = PrepareEvent(events.end_wav, EventKind::Sound, base, "end", copies);
  names.end_txt = PrepareEvent(events.end_txt, EventKind::Text, base, "end", copies);
  if (existing == TExistingSet::Refuse) CheckNothingInTheWay(base, copies);

  MakeFolder(SetFilePath(base, kDataExtension).parent_path());
  WriteDataFile(puzzle.board, SetFilePath(base, kDataExtension));
  WriteBmpFile(puzzle.scrambled, SetFilePath(base, kPictureExtension));
  WriteEvents(names, copies, SetFilePath(base, kEventExtension));
  RemoveOtherCases(base);
}

}  // namespace kova

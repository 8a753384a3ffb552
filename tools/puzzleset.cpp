// Gathers and checks the event files first, then writes the set's files.
#include "tools/puzzleset.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

#include "core/eventnames.h"
#include "tools/bmpfile.h"
#include "tools/eventtext.h"
#include "tools/filebytes.h"
#include "tools/makeerrors.h"
#include "tools/setfiles.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDataExtension = ".kod";
constexpr std::string_view kEventExtension = ".koi";
constexpr std::string_view kPictureExtension = ".kog";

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
  return lower == kDataExtension || lower == kEventExtension || lower == kPictureExtension;
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// Reads the source and names it in the event file; empty when there is no such event.
std::string PrepareEvent(const fs::path& source, EventKind kind, const fs::path& folder,
                         std::vector<TEventCopy>& copies) {
  if (source.empty()) return {};
  const std::string name = EventFileName(source);
  TEventCopy copy{source, folder / source.filename(), ReadFileBytes(source)};
  if (kind == EventKind::Text) {
    if (IsSameFile(copy.source, copy.destination)) {
      throw EMakeFileError("the text '" + source.string() +
                           "' is already in the set's folder, where its CP932 copy would "
                           "overwrite it; give it from another folder");
    }
    copy.bytes = EventTextToCp932(copy.bytes, source);
  }
  for (const TEventCopy& other : copies) {
    if (other.destination == copy.destination && other.bytes != copy.bytes) {
      throw EMakeFileError("two different event files are named '" + source.filename().string() +
                           "'; rename one of them");
    }
  }
  copies.push_back(std::move(copy));
  return name;
}

void MakeFolder(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw EMakeFileError("cannot make the folder '" + folder.string() + "': " + error.message());
  }
}

void WriteEvents(const TEventNames& names, const std::vector<TEventCopy>& copies,
                 const fs::path& event_file) {
  for (const TEventCopy& copy : copies) {
    // A sound already in the set's folder stays as it is.
    if (!IsSameFile(copy.source, copy.destination)) WriteFileBytes(copy.destination, copy.bytes);
  }
  if (!copies.empty()) {
    WriteEventFile(names, event_file);
    return;
  }
  std::error_code error;
  fs::remove(event_file, error);
  if (error) {
    throw EMakeFileError("cannot remove the old '" + event_file.string() + "': " + error.message());
  }
}

}  // namespace

fs::path SetFilePath(const fs::path& base, std::string_view extension) {
  fs::path path = base;
  if (IsSetExtension(path.extension())) path.replace_extension();
  path += extension;
  return path;
}

void WritePuzzleSet(const TMadePuzzle& puzzle, const fs::path& base, const TEventSources& events) {
  const fs::path folder = SetFilePath(base, kDataExtension).parent_path();
  std::vector<TEventCopy> copies;
  TEventNames names;
  names.start_wav = PrepareEvent(events.start_wav, EventKind::Sound, folder, copies);
  names.start_txt = PrepareEvent(events.start_txt, EventKind::Text, folder, copies);
  names.end_wav = PrepareEvent(events.end_wav, EventKind::Sound, folder, copies);
  names.end_txt = PrepareEvent(events.end_txt, EventKind::Text, folder, copies);

  MakeFolder(folder);
  WriteDataFile(puzzle.board, SetFilePath(base, kDataExtension));
  WriteBmpFile(puzzle.scrambled, SetFilePath(base, kPictureExtension));
  WriteEvents(names, copies, SetFilePath(base, kEventExtension));
}

}  // namespace kova

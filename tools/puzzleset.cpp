// Gathers and checks the event files and what stands in the way first, then writes the set whole.
#include "tools/puzzleset.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/cp932.h"
#include "core/errors.h"
#include "core/eventnames.h"
#include "core/filenames.h"
#include "core/messages.h"
#include "core/nocase.h"
#include "core/puzzlefiles.h"
#include "core/setwriting.h"
#include "tools/bmpfile.h"
#include "tools/eventtext.h"
#include "tools/filebytes.h"
#include "tools/makeerrors.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMoments[] = {"start", "end"};
constexpr char kTypedTextExt[] = ".txt";

enum class EventKind { Sound, Text };

// One event file as it will stand in the set's folder.
struct TEventCopy {
  fs::path source;
  fs::path destination;
  std::string bytes;
};

bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The base's name without a set extension: what the maker's copies are named after.
std::string SetName(const fs::path& base) { return SetFilePath(base, "").filename().string(); }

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

// A text typed in rather than read from a file is copied as a text file of its own would be.
TEventCopy TypedTextCopy(const std::string& utf8, const fs::path& base, std::string_view moment) {
  fs::path destination = SetFilePath(base, "").string() + "-" + std::string(moment);
  destination += kTypedTextExt;
  return {{}, destination, utf8};
}

// Reads the source, or takes the typed text, and names it in the event file; empty when there is
// no such event.
std::string PrepareEvent(const fs::path& source, EventKind kind, const fs::path& base,
                         std::string_view moment, std::vector<TEventCopy>& copies,
                         TSoundCheck check_sound, const std::string& typed = {}) {
  if (source.empty() && typed.empty()) return {};
  TEventCopy copy = source.empty() ? TypedTextCopy(typed, base, moment)
                                   : TEventCopy{source, Destination(source, kind, base, moment),
                                                ReadFileBytes(source)};
  const std::string name = EventFileName(copy.destination);
  if (kind == EventKind::Sound) check_sound(source);
  if (kind == EventKind::Text) {
    if (IsSameFile(copy.source, copy.destination)) {
      throw EMakeFileError({msg::kMakeTextIsItsCopy, {source.string()}});
    }
    const fs::path described =
        source.empty() ? fs::path("the " + std::string(moment) + " text") : source;
    copy.bytes = EventTextToCp932(copy.bytes, described);
  }
  for (const TEventCopy& other : copies) {
    if (other.destination == copy.destination && other.bytes != copy.bytes) {
      throw EMakeFileError({msg::kMakeEventCopiesClash, {copy.destination.filename().string()}});
    }
  }
  copies.push_back(std::move(copy));
  return name;
}

// The copies that would overwrite a file standing where they go, which is no source of theirs.
std::vector<fs::path> CopiesInTheWay(const std::vector<TEventCopy>& copies) {
  std::vector<fs::path> in_the_way;
  for (const TEventCopy& copy : copies) {
    if (!IsSameFile(copy.source, copy.destination) && Exists(copy.destination)) {
      in_the_way.push_back(copy.destination);
    }
  }
  return in_the_way;
}

// Nothing the maker did not write for this set is replaced unless the caller says so.
void CheckNothingInTheWay(const fs::path& base, const std::vector<TEventCopy>& copies) {
  const std::vector<fs::path> set_files = SetFilesInAnyCase(base);
  if (!set_files.empty()) {
    throw EMakeFileError({msg::kMakeSetExists, {set_files.front().string()}});
  }
  if (const std::vector<fs::path> copies_in_the_way = CopiesInTheWay(copies);
      !copies_in_the_way.empty()) {
    throw EMakeFileError({msg::kMakeSetFileExists, {copies_in_the_way.front().string()}});
  }
}

std::vector<TNewFile> NewFiles(const TMadePuzzle& puzzle, const fs::path& base,
                               const TEventNames& names, const std::vector<TEventCopy>& copies) {
  const QByteArray picture = BmpBytes(puzzle.scrambled);
  std::vector<TNewFile> files = {
      {SetFilePath(base, kDataFileExt).filename(), DataFileText(puzzle.board)},
      {SetFilePath(base, kPictureFileExt).filename(),
       std::string(picture.constData(), static_cast<std::size_t>(picture.size()))},
  };
  if (!copies.empty()) {
    files.push_back({SetFilePath(base, kEventFileExt).filename(), EventFileText(names)});
  }
  for (const TEventCopy& copy : copies) {
    const bool already_there = std::any_of(files.begin(), files.end(), [&](const TNewFile& file) {
      return file.name == copy.destination.filename();
    });
    if (!IsSameFile(copy.source, copy.destination) && !already_there) {
      files.push_back({copy.destination.filename(), copy.bytes});
    }
  }
  return files;
}

// A name in an old event file that the maker gave one of its copies: base-start or base-end with
// any extension, bare, in the set's folder.
std::optional<fs::path> MakersCopy(const std::string& cp932_name, const fs::path& base) {
  if (cp932_name.empty() || SplitWindowsName(cp932_name) != std::vector{cp932_name}) {
    return std::nullopt;
  }
  const std::optional<std::string> name = Cp932ToUtf8IfValid(cp932_name);
  if (!name) return std::nullopt;
  const std::string stem = fs::path(*name).stem().string();
  const bool carries_the_set_name =
      std::any_of(std::begin(kMoments), std::end(kMoments), [&](std::string_view moment) {
        return SameNameIgnoringCase(stem, SetName(base) + "-" + std::string(moment));
      });
  if (!carries_the_set_name) return std::nullopt;
  return SetFilePath(base, kDataFileExt).parent_path() / *name;
}

// What the set it replaces leaves that the game could still take for this set's, or that the
// maker copied for it; never a file the new set writes or plays.
std::vector<fs::path> ObsoleteFiles(const fs::path& base, const std::vector<TNewFile>& files,
                                    const std::vector<TEventCopy>& copies) {
  std::vector<fs::path> old_files = SetFilesInAnyCase(base);
  for (const fs::path& event_file :
       EntriesIgnoringCase(SetFilePath(base, kEventFileExt).parent_path(),
                           SetFilePath(base, kEventFileExt).filename().native())) {
    TEventNames names;
    try {
      ReadEventFile(event_file, names);
    } catch (const EKovaError&) {
      continue;  // one that cannot be read names nothing
    }
    for (const std::string* name :
         {&names.start_wav, &names.start_txt, &names.end_wav, &names.end_txt}) {
      if (auto copy = MakersCopy(*name, base)) old_files.push_back(std::move(*copy));
    }
  }
  std::vector<fs::path> obsolete;
  for (const fs::path& old_file : old_files) {
    const bool kept =
        std::any_of(files.begin(), files.end(),
                    [&](const TNewFile& file) { return file.name == old_file.filename(); }) ||
        std::any_of(copies.begin(), copies.end(),
                    [&](const TEventCopy& copy) { return IsSameFile(copy.source, old_file); }) ||
        std::find(obsolete.begin(), obsolete.end(), old_file) != obsolete.end();
    if (!kept) obsolete.push_back(old_file);
  }
  return obsolete;
}

msg::TTextId WriteFailureText(TWriteStep step) {
  switch (step) {
    case TWriteStep::MakeFolder:
      return msg::kSetFolderNotMade;
    case TWriteStep::Write:
      return msg::kSetNotWritten;
    case TWriteStep::Move:
      return msg::kSetNotPlaced;
    case TWriteStep::Remove:
      return msg::kOldSetFileLeft;
    case TWriteStep::FlushFolder:
      return msg::kSetFolderNotFlushed;
  }
  return msg::kSetNotWritten;
}

TEventNames PrepareEvents(const TEventSources& events, const fs::path& base,
                          std::vector<TEventCopy>& copies, TSoundCheck check) {
  TEventNames names;
  names.start_wav = PrepareEvent(events.start_wav, EventKind::Sound, base, "start", copies, check);
  names.start_txt = PrepareEvent(events.start_txt, EventKind::Text, base, "start", copies, check,
                                 events.start_typed);
  names.end_wav = PrepareEvent(events.end_wav, EventKind::Sound, base, "end", copies, check);
  names.end_txt =
      PrepareEvent(events.end_txt, EventKind::Text, base, "end", copies, check, events.end_typed);
  return names;
}

}  // namespace

ESetNotWritten::ESetNotWritten(const EFolderWriteError& failure, msg::TMessage message)
    : EMakeFileError(std::move(message)),
      step_(failure.Step()),
      path_(failure.Path()),
      error_code_(failure.code().value()),
      in_place_(failure.InPlace()) {}

std::vector<fs::path> FilesInTheWay(const fs::path& base, const TEventSources& events,
                                    TSoundCheck check_sound) {
  std::vector<TEventCopy> copies;
  PrepareEvents(events, base, copies, check_sound);
  std::vector<fs::path> in_the_way = SetFilesInAnyCase(base);
  for (fs::path& copy : CopiesInTheWay(copies)) in_the_way.push_back(std::move(copy));
  return in_the_way;
}

void WritePuzzleSet(const TMadePuzzle& puzzle, const fs::path& base, const TEventSources& events,
                    TExistingSet existing, TSoundCheck check_sound) {
  std::vector<TEventCopy> copies;
  const TEventNames names = PrepareEvents(events, base, copies, check_sound);
  if (existing == TExistingSet::Refuse) CheckNothingInTheWay(base, copies);

  const std::vector<TNewFile> files = NewFiles(puzzle, base, names, copies);
  try {
    WriteFilesAllOrNothing(SetFilePath(base, kDataFileExt).parent_path(), files,
                           ObsoleteFiles(base, files, copies));
  } catch (const EFolderWriteError& failure) {
    throw ESetNotWritten(failure, {WriteFailureText(failure.Step()),
                                   {failure.Path().string(), failure.code().message()}});
  }
}

}  // namespace kova

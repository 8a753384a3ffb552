// Staged under temporary names and moved into place last, after a journal in the folder has named
// every move: a write killed on the way is undone, or finished, by the next look at the folder.
#include "core/setwriting.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "host/folderfiles.h"
#include "host/names.h"

namespace kova {

namespace fs = std::filesystem;

int (*FolderWriteRename)(const fs::path& from, const fs::path& to) = RenameEntry;

namespace {

constexpr std::string_view kTemporaryPrefix = ".kova100-";
constexpr std::size_t kTemporaryDigits = 8;
// Not a temporary name: it outlives a killed write until the next look undoes or finishes it.
constexpr char kJournalName[] = ".kova100-journal";
constexpr std::string_view kJournalHead = "kova100 folder write 1\n";
constexpr std::string_view kJournalEnd = "end\n";
constexpr std::size_t kMaxJournalBytes = 1 << 20;
constexpr int kNameAttempts = 100;

// One rename in the folder; `place` is its end that is no temporary name, named in failures.
struct TMove {
  fs::path from;
  fs::path to;
  fs::path place;
};

fs::path FolderName(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

bool Exists(const fs::path& path) { return KindOfEntry(path) != TEntryKind::Missing; }

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryPrefix.size() + kTemporaryDigits &&
         name.starts_with(kTemporaryPrefix) &&
         std::all_of(name.begin() + kTemporaryPrefix.size(), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The moves by their names in the folder, NUL-separated (no name holds a NUL or a slash), closed
// by an end line: a journal cut short by a kill names no move, as none was made before it ended.
std::string JournalText(const std::vector<TMove>& moves) {
  std::string text(kJournalHead);
  for (const TMove& move : moves) {
    for (const fs::path* name : {&move.from, &move.to}) {
      text += NameBytes(name->filename());
      text += '\0';
    }
  }
  text += kJournalEnd;
  return text;
}

std::optional<std::vector<TMove>> ParseJournal(std::string_view text, const fs::path& folder) {
  if (!text.starts_with(kJournalHead) || !text.ends_with(kJournalEnd)) return std::nullopt;
  text.remove_prefix(kJournalHead.size());
  text.remove_suffix(kJournalEnd.size());
  std::vector<fs::path> names;
  for (std::size_t end; (end = text.find('\0')) != std::string_view::npos;) {
    const std::string_view name = text.substr(0, end);
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    names.push_back(folder / PathOfBytes(name));
    text.remove_prefix(end + 1);
  }
  if (!text.empty() || names.size() % 2 != 0) return std::nullopt;
  std::vector<TMove> moves;
  for (std::size_t i = 0; i < names.size(); i += 2) moves.push_back({names[i], names[i + 1], {}});
  return moves;
}

// Moves run in order, and a move's source is gone once it has run until a later move or an undo
// brings it back; so the last move whose source is gone is the last one made.
std::size_t MovesMade(const std::vector<TMove>& moves) {
  for (std::size_t made = moves.size(); made > 0; --made) {
    if (!Exists(moves[made - 1].from)) return made;
  }
  return 0;
}

// The made moves back, the last first; false when one could not be, leaving the rest for later.
bool UndoMoves(const std::vector<TMove>& moves, std::size_t made) {
  for (std::size_t i = made; i > 0; --i) {
    if (FolderWriteRename(moves[i - 1].to, moves[i - 1].from) != 0) return false;
  }
  return true;
}

// A write that died with every move made is finished: what it put aside is left over. One that
// died before is undone. False while a live write holds the journal, or when the undo must wait.
bool SettleJournal(const fs::path& folder) {
  const fs::path journal = folder / kJournalName;
  if (!Exists(journal)) return true;
  std::optional<THeldFile> held = THeldFile::TakeLeft(journal);
  if (!held) return false;
  const std::optional<std::string> text = held->ReadAll(kMaxJournalBytes);
  if (!text) return false;
  if (const auto moves = ParseJournal(*text, folder)) {
    const std::size_t made = MovesMade(*moves);
    if (made < moves->size() && !UndoMoves(*moves, made)) return false;
    if (FlushFolder(folder) != 0) return false;
  }
  return RemoveEntry(journal) == 0;
}

// Only names of ours, only regular files, only those no live write holds.
void RemoveLeftTemporaries(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!IsTemporaryName(NameBytes(entry->path().filename()))) continue;
    if (const std::optional<THeldFile> held = THeldFile::TakeLeft(entry->path())) {
      RemoveEntry(entry->path());
    }
  }
}

// What one write into the folder has done so far, undone by the destructor unless committed.
class TFolderWrite {
 public:
  explicit TFolderWrite(fs::path folder) : folder_(std::move(folder)) {}
  ~TFolderWrite() {
    if (!in_place_) Undo();
  }
  TFolderWrite(const TFolderWrite&) = delete;
  TFolderWrite& operator=(const TFolderWrite&) = delete;

  void MakeFolder() {
    std::vector<fs::path> missing;
    for (fs::path at = folder_; !at.empty(); at = at.parent_path()) {
      const auto [kind, error] = KindFollowingLinks(at);
      if (kind != TEntryKind::Missing) {
        if (kind != TEntryKind::Folder) Fail(TWriteStep::MakeFolder, folder_, ENOTDIR);
        break;
      }
      if (error != ENOENT) Fail(TWriteStep::MakeFolder, folder_, error);
      missing.push_back(at);
      if (at == at.parent_path()) break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
      if (const int error = kova::MakeFolder(*at)) Fail(TWriteStep::MakeFolder, folder_, error);
      made_folders_.push_back(*at);
    }
  }

  // The new file under a temporary name, its bytes on the disk.
  fs::path Stage(const TNewFile& file) {
    const fs::path place = folder_ / file.name;
    const fs::path temporary = NewTemporary(TWriteStep::Write, place);
    if (const int error = held_.back().WriteAndFlush(file.bytes)) {
      Fail(TWriteStep::Write, place, error);
    }
    return temporary;
  }

  // Whatever file stands at the place goes aside first, to come back if anything fails later.
  // Where names ignore case, an entry already put aside may be the one at the place.
  // The name is only held until the journal is written: a look at the folder that removes it
  // meanwhile leaves the move free to make it again.
  void PlanAside(const fs::path& place) {
    if (KindOfEntry(place) != TEntryKind::Other) return;
    for (const TMove& move : plan_) {
      if (SameEntry(move.from, place)) return;
    }
    plan_.push_back({place, NewTemporary(TWriteStep::Move, place), place});
    held_.pop_back();
  }

  void PlanPlace(const fs::path& staged, const fs::path& place) {
    PlanAside(place);
    plan_.push_back({staged, place, place});
  }

  // The journal is on the disk before the first move, so that a kill at any move can be settled.
  void Move() {
    WriteJournal();
    for (const TMove& move : plan_) {
      if (const int error = FolderWriteRename(move.from, move.to)) {
        Fail(TWriteStep::Move, move.place, error);
      }
      ++made_;
    }
  }

  // From here on nothing is undone: what was put aside goes, and the folder is flushed.
  void Commit() {
    in_place_ = true;
    std::optional<EFolderWriteError> failure;
    for (const TMove& move : plan_) {
      if (move.from != move.place) continue;
      if (const int error = RemoveEntry(move.to); error != 0 && !failure) {
        failure.emplace(TWriteStep::Remove, move.to, error, true);
      }
    }
    const int error = FlushFolder(folder_);
    // What could not be removed is left over, and goes at the next look.
    RemoveEntry(JournalPath());
    held_.clear();
    journal_.Release();
    if (failure) throw *failure;
    if (error != 0) throw EFolderWriteError(TWriteStep::FlushFolder, folder_, error, true);
  }

 private:
  fs::path JournalPath() const { return FolderName(folder_) / kJournalName; }

  // An unused name in the folder, made as a file locked by this write so that no one else takes
  // it and no look removes it.
  fs::path NewTemporary(TWriteStep step, const fs::path& for_place) {
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      char suffix[kTemporaryDigits + 1];
      std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
      const fs::path temporary = folder_ / (std::string(kTemporaryPrefix) + suffix);
      auto [held, error] = THeldFile::MakeNew(temporary);
      if (error == 0) {
        held_.push_back(std::move(held));
        temporaries_.push_back(temporary);
        return temporary;
      }
      if (error != EEXIST && error != EAGAIN) Fail(step, for_place, error);
    }
    Fail(step, for_place, EEXIST);
  }

  // One journal in a folder at a time: a killed write's is settled first, a live one's waited on
  // by no one.
  void WriteJournal() {
    const fs::path journal = JournalPath();
    const fs::path& place = plan_.empty() ? folder_ : plan_.front().place;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      auto [held, error] = THeldFile::MakeNew(journal);
      if (error == EEXIST && SettleJournal(FolderName(folder_))) continue;
      if (error == EEXIST) Fail(TWriteStep::Write, place, EBUSY);
      if (error == EAGAIN) continue;
      if (error != 0) Fail(TWriteStep::Write, place, error);
      journal_ = std::move(held);
      journal_written_ = true;
      error = journal_.WriteAndFlush(JournalText(plan_));
      if (error == 0) error = FlushFolder(folder_);
      if (error != 0) Fail(TWriteStep::Write, place, error);
      return;
    }
    Fail(TWriteStep::Write, place, EBUSY);
  }

  [[noreturn]] void Fail(TWriteStep step, const fs::path& path, int error_code) const {
    throw EFolderWriteError(step, path, error_code, false);
  }

  // The moves made, back in the reverse order. Should one not go back, the journal stays for the
  // next look, with the temporary files it needs.
  void Undo() noexcept {
    const bool undone = UndoMoves(plan_, made_);
    if (undone && journal_written_) RemoveEntry(JournalPath());
    held_.clear();
    journal_.Release();
    if (!undone) return;
    for (const fs::path& temporary : temporaries_) RemoveEntry(temporary);
    for (auto folder = made_folders_.rbegin(); folder != made_folders_.rend(); ++folder) {
      RemoveEmptyFolder(*folder);
    }
  }

  fs::path folder_;
  std::vector<fs::path> made_folders_;
  std::vector<fs::path> temporaries_;
  std::vector<THeldFile> held_;
  THeldFile journal_;
  bool journal_written_ = false;
  std::vector<TMove> plan_;
  std::size_t made_ = 0;
  bool in_place_ = false;
};

}  // namespace

EFolderWriteError::EFolderWriteError(TWriteStep step, fs::path path, int error_code, bool in_place)
    : std::system_error(error_code, std::generic_category(), NameBytes(path)),
      step_(step),
      path_(std::move(path)),
      in_place_(in_place) {}

void SettleFolderWrites(const fs::path& folder) noexcept {
  const fs::path name = FolderName(folder);
  if (SettleJournal(name)) RemoveLeftTemporaries(name);
}

void WriteFilesAllOrNothing(const fs::path& folder, const std::vector<TNewFile>& files,
                            const std::vector<fs::path>& obsolete) {
  SettleFolderWrites(folder);
  TFolderWrite write(folder);
  write.MakeFolder();
  std::vector<fs::path> staged;
  for (const TNewFile& file : files) staged.push_back(write.Stage(file));
  // The obsolete first: where names ignore case, one of them may be the entry a new file replaces.
  for (const fs::path& entry : obsolete) write.PlanAside(folder / entry.filename());
  for (std::size_t i = 0; i < files.size(); ++i) write.PlanPlace(staged[i], folder / files[i].name);
  write.Move();
  write.Commit();
}

}  // namespace kova

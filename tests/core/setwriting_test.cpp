// Writing a folder's files all or nothing: what stands after success, and after each kind of
// failure, which must leave the folder exactly as it was.
#include "core/setwriting.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/puzzleset.h"
#include "host/folderfiles.h"
#include "tempfolder.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

// Every entry under the folder with its bytes ("/" for a folder, "-> target" for a link).
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_symlink()) {
      contents[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      contents[name] = "/";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      contents[name] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
  }
  return contents;
}

#ifndef _WIN32
// Files larger than this cannot be written while it lives: writes past it fail with EFBIG.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int);
};
#endif

void WriteOldSet(const testing::TempFolder& folder) {
  folder.Write("cat.kod", "old kod");
  folder.Write("cat.kog", "old kog");
  folder.Write("CAT.KOI", "old koi");
  folder.Write("other.txt", "not the set's");
}

#ifndef _WIN32
// A write in a child process that dies just before or just after its n-th rename, as a kill would
// leave it: nothing of the writer's own runs after that.
struct TKill {
  int rename;
  bool after;
};
TKill kill_at;
int renames_made = 0;
constexpr int kKilled = 9;

int RenameThenDie(const fs::path& from, const fs::path& to) {
  const bool here = ++renames_made == kill_at.rename;
  if (here && !kill_at.after) ::_exit(kKilled);
  const int result = RenameEntry(from, to);
  if (here) ::_exit(kKilled);
  return result;
}

// False when the write made fewer renames than the kill waited for.
bool WriteKilled(TKill kill, const fs::path& folder, const std::vector<TNewFile>& files,
                 const std::vector<fs::path>& obsolete) {
  const pid_t child = ::fork();
  if (child == 0) {
    kill_at = kill;
    FolderWriteRename = RenameThenDie;
    try {
      WriteFilesAllOrNothing(folder, files, obsolete);
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 1) << "the write failed";
  return WEXITSTATUS(status) == kKilled;
}
#endif

class SetWritingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteOldSet(folder_);
    before_ = Contents(folder_.Path());
  }

  const std::vector<TNewFile> kSet = {{"cat.kod", "new kod"}, {"cat.kog", "new kog"}};
  testing::TempFolder folder_;
  std::map<std::string, std::string> before_;
};

// The game looking at the set's folder before each move of a write under way, as it may while the
// maker window writes.
int RenameAfterALook(const fs::path& from, const fs::path& to) {
  SettleFolderWrites(from.parent_path());
  return RenameEntry(from, to);
}

TEST_F(SetWritingTest, ALookDuringALiveWriteLeavesItAlone) {
  FolderWriteRename = RenameAfterALook;
  try {
    WriteFilesAllOrNothing(folder_.Path(), kSet, {folder_.Path() / "CAT.KOI"});
  } catch (const EFolderWriteError& failure) {
    ADD_FAILURE() << failure.what();
  }
  FolderWriteRename = RenameEntry;
  EXPECT_EQ(Contents(folder_.Path()), (std::map<std::string, std::string>{
                                          {"cat.kod", "new kod"},
                                          {"cat.kog", "new kog"},
                                          {"other.txt", "not the set's"},
                                      }));
}

TEST_F(SetWritingTest, NewFilesReplaceTheOldAndTheObsoleteGo) {
  WriteFilesAllOrNothing(folder_.Path(), kSet,
                         {folder_.Path() / "CAT.KOI", folder_.Path() / "gone"});
  EXPECT_EQ(Contents(folder_.Path()), (std::map<std::string, std::string>{
                                          {"cat.kod", "new kod"},
                                          {"cat.kog", "new kog"},
                                          {"other.txt", "not the set's"},
                                      }));
  EXPECT_EQ(fs::status(folder_.Path() / "cat.kod").permissions() & fs::perms::others_read,
            fs::perms::others_read)
      << "a new file is made as any other, not private as a temporary one";
}

#ifndef _WIN32
// Whoever looks at the set next (the game through its set lookup, or the next write) finds the old
// set or the new one whole, and none of the killed write's temporary files.
TEST_F(SetWritingTest, AWriteKilledAtAnyRenameIsUndoneOrFinishedByTheNextLook) {
  const std::vector<TNewFile> files = {kSet[0], kSet[1], {"cat.koi", "new koi"}};
  const std::map<std::string, std::string> after = {
      {"cat.kod", "new kod"},
      {"cat.kog", "new kog"},
      {"cat.koi", "new koi"},
      {"other.txt", "not the set's"},
  };
  int kills = 0;
  for (TKill kill{1, false};;
       kill.after ? (++kill.rename, kill.after = false) : kill.after = true) {
    const testing::TempFolder folder;
    WriteOldSet(folder);
    const std::vector<fs::path> obsolete = {folder.Path() / "CAT.KOI"};
    if (!WriteKilled(kill, folder.Path(), files, obsolete)) break;
    ++kills;
    const std::string at = "killed " + std::string(kill.after ? "after" : "before") + " rename " +
                           std::to_string(kill.rename);
    static_cast<void>(SetFilesOf(folder.Path() / "cat.kod"));
    const std::map<std::string, std::string> found = Contents(folder.Path());
    EXPECT_TRUE(found == before_ || found == after) << at;
    WriteFilesAllOrNothing(folder.Path(), files, obsolete);
    EXPECT_EQ(Contents(folder.Path()), after) << at << ", then written again";
  }
  EXPECT_GT(kills, 0);
}
#endif

#ifndef _WIN32
// Where names ignore case there is no folder "cat.koi" beside the file "CAT.KOI".
TEST_F(SetWritingTest, EveryFailureLeavesTheFolderAsItWas) {
  // A file of the set where a folder stands cannot be moved into place, after the others were.
  fs::create_directories(folder_.Path() / "cat.koi" / "in");
  before_ = Contents(folder_.Path());
  try {
    WriteFilesAllOrNothing(folder_.Path(), {kSet[0], kSet[1], {"cat.koi", "new koi"}},
                           {folder_.Path() / "CAT.KOI"});
    ADD_FAILURE() << "a folder was written over";
  } catch (const EFolderWriteError& failure) {
    EXPECT_EQ(failure.Step(), TWriteStep::Move);
    EXPECT_EQ(failure.Path(), folder_.Path() / "cat.koi");
    EXPECT_FALSE(failure.InPlace());
  }
  EXPECT_EQ(Contents(folder_.Path()), before_);
}

#endif

#ifndef _WIN32
TEST_F(SetWritingTest, AWriteCutShortLeavesNothingNotEvenTheFolderItMade) {
  const fs::path folder = folder_.Path() / "new" / "sub";
  const std::vector<TNewFile> files = {{"small", "x"}, {"large", std::string(64 * 1024, 'x')}};
  try {
    const TFileSizeLimit limit(16 * 1024);
    WriteFilesAllOrNothing(folder, files);
    ADD_FAILURE() << "a write past the limit went through";
  } catch (const EFolderWriteError& failure) {
    EXPECT_EQ(failure.Step(), TWriteStep::Write);
    EXPECT_EQ(failure.Path(), folder / "large");
    EXPECT_EQ(failure.code(), std::errc::file_too_large);
  }
  EXPECT_EQ(Contents(folder_.Path()), before_);

  // Over the old set, the old set stays whole.
  try {
    const TFileSizeLimit limit(16 * 1024);
    WriteFilesAllOrNothing(folder_.Path(), {kSet[0], {"cat.kog", std::string(64 * 1024, 'x')}},
                           {folder_.Path() / "CAT.KOI"});
    ADD_FAILURE() << "a write past the limit went through";
  } catch (const EFolderWriteError& failure) {
    EXPECT_EQ(failure.Path(), folder_.Path() / "cat.kog");
  }
  EXPECT_EQ(Contents(folder_.Path()), before_);
}
#endif

TEST_F(SetWritingTest, AFolderThatCannotBeMadeIsNamed) {
  try {
    // other.txt is a plain file, so making a folder below it fails with ENOTDIR before any file of
    // the set is written.
    WriteFilesAllOrNothing(folder_.Path() / "other.txt" / "sub", kSet);
    ADD_FAILURE() << "a folder was made inside a file";
  } catch (const EFolderWriteError& failure) {
    EXPECT_EQ(failure.Step(), TWriteStep::MakeFolder);
    // The error names the whole folder asked for, not the file that stands in its way.
    EXPECT_EQ(failure.Path(), folder_.Path() / "other.txt" / "sub");
    EXPECT_EQ(failure.code(), std::errc::not_a_directory);
  }
  EXPECT_EQ(Contents(folder_.Path()), before_);
}

}  // namespace
}  // namespace kova

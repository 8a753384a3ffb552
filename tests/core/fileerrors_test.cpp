// The file errors of the data and event files, from real paths and from errno.
#include "core/fileerrors.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <functional>
#include <vector>

#include "core/messages.h"
#include "core/puzzlefiles.h"
#include "raised.h"
#include "tempfolder.h"

namespace kova {
namespace {

// A label for failure messages and a call that needs only a path; each reader's own output type
// stays hidden inside its lambda.
struct Reader {
  const char* name;
  std::function<void(const std::filesystem::path&)> read;
};

// Both readers open and read through the same path, so each case runs on both.
const std::vector<Reader>& Readers() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid in
  // each test that loops over it.
  static const std::vector<Reader> readers = {
      {"data",
       [](const std::filesystem::path& p) {
         TBoard board;
         ReadDataFile(p, board);
       }},
      {"event",
       [](const std::filesystem::path& p) {
         TEventNames names;
         ReadEventFile(p, names);
       }},
  };
  return readers;
}

// Each path fails for a different reason on a real file system. A missing file in an existing
// folder is not found, while a missing folder, or a regular file used as one, makes the name
// invalid. Opening a folder itself ends in EISDIR, 21 on Linux, which shows as a bare number.
TEST(FileErrors, RealPathsGiveTheirMessages) {
  const testing::TempFolder folder;
  const auto file = folder.Write("a.kod", "3\r\n");
  struct Case {
    std::filesystem::path path;
    std::string_view message;
  };
  for (const Case& c : {Case{folder.Path() / "none.kod", msg::Text(msg::kFileNotFound)},
                        {folder.Path() / "no-folder" / "a.kod", msg::Text(msg::kInvalidFileName)},
                        {file / "a.kod", msg::Text(msg::kInvalidFileName)},
                        {folder.Path(), "I/O エラー (21)"}}) {
    for (const Reader& reader : Readers()) {
      EXPECT_EQ(testing::Raised<EInOutError>([&] { reader.read(c.path); }), c.message)
          << reader.name << " " << c.path;
    }
  }
}

// The names are filled beforehand, so a read that fails must leave the caller's values as they
// were; the first and last fields stand for the four.
TEST(FileErrors, FolderAsPathKeepsTheEventNames) {
  const testing::TempFolder folder;
  TEventNames names{"a", "b", "c", "d"};
  EXPECT_THROW(ReadEventFile(folder.Path(), names), EInOutError);
  EXPECT_EQ(names.start_wav, "a");
  EXPECT_EQ(names.end_txt, "d");
}

#ifndef _WIN32
// A file closed to its reader needs a user other than root, and POSIX permissions.
TEST(FileErrors, AccessDenied) {
  constexpr uid_t kNobody = 65534;
  // The child's exit codes: its test results stay in its own memory, so the exit status is what
  // tells the parent how the read went.
  constexpr int kDenied = 0, kOtherOutcome = 1, kCannotDropRoot = 2;
  const testing::TempFolder folder;
  using std::filesystem::perms;
  // Other users may enter the folder, so the denial comes from the file's own permissions and not
  // from the folder's.
  std::filesystem::permissions(folder.Path(),
                               perms::owner_all | perms::others_read | perms::others_exec);
  const auto file = folder.Write("a.kod", "3\r\n");
  std::filesystem::permissions(file, perms::none);

  for (const Reader& reader : Readers()) {
    // Giving up root with setuid cannot be undone, so each reader runs in its own child and the
    // test process keeps its rights.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Root reads any file, so the attempt runs as an ordinary user.
      if (geteuid() == 0 && setuid(kNobody) != 0) _exit(kCannotDropRoot);
      const auto message = testing::Raised<EInOutError>([&] { reader.read(file); });
      // _exit runs no destructors, so the child's copy of the TempFolder is not destroyed while
      // the parent still uses the folder.
      _exit(message == msg::Text(msg::kFileAccessDenied) ? kDenied : kOtherOutcome);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit; a child ended by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotDropRoot) GTEST_SKIP() << "cannot leave root here";
    EXPECT_EQ(WEXITSTATUS(status), kDenied) << reader.name;
  }
}
#endif

// The number is the C runtime's own.
#ifdef _WIN32
constexpr std::string_view kNameTooLong = "I/O エラー (38)";
#else
constexpr std::string_view kNameTooLong = "I/O エラー (36)";
#endif

TEST(FileErrors, MapsErrnoToTheMessage) {
  const testing::TempFolder folder;
  const auto in_folder = folder.Path() / "a.kod";
  struct Case {
    int error_code;
    std::filesystem::path path;
    std::string_view message;
  };
  // ENOENT alone does not settle the message: with "x" never created the name is invalid, while a
  // bare relative name, which has no folder part, is simply not found.
  for (const Case& c : {Case{ENOENT, in_folder, msg::Text(msg::kFileNotFound)},
                        {ENOENT, "relative.kod", msg::Text(msg::kFileNotFound)},
                        {ENOENT, folder.Path() / "x" / "a.kod", msg::Text(msg::kInvalidFileName)},
                        {ENOTDIR, in_folder, msg::Text(msg::kInvalidFileName)},
                        {EMFILE, in_folder, msg::Text(msg::kTooManyOpenFiles)},
                        {ENFILE, in_folder, msg::Text(msg::kTooManyOpenFiles)},
                        {EACCES, in_folder, msg::Text(msg::kFileAccessDenied)},
                        {EPERM, in_folder, msg::Text(msg::kFileAccessDenied)},
                        {EIO, in_folder, "I/O エラー (5)"},
                        {ENAMETOOLONG, in_folder, kNameTooLong}}) {
    const EInOutError error = FileError(c.error_code, c.path);
    EXPECT_EQ(error.what(), c.message) << c.error_code;
    // The code stays the original errno even where two codes, such as EMFILE and ENFILE, share one
    // message.
    EXPECT_EQ(error.ErrorCode(), c.error_code);
  }
}

}  // namespace
}  // namespace kova

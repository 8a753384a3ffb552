// The reader and the replacer of one file, on the system the layer is built for: what each kind
// of name gives, and that a refused replacement leaves the name as it was, with nothing beside it.
#include "host/hostfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/core/tempfolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kova {
namespace {

namespace fs = std::filesystem;

// The most bytes a read may hand over in these tests. The five of "bytes" fit, while the large
// file holds kBound + 1 = 11 and must be refused with EFBIG.
constexpr std::uint64_t kBound = 10;

// Reads through a plain stream and not through the reader under test, so a fault there cannot hide
// one in the replacer. Binary mode keeps Windows from changing line ends. A file that cannot be
// opened gives an empty string, just as an empty file does.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the entries directly in the folder, not those of folders inside it. The set makes the
// result independent of the order in which the system lists them.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(HostFileIn, TellsEachKindOfName) {
  const testing::TempFolder folder;
  folder.Write("file", "bytes");
  folder.Write("large", std::string(kBound + 1, 'x'));
  fs::create_directory(folder.Path() / "folder");
  struct Case {
    const char* what;
    fs::path path;
    THostFileKind kind;
    // The zeros in the other rows are not compared.
    int error;  // when refused
  };
  std::vector<Case> cases = {
      {"a file", folder.Path() / "file", THostFileKind::Read, 0},
      {"no file", folder.Path() / "none", THostFileKind::Missing, 0},
      {"no folder on the way", folder.Path() / "none" / "file", THostFileKind::Missing, 0},
      {"a folder", folder.Path() / "folder", THostFileKind::Refused, EISDIR},
      {"past the bound", folder.Path() / "large", THostFileKind::Refused, EFBIG},
  };
#ifdef _WIN32
  // No file is made for these two rows: Windows reserves the names NUL and CON themselves, so
  // asking for them is the whole case.
  cases.push_back({"the NUL device", folder.Path() / "NUL", THostFileKind::Refused, ENOENT});
  cases.push_back({"a console name", folder.Path() / "con.txt", THostFileKind::Refused, ENOENT});
#else
  // No one opens the other end, so an open that waits for a writer would hang the test here. The
  // assertion stops early because without the pipe the name would be Missing, not Refused.
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
  // The link itself is an ordinary entry; the refusal has to come from the device at its end.
  fs::create_symlink("/dev/null", folder.Path() / "null");
  cases.push_back({"a pipe", folder.Path() / "pipe", THostFileKind::Refused, ENOENT});
  cases.push_back({"a link to /dev/null", folder.Path() / "null", THostFileKind::Refused, ENOENT});
#endif
  for (const Case& c : cases) {
    const THostFileIn in(c.path, kBound);
    EXPECT_EQ(in.Kind(), c.kind) << c.what;
    if (c.kind == THostFileKind::Refused) {
      EXPECT_EQ(in.Error(), c.error) << c.what;
    }
  }
  EXPECT_EQ(ReadHostFile(folder.Path() / "file", kBound).bytes, "bytes");
  EXPECT_EQ(THostFileIn(folder.Path() / "file", kBound).Size(), 5U);
}

TEST(OpenRegularFile, OpensOnlyAFile) {
  const testing::TempFolder folder;
  folder.Write("file", "bytes");
  const int fd = OpenRegularFile(folder.Path() / "file");
  EXPECT_GE(fd, 0);
  // The caller owns the descriptor and must close it. EXPECT_GE does not stop the test, so the
  // check keeps a failed open's -1 from being closed.
  if (fd >= 0) CloseDescriptor(fd);
  // POSIX lets a plain open for reading succeed on a folder, so this refusal needs a look at what
  // was opened.
  EXPECT_EQ(OpenRegularFile(folder.Path()), -1);
  EXPECT_EQ(OpenRegularFile(folder.Path() / "none"), -1);
}

TEST(ReplaceHostFile, ReplacesOnlyWhatMayBeReplaced) {
  const testing::TempFolder folder;
  fs::create_directory(folder.Path() / "folder");
  folder.Write("old", "old bytes");
  folder.Write("read-only", "kept");
  // On POSIX a rename over a file needs write permission on its folder, not on the file, so the
  // missing write bits alone would not stop a replacement made that way.
  fs::permissions(folder.Path() / "read-only",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
#endif
  struct Case {
    const char* what;
    fs::path path;
    bool replaced;
  };
  const std::vector<Case> cases = {
      {"a new file", folder.Path() / "new", true},
      {"an old file", folder.Path() / "old", true},
      {"into no folder", folder.Path() / "none" / "file", false},
      {"a folder", folder.Path() / "folder", false},
      {"a read-only file", folder.Path() / "read-only", false},
#ifdef _WIN32
      {"the NUL device", folder.Path() / "nul", false},
#else
      // A pipe of the test's own: a faulty replacer run as root must not take /dev/null.
      {"a pipe", folder.Path() / "pipe", false},
#endif
  };
  // The rows share one folder and run in order, so what they leave behind adds up and is checked
  // once after the loop.
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceHostFile(c.path, "new bytes"), c.replaced) << c.what;
    if (c.replaced) {
      EXPECT_EQ(Bytes(c.path), "new bytes") << c.what;
    }
  }
  EXPECT_EQ(Bytes(folder.Path() / "read-only"), "kept");
  // Windows removes no read-only file, the folder's removal neither.
  fs::permissions(folder.Path() / "read-only", fs::perms::owner_write, fs::perm_options::add);
  // The names alone would not show a folder or a pipe swapped for a regular file, so the kinds are
  // checked as well.
  EXPECT_TRUE(fs::is_directory(folder.Path() / "folder"));
  // "new" comes from the first row. "none" is left out because a refused replacement must not
  // create the folder it lacks.
  std::set<std::string> names = {"folder", "new", "old", "read-only"};
#ifndef _WIN32
  names.insert("pipe");
  EXPECT_TRUE(fs::is_fifo(folder.Path() / "pipe"));
#endif
  EXPECT_EQ(Names(folder.Path()), names) << "a temporary file was left";
}

#ifdef _WIN32
// A reader that shares no moving, as many Windows programs open a file, keeps it as it is.
TEST(ReplaceHostFile, LeavesAFileHeldOpenByAnotherHandle) {
  const testing::TempFolder folder;
  const fs::path file = folder.Write("held", "held bytes");
  // Sharing only reading makes Windows deny others the delete access that moving or removing the
  // file needs, for as long as this handle is open.
  const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ReplaceHostFile(file, "new bytes"));
  ::CloseHandle(held);
  EXPECT_EQ(Bytes(file), "held bytes");
  EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"held"}) << "a temporary file was left";
  // The same call succeeds once the handle is closed, which shows that the handle caused the
  // refusal and not the file or its folder.
  EXPECT_TRUE(ReplaceHostFile(file, "new bytes"));
  EXPECT_EQ(Bytes(file), "new bytes");
}
#endif

}  // namespace
}  // namespace kova

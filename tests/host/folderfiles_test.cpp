// The lock on a held file, which keeps one look at a folder away from a live write's files, and
// the renames that must never replace, on the system the layer is built for.
#include "host/folderfiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "tests/core/tempfolder.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(THeldFile, NoOneTakesAFileWhileItIsHeld) {
  const testing::TempFolder folder;
  const fs::path name = folder.Path() / "held";
  auto [held, error] = THeldFile::MakeNew(name);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(held.WriteAndFlush("journal"), 0);
  EXPECT_EQ(THeldFile::MakeNew(name).second, EEXIST);
  EXPECT_FALSE(THeldFile::TakeLeft(name)) << "taken from a live holder";
  held.Release();
  std::optional<THeldFile> left = THeldFile::TakeLeft(name);
  ASSERT_TRUE(left) << "a file no one holds was not taken";
  EXPECT_EQ(left->ReadAll(100), "journal");
  left.reset();
  EXPECT_EQ(THeldFile::TakeLeft(name)->ReadAll(3), std::nullopt) << "read past the bound";
  EXPECT_FALSE(THeldFile::TakeLeft(folder.Path())) << "a folder was taken";
  EXPECT_FALSE(THeldFile::TakeLeft(folder.Path() / "none"));
}

TEST(FolderFiles, RenamesReplaceOnlyWhenAsked) {
  const testing::TempFolder folder;
  const fs::path a = folder.Write("a", "a");
  const fs::path b = folder.Write("b", "b");
  EXPECT_EQ(RenameWithoutReplacing(a, b), EEXIST);
  EXPECT_EQ(Bytes(a), "a");
  EXPECT_EQ(Bytes(b), "b");
  EXPECT_TRUE(SameEntry(a, a));
  EXPECT_FALSE(SameEntry(a, b));
  EXPECT_EQ(RenameEntry(a, b), 0);
  EXPECT_EQ(Bytes(b), "a");
  EXPECT_EQ(KindOfEntry(a), TEntryKind::Missing);
  EXPECT_EQ(KindOfEntry(folder.Path()), TEntryKind::Folder);
  EXPECT_EQ(RemoveEntry(a), ENOENT);
}

}  // namespace
}  // namespace kova

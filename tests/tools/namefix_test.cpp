// Renaming CP932 file names to UTF-8: what is renamed, what is left and why, and a second run.
#include "tools/namefix.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "tests/platform/rawnames.h"
#include "tools/filebytes.h"
#include "tools/makeerrors.h"

namespace kova {
namespace {

namespace fs = std::filesystem;
using Outcome = TNameFix::Outcome;

// Every entry of the folder, with each file's bytes ("/" for a folder).
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    contents[entry.path().filename().string()] =
        entry.is_directory() ? "/" : ReadFileBytes(entry.path());
  }
  return contents;
}

class NameFixTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const std::string at = Folder().string() + "/";
    for (const auto& [name, bytes] : kMade) {
      if (bytes == "/") {
        ASSERT_TRUE(test::MakeRawFolder(at + name)) << name;
      } else {
        ASSERT_TRUE(test::MakeRawFile(at + name, bytes)) << name;
      }
    }
    // Inside a renamed folder nothing is looked at.
    ASSERT_TRUE(test::MakeRawFile(at + "\x83T\x83\x45\x83\x93\x83h/\x8A\xAE\x90\xAC.WAV", "in"));
  }
  // Qt cannot name what is not UTF-8, so it cannot remove the raw names itself.
  void TearDown() override { fs::remove_all(Folder()); }

  fs::path Folder() const { return dir_.path().toStdString(); }

  // A mix of UTF-8, CP932 and undecodable names; ≒ twice, as NEC and as JIS wrote it. They
  // are looked at in the order of their bytes.
  const std::map<std::string, std::string> kMade = {
      {"完成.wav", "utf8"},
      {"\x83p\x83Y\x83\x8B.kod", "kod"},  // パズル.kod
      {"\x83p\x83Y\x83\x8B.KOG", "kog"},
      {"\x83T\x83\x45\x83\x93\x83h", "/"},  // サウンド
      {"\x8A\xAE\x90\xAC.wav", "taken"},    // 完成.wav exists
      {"\x81\xE0.txt", "jis"},
      {"\x87\x90.txt", "nec"},
      {"\xFF\xFE.bin", "neither"},
  };

  QTemporaryDir dir_;
};

TEST_F(NameFixTest, RenamesCp932NamesAndLeavesTheRest) {
  const std::vector<TNameFix> fixes = FixCp932Names(Folder(), false);

  std::vector<std::pair<std::string, Outcome>> outcomes;
  for (const TNameFix& fix : fixes) outcomes.emplace_back(fix.to, fix.outcome);
  EXPECT_EQ(outcomes, (std::vector<std::pair<std::string, Outcome>>{
                          {"≒.txt", Outcome::Renamed},
                          {"サウンド", Outcome::Renamed},
                          {"パズル.KOG", Outcome::Renamed},
                          {"パズル.kod", Outcome::Renamed},
                          {"≒.txt", Outcome::Refused},
                          {"完成.wav", Outcome::Refused},
                          {"", Outcome::Undecodable},
                      }));
  EXPECT_EQ(Contents(Folder()), (std::map<std::string, std::string>{
                                    {"完成.wav", "utf8"},
                                    {"パズル.kod", "kod"},
                                    {"パズル.KOG", "kog"},
                                    {"サウンド", "/"},
                                    {"\x8A\xAE\x90\xAC.wav", "taken"},
                                    {"≒.txt", "jis"},
                                    {"\x87\x90.txt", "nec"},
                                    {"\xFF\xFE.bin", "neither"},
                                }));
  EXPECT_EQ(Contents(Folder() / "サウンド"),
            (std::map<std::string, std::string>{{"\x8A\xAE\x90\xAC.WAV", "in"}}));

  // A second run renames nothing more: what is left is left for the same reasons.
  const auto after_first = Contents(Folder());
  std::vector<Outcome> second;
  for (const TNameFix& fix : FixCp932Names(Folder(), false)) second.push_back(fix.outcome);
  EXPECT_EQ(second,
            (std::vector<Outcome>{Outcome::Refused, Outcome::Refused, Outcome::Undecodable}));
  EXPECT_EQ(Contents(Folder()), after_first);
}

TEST_F(NameFixTest, ADryRunTellsTheSameAndRenamesNothing) {
  const auto before = Contents(Folder());
  std::vector<Outcome> outcomes;
  for (const TNameFix& fix : FixCp932Names(Folder(), true)) outcomes.push_back(fix.outcome);
  EXPECT_EQ(outcomes,
            (std::vector<Outcome>{Outcome::WouldRename, Outcome::WouldRename, Outcome::WouldRename,
                                  Outcome::WouldRename, Outcome::Refused, Outcome::Refused,
                                  Outcome::Undecodable}));
  EXPECT_EQ(Contents(Folder()), before);
}

// Each entry's outcome and new name or target, by the name it is shown under.
std::map<std::string, std::pair<Outcome, std::string>> ByName(const std::vector<TNameFix>& fixes) {
  std::map<std::string, std::pair<Outcome, std::string>> by_name;
  for (const TNameFix& fix : fixes) by_name[fix.from] = {fix.outcome, fix.to};
  return by_name;
}

// Links among the renamed files, as an archive of sets that share one sound keeps them.
TEST(NameFixLinks, LinksToRenamedNamesFollowThemOrAreLeftWithTheReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path folder = dir.path().toStdString();
  const std::string at = folder.string() + "/";
  const std::string kansei = "\x8A\xAE\x90\xAC.wav";       // 完成.wav
  const std::string sound = "\x83T\x83\x45\x83\x93\x83h";  // サウンド
  ASSERT_TRUE(test::MakeRawFile(at + kansei, "wav"));
  ASSERT_TRUE(test::MakeRawFolder(at + sound));
  ASSERT_TRUE(test::MakeRawFile(at + sound + "/a.txt", "txt"));
  const std::pair<std::string, std::string> links[] = {
      {"\x83p.wav", kansei},              // パ.wav: a CP932 link to a CP932 sibling
      {"here.wav", "./" + kansei},        // a UTF-8 link the renames would break all the same
      {"deep.txt", sound + "/a.txt"},     // through a renamed folder
      {"far.wav", at + kansei},           // a whole path: left, and said so
      {"other.wav", "../elsewhere.wav"},  // dangling before the run: none of its doing
  };
  for (const auto& [link, target] : links) {
    ASSERT_EQ(::symlink(target.c_str(), (at + link).c_str()), 0) << link;
  }

  const auto dry = ByName(FixCp932Names(folder, true));
  EXPECT_EQ(dry.at("\x83p.wav"), std::pair(Outcome::WouldRelink, std::string("完成.wav")));
  EXPECT_EQ(dry.at("deep.txt"), std::pair(Outcome::WouldRelink, std::string("サウンド/a.txt")));
  EXPECT_EQ(fs::read_symlink(at + "\x83p.wav"), kansei) << "a dry run changed a link";

  const std::vector<TNameFix> fixes = FixCp932Names(folder, false);
  const auto done = ByName(fixes);
  EXPECT_EQ(done.at("パ.wav"), std::pair(Outcome::Relinked, std::string("完成.wav")));
  EXPECT_EQ(done.at("here.wav"), std::pair(Outcome::Relinked, std::string("./完成.wav")));
  EXPECT_EQ(done.at("deep.txt"), std::pair(Outcome::Relinked, std::string("サウンド/a.txt")));
  EXPECT_EQ(done.at("far.wav").first, Outcome::LinkLeft);
  EXPECT_FALSE(done.contains("other.wav"));
  for (const char* link : {"パ.wav", "here.wav"})
    EXPECT_EQ(ReadFileBytes(at + link), "wav") << link;
  EXPECT_EQ(ReadFileBytes(at + "deep.txt"), "txt");
  EXPECT_EQ(fs::read_symlink(at + "far.wav"), at + kansei);
  // The rewrites leave no temporary link behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 7);

  EXPECT_EQ(NameFixLine({"パ.wav", "完成.wav", Outcome::Relinked, {}}),
            "relinked 'パ.wav' to '完成.wav'");
  EXPECT_EQ(NameFixLine({"far.wav", {}, Outcome::LinkLeft, "/p/\x8A\xAE.wav"}),
            "left the link 'far.wav': its target '/p/\\x8A\\xAE.wav' is gone after the renames, "
            "and only a relative target that starts with a renamed name is rewritten");
  fs::remove_all(folder);
}

// Only the folder's own entries are renamed: a link two renamed-looking folders deep follows the
// top one, and the one inside, never looked at, keeps its name in the link as on disk.
TEST(NameFixLinks, ALinkTwoFoldersDeepFollowsTheTopFolderOnly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path folder = dir.path().toStdString();
  const std::string at = folder.string() + "/";
  const std::string sound = "\x83T\x83\x45\x83\x93\x83h";  // サウンド, inside it too
  ASSERT_TRUE(test::MakeRawFolder(at + sound));
  ASSERT_TRUE(test::MakeRawFolder(at + sound + "/" + sound));
  ASSERT_TRUE(test::MakeRawFile(at + sound + "/" + sound + "/a.txt", "txt"));
  ASSERT_EQ(::symlink((sound + "/" + sound + "/a.txt").c_str(), (at + "deep.txt").c_str()), 0);
  const std::string followed = "サウンド/" + sound + "/a.txt";

  EXPECT_EQ(ByName(FixCp932Names(folder, true)).at("deep.txt"),
            std::pair(Outcome::WouldRelink, followed));
  EXPECT_EQ(ByName(FixCp932Names(folder, false)).at("deep.txt"),
            std::pair(Outcome::Relinked, followed));
  EXPECT_EQ(fs::read_symlink(at + "deep.txt"), followed);
  EXPECT_EQ(ReadFileBytes(at + "deep.txt"), "txt");
  fs::remove_all(folder);
}

TEST(NameFix, LinesShowRawBytesEscaped) {
  EXPECT_EQ(NameFixLine({"\x83p.kod", "パ.kod", Outcome::Renamed, {}}),
            "renamed '\\x83p.kod' to 'パ.kod'");
  EXPECT_EQ(NameFixLine({"\xFF", "", Outcome::Undecodable, {}}),
            "left '\\xFF': its name is neither UTF-8 nor CP932");
  EXPECT_EQ(NameFixLine({"\x8A\xAE", "完", Outcome::Refused, {}}),
            "left '\\x8A\\xAE': '完' already exists");
  // Control characters and the backslash that escapes them: one unambiguous line each.
  EXPECT_EQ(NameFixLine({"\x83p\n.kod", "パ\n.kod", Outcome::Renamed, {}}),
            "renamed '\\x83p\\x0A.kod' to 'パ\\x0A.kod'");
  EXPECT_EQ(NameFixLine({"\x95\\", "表", Outcome::Renamed, {}}), "renamed '\\x95\\\\' to '表'");
  EXPECT_EQ(NameFixLine({"a.wav", "\t\x7F\xC2\x9B\\", Outcome::Relinked, {}}),
            "relinked 'a.wav' to '\\x09\\x7F\\u009B\\\\'");
  EXPECT_THROW(FixCp932Names("/no/such/folder", true), EMakeFileError);
}

}  // namespace
}  // namespace kova

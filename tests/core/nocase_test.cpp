// The one case folding of names: Unicode letters when both names are UTF-8, ASCII letters in
// CP932 bytes, and the lookups that use it.
#include "core/nocase.h"

#include <gtest/gtest.h>

#include "tempfolder.h"

namespace kova {
namespace {

TEST(SameNameIgnoringCase, FoldsUnicodeLettersAndOnlyAsciiOnesInCp932) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"END.WAV", "end.wav", true},
      {"ÉTÉ.KOI", "été.koi", true},
      {"ＡＢＣ.KOD", "ａｂｃ.kod", true},  // full-width letters
      {"ΣΟΦΊΑ", "σοφία", true},
      {"ΟΔΟΣ", "οδος", true},  // final sigma meets capital sigma
      {"ſ", "S", true},        // long s has two lower forms
      {"Дом", "ДОМ", true},
      {"ete.koi", "été.koi", false},           // an accent is no case
      {"ｱ.txt", "ア.txt", false},              // nor is the width of katakana
      {"\x8A\xAE.WAV", "\x8A\xAE.wav", true},  // CP932: ASCII letters fold
      {"\x83\x41", "\x83\x61", false},         // ア and ャ: trail bytes are no letters
      {"\x83p.kod", "パ.kod", false},          // CP932 bytes are not their UTF-8 form
      {"a.wav", "a.wa", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SameNameIgnoringCase(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

#ifndef _WIN32
// A folder that holds names differing only in case, as only a case-sensitive one can.
TEST(ExistingIgnoringCase, TheExactNameFirstThenTheFirstByName) {
  const testing::TempFolder folder;
  folder.Write("Été.koi", "");
  folder.Write("ÉTÉ.KOI", "");
  EXPECT_EQ(ExistingIgnoringCase(folder.Path() / "été.koi"), folder.Path() / "ÉTÉ.KOI");
  folder.Write("été.koi", "");
  EXPECT_EQ(ExistingIgnoringCase(folder.Path() / "été.koi"), folder.Path() / "été.koi");
  EXPECT_EQ(EntriesIgnoringCase(folder.Path(), "ÉtÉ.Koi").size(), 3U);
  EXPECT_EQ(ExistingIgnoringCase(folder.Path() / "hiver.koi"), folder.Path() / "hiver.koi");
}
#endif

}  // namespace
}  // namespace kova

// Extension and folder part in both name syntaxes, and the step over double-byte characters.
#include "core/filenames.h"

#include <gtest/gtest.h>

#include <vector>

namespace kova {
namespace {

// One table per name syntax goes through ExpectRules, which checks the changed extension and the
// folder part of the same path. The Windows tables use CP932 bytes, where a 0x5C may be half of a
// character, and the host table uses UTF-8 paths. The last test splits Windows names into parts by
// the same double-byte rule.
const std::string kSofuto = "\x83\x5C\x83\x74\x83\x67";  // ソフト, its first trail byte 0x5C

struct Case {
  std::string path, with_koi, folder;
};

void ExpectRules(const std::vector<Case>& cases, NameSyntax syntax) {
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeFileExt(c.path, ".koi", syntax), c.with_koi) << c.path;
    EXPECT_EQ(ExtractFilePath(c.path, syntax), c.folder) << c.path;
  }
}

TEST(FileNames, WindowsFormStepsOverDoubleBytes) {
  // The literals around "a" are split because a hex escape would swallow the letter as another
  // digit. In "a.b\c" the dot belongs to the folder, so the extension is added, not replaced. A
  // lead byte at the very end must not lead the scan past the text.
  ExpectRules({{"C:\\PUZ\\a.kod", "C:\\PUZ\\a.koi", "C:\\PUZ\\"},
               {kSofuto + "\\a.kod", kSofuto + "\\a.koi", kSofuto + "\\"},
               {"\x83\x5C"
                "a",
                "\x83\x5C"
                "a.koi",
                ""},
               {"\xB1\\a.kod", "\xB1\\a.koi", "\xB1\\"},
               {"a.b\\c", "a.b\\c.koi", "a.b\\"},
               {"C:a.kod", "C:a.koi", "C:"},
               {"d\\a.tar.kod", "d\\a.tar.koi", "d\\"},
               {"ab\\\x83", "ab\\\x83.koi", "ab\\"},
               {"a/b.kod", "a/b.koi", ""},
               {"", ".koi", ""}},
              NameSyntax::Windows);
}

TEST(FileNames, HostFormUsesSlashOnly) {
  // Backslash and colon are plain characters here, so "c:a.kod" has no folder part. A name that is
  // all extension, ".kod", is replaced whole.
  ExpectRules({{"/home/u/ソフト/a.kod", "/home/u/ソフト/a.koi", "/home/u/ソフト/"},
               {"ソフト/a", "ソフト/a.koi", "ソフト/"},
               {"/x.y/z", "/x.y/z.koi", "/x.y/"},
               {"/p/.kod", "/p/.koi", "/p/"},
               {"a\\b.kod", "a\\b.koi", ""},
               {"c:a.kod", "c:a.koi", ""}},
              NameSyntax::Host);
}

TEST(FileNames, WindowsNameSplitsAtRealSeparatorsOnly) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(SplitWindowsName(kSofuto + "\\a.wav"), (Parts{kSofuto, "a.wav"}));
  // The colon separates as well and is dropped, leaving "C" as a part. Empty parts, as from a
  // doubled or final backslash, are left out.
  EXPECT_EQ(SplitWindowsName("C:\\SND\\x.wav"), (Parts{"C", "SND", "x.wav"}));
  EXPECT_EQ(SplitWindowsName("a\\\x83\x5C\\\xB1.txt"), (Parts{"a", "\x83\x5C", "\xB1.txt"}));
  EXPECT_EQ(SplitWindowsName("\\\\x\\"), (Parts{"x"}));
  EXPECT_EQ(SplitWindowsName(""), (Parts{}));
}

}  // namespace
}  // namespace kova

// The CP932 codec: the backslash stays, half-width katakana decode, bad bytes never throw.
#include "core/cp932.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

// Tables of byte strings drive the lenient and strict decoders, the encoder, the case-blind
// comparison and the lead byte test. The lenient decoder puts U+FFFD in place of bad bytes and
// goes on, while the strict decoder and the encoder answer nullopt for the whole text. Both
// decoders are given some of the same bad strings, so the tests show the two answers side by side.
constexpr char kSofuto[] = "\x83\x5C\x83\x74\x83\x67";  // ソフト, its first trail byte 0x5C
constexpr char kFffd[] = "\xEF\xBF\xBD";

TEST(Cp932ToUtf8, DecodesTheGameTexts) {
  struct Case {
    std::string cp932, utf8;
  };
  for (const Case& c : {Case{kSofuto, "ソフト"},
                        {"\xB1\xDF", "ｱﾟ"},
                        {"C:\\a~b", "C:\\a~b"},
                        {"\x87\x40", "①"},
                        {"", ""}}) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Cp932ToUtf8, ReplacesEachBadByteAndGoesOn) {
  struct Case {
    std::string cp932, utf8;
  };
  const std::string r = kFffd;
  // A lead byte takes the next byte with it only if that can be a trail byte. In 81 20 the 0x20 is
  // too low, so 0x81 alone is replaced and the blank stays. A lead byte that ends the text becomes
  // one replacement too.
  for (const Case& c : {Case{"a\x80z", "a" + r + "z"},
                        {"\xA0\xFD\xFF", r + r + r},
                        {"\x81\x20x", r + " x"},
                        {"ab\x83", "ab" + r},
                        {std::string("\x83\x5C\x83", 3), "ソ" + r}}) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Utf8ToCp932, EncodesOrRefuses) {
  EXPECT_EQ(Utf8ToCp932("ソフト\\ｱ.txt"), std::string(kSofuto) + "\\\xB1.txt");
  EXPECT_EQ(Utf8ToCp932(""), "");
  EXPECT_EQ(Utf8ToCp932("a😀"), std::nullopt) << "no CP932 form";
  EXPECT_EQ(Utf8ToCp932("a\xFF"), std::nullopt) << "not UTF-8";
}

TEST(Cp932ToUtf8IfValid, RefusesWhatTheLenientFormReplaces) {
  EXPECT_EQ(Cp932ToUtf8IfValid("\x8A\xAE\x90\xAC.WAV"), "完成.WAV");
  EXPECT_EQ(Cp932ToUtf8IfValid("\xB1"), "ｱ");
  for (const std::string bad : {"a\x80z", "ab\x83", "\x81\x20x", "\xFF"})
    EXPECT_EQ(Cp932ToUtf8IfValid(bad), std::nullopt) << bad;
}

TEST(SameIgnoringAsciiCase, FoldsLettersButNotTrailBytes) {
  struct Case {
    std::string a, b;
    bool same;
  };
  // The unequal pairs 41/61, C1/E1 and 5B/7B differ just in bit 0x20, so folding by that bit
  // without checking for a letter would wrongly match them.
  for (const Case& c : {Case{"END.WAV", "end.wav", true},
                        {"\x8A\xAE.WAV", "\x8A\xAE.wav", true},
                        // ア (83 41) and ャ (83 61): the trail bytes are "A" and "a".
                        {"\x83\x41", "\x83\x61", false},
                        {"\xC1", "\xE1", false},
                        {"a.wav", "a.wa", false},
                        {"\x83", "\x83", true},
                        {"[", "{", false}}) {
    EXPECT_EQ(SameIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(IsLeadByte, CoversBothRangesOnly) {
  for (const int b : {0x81, 0x9F, 0xE0, 0xFC})
    EXPECT_TRUE(IsLeadByte(static_cast<unsigned char>(b))) << b;
  // B1 and DF are half-width katakana, single bytes lying between the two lead ranges.
  for (const int b : {0x5C, 0x80, 0xA0, 0xB1, 0xDF, 0xFD}) {
    EXPECT_FALSE(IsLeadByte(static_cast<unsigned char>(b))) << b;
  }
}

}  // namespace
}  // namespace kova

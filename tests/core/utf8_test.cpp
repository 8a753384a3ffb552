// The UTF-8 check, and arguments that keep their bytes through text and back.
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

TEST(IsUtf8, AcceptsWellFormedTextOnly) {
  for (const std::string good :
       {"", "kova.kod", "完成.wav", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD"}) {
    EXPECT_TRUE(IsUtf8(good)) << good;
  }
  // CP932 パズル, a lone continuation, an overlong "/", a surrogate, beyond U+10FFFF, cut short.
  for (const std::string bad : {"\x83p\x83Y\x83\x8B", "\x80", "\xC0\xAF", "\xED\xA0\x80",
                                "\xF4\x90\x80\x80", "\xE5\xAE", "\xFF"}) {
    EXPECT_FALSE(IsUtf8(bad)) << bad;
  }
}

TEST(ArgumentText, KeepsEveryByteThroughTextAndBack) {
  for (const std::string bytes : {"", "/tmp/a.kod", "/tmp/完成.kod", "\x83p\x83Y\x83\x8B.kod",
                                  "\xF0\x9F\x98\x80\xFF", "\xED\xA0\x80", "a\xE5\xAE"}) {
    EXPECT_EQ(ArgumentBytes(ArgumentText(bytes)), bytes) << bytes;
  }
}

TEST(ArgumentText, ShowsUtf8AsItsCharactersAndStrayBytesAsEscapes) {
  EXPECT_EQ(ArgumentText("完😀"), u"完😀");
  EXPECT_EQ(ArgumentText("\x83p"), (std::u16string{u'\xDC83', u'p'}));
  // Text that no argument gives: a surrogate that escapes no byte becomes U+FFFD.
  EXPECT_EQ(ArgumentBytes(std::u16string{u'\xD800', u'a'}),
            "\xEF\xBF\xBD"
            "a");
}

}  // namespace
}  // namespace kova

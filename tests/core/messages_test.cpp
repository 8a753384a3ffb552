// The catalogue: each id's exact bytes, arguments put in place, and errors that carry ids.
#include "core/messages.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/fileerrors.h"
#include "core/intconv.h"

namespace kova {
namespace {

TEST(Messages, EachIdGivesItsExactText) {
  struct Case {
    msg::TTextId id;
    std::string_view text;
  };
  for (const Case& c : {
           Case{msg::kFileNotFound, "ファイルが見つかりません"},
           {msg::kInvalidFileName, "不正なファイル名です"},
           {msg::kTooManyOpenFiles, "オープンしたファイルが多すぎます"},
           {msg::kFileAccessDenied, "ファイルへのアクセスが拒否されました"},
           {msg::kInvalidDrive, "無効なドライブです"},
           {msg::kIoError, "I/O エラー (%d)"},
           {msg::kNotAnInteger, "'%s' は整数ではありません"},
           {msg::kCannotOpen, "ファイル %s は開けません"},
           {msg::kInvalidBitmap, "ビットマップイメージが不正です"},
           {msg::kLineTooLong, "行が長すぎます"},
           {msg::kNoMciDevice, "MCI デバイスがありません"},
           {msg::kUnknownError, "原因不明のエラー"},
           {msg::kNoSoundOutput, "サウンド出力デバイスがありません"},
           {msg::kSentenceEnd, "。"},
           {msg::kApplicationTitle, "パズル 『KOVA100』 zerorovav"},
           // The full-width spaces and the half-width katakana are the texts' own.
           {msg::kMenuCaption, "メニュー(&M)"},
           {msg::kOpenCaption, "ﾊﾟｽﾞﾙLoad(&F)"},
           {msg::kExitCaption, "終\u3000\u3000了(&X)"},
           {msg::kAboutCaption, "About(&T)"},
           {msg::kHelpCaption, "ヘルプ(&H)"},
           {msg::kOpenTitle, "パズルファイルの読み込み"},
           {msg::kOpenFilter, "ﾊﾟｽﾞﾙﾌｧｲﾙ(*.kod)"},
           {msg::kStartCaption, "このパズルについて"},
           {msg::kStartButtonText, "ﾊﾟｽﾞﾙ開始"},
           {msg::kFinishCaption, "完成おめでとう！"},
           {msg::kOkButtonText, "OK"},
           {msg::kAboutBoxCaption, "バージョン情報"},
           {msg::kProductName, "ﾊﾟｽﾞﾙ 『 KOVA100 』zerorovav"},
           {msg::kVersion, "Version 1.00"},
       }) {
    EXPECT_EQ(msg::Text(c.id), c.text) << static_cast<int>(c.id);
  }
}

TEST(Messages, ArgumentsGoInTheirPlaces) {
  struct Case {
    msg::TMessage message;
    std::string text;
  };
  for (const Case& c : {
           Case{msg::IoError(21), "I/O エラー (21)"},
           {msg::NotAnInteger(""), "'' は整数ではありません"},
           // The line is CP932 as read: 0x83 0x5C is "ソ", whose second byte is a backslash.
           {msg::NotAnInteger("\x83\x5C 1"), "'ソ 1' は整数ではありません"},
           {msg::CannotOpen("/p/ソフト.kog"), "ファイル /p/ソフト.kog は開けません"},
           // An argument is put in as it is, never read for placeholders of its own.
           {msg::CannotOpen("100%s.kog"), "ファイル 100%s.kog は開けません"},
           // The maker's texts that take an argument twice, by its number.
           {{msg::kMakeSetMade, {"a.kod", "4", "32", "7"}},
            "a.kod: 4 × 4 parts of 32 pixels, seed 7"},
           {{msg::kMakePartsOption, {"4"}},
            "1 辺の分割数 3〜10 (既定 4) / parts per side, 3 to 10 (default 4)"},
           // Without its argument a placeholder shows, so a missing one is seen.
           {msg::kCannotOpen, "ファイル %s は開けません"},
           {msg::kFileNotFound, "ファイルが見つかりません"},
       }) {
    EXPECT_EQ(msg::Text(c.message), c.text);
  }
}

TEST(Messages, PlaceholdersInOrderOrByNumber) {
  struct Case {
    std::string_view text;
    std::string filled;
  };
  const std::vector<std::string> args = {"a", "b"};
  for (const Case& c : {
           Case{"%s-%d", "a-b"},
           {"%2$s-%1$d", "b-a"},
           {"%s %s %s", "a b %s"},
           // A "%" that begins no placeholder is text.
           {"100% %x %0$s %3$s %1$", "100% %x %0$s %3$s %1$"},
           {"%", "%"},
           {"", ""},
       }) {
    EXPECT_EQ(msg::FillIn(c.text, args), c.filled) << c.text;
  }
}

TEST(Messages, ErrorsCarryTheIdAndArguments) {
  const EInOutError io = FileError(EIO, "a.kod");
  EXPECT_EQ(io.Message(), msg::IoError(EIO));
  EXPECT_EQ(io.Message().args, std::vector<std::string>{"5"});
  EXPECT_STREQ(io.what(), "I/O エラー (5)");

  const EInOutError missing = FileError(ENOENT, "a.kod");
  EXPECT_EQ(missing.Message(), msg::TMessage(msg::kFileNotFound));

  try {
    StrToInt("x1");
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), msg::TMessage(msg::kNotAnInteger, {"x1"}));
    EXPECT_STREQ(error.what(), "'x1' は整数ではありません");
  }
}

}  // namespace
}  // namespace kova

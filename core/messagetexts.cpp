// The texts of the catalogue, in Japanese as the game has always shown them.
#include "core/messages.h"

namespace kova::msg {

// A switch without a default, so that the build refuses an id without its text.
std::string_view Text(TTextId id) {
  switch (id) {
    case kFileNotFound:
      return "ファイルが見つかりません";
    case kInvalidFileName:
      return "不正なファイル名です";
    case kTooManyOpenFiles:
      return "オープンしたファイルが多すぎます";
    case kFileAccessDenied:
      return "ファイルへのアクセスが拒否されました";
    case kInvalidDrive:
      return "無効なドライブです";
    case kIoError:
      return "I/O エラー (%d)";
    case kNotAnInteger:
      return "'%s' は整数ではありません";
    case kCannotOpen:
      return "ファイル %s は開けません";

    case kInvalidBitmap:
      return "ビットマップイメージが不正です";
    case kLineTooLong:
      return "行が長すぎます";
    case kNoMciDevice:
      return "MCI デバイスがありません";
    case kUnknownError:
      return "原因不明のエラー";
    case kCannotPlaySound:
      return "このファイルは再生できません";
    case kNoSoundOutput:
      return "サウンド出力デバイスがありません";
    case kBoardRefused:
      return "パズルの大きさが不正です";
    case kOutOfMemory:
      return "メモリが不足しています";
    case kSentenceEnd:
      return "。";

    case kNoLastGame:
      return "続きから遊べるゲームの記録がありません";
    case kLastGameDamaged:
      return "前回のゲームの記録が壊れているため、続きから遊べません";
    case kLastPuzzleMissing:
      return "前回のパズルのファイルが見つからないため、続きから遊べません";
    case kLastPuzzleChanged:
      return "前回のパズルのファイルが変更されているため、続きから遊べません";

    case kApplicationTitle:
      return "パズル 『KOVA100』 zerorovav";
    case kMenuCaption:
      return "メニュー(&M)";
    case kOpenCaption:
      return "ﾊﾟｽﾞﾙLoad(&F)";
    case kExitCaption:
      return "終　　了(&X)";
    case kAboutCaption:
      return "About(&T)";
    case kHelpCaption:
      return "ヘルプ(&H)";
    case kOpenTitle:
      return "パズルファイルの読み込み";
    case kOpenFilter:
      return "ﾊﾟｽﾞﾙﾌｧｲﾙ(*.kod)";

    case kStartCaption:
      return "このパズルについて";
    case kStartButtonText:
      return "ﾊﾟｽﾞﾙ開始";
    case kFinishCaption:
      return "完成おめでとう！";
    case kOkButtonText:
      return "OK";

    case kAboutBoxCaption:
      return "バージョン情報";
    case kProductName:
      return "ﾊﾟｽﾞﾙ 『 KOVA100 』zerorovav";
    case kVersion:
      return "Version 1.00";
    case kCopyright:
      return "Copyright (C) zerorovav  All rights reserved.";
    case kComments:
      return "ご意見・ご感想は、パズルを配布した場所の掲示板へどうぞ。";
    case kLicence:
      return "このゲームは MIT ライセンスで配布されています (MIT License)。全文は LICENSE "
             "にあります。";

    case kHelpWindowCaption:
      return "KOVA100 ヘルプ";

    case kGameDescription:
      return "KOVA100, a picture-tile puzzle";
    case kPuzzleArgumentHelp:
      return "a puzzle data file (.kod) to open";
    case kPuzzleArgumentSyntax:
      return "[puzzle.kod]";
    case kSampleOptionHelp:
      return "open the bundled sample puzzle";
    case kContinueOptionHelp:
      return "continue the last game where it ended";
    case kInterimText:
      return "%s";
  }
  return {};
}

}  // namespace kova::msg

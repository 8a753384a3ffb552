// Every message the player can see, in UTF-8 and without the closing "。", each written once here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova::msg {

// File errors of the data and event files.
inline constexpr char kFileNotFound[] = "ファイルが見つかりません";
inline constexpr char kInvalidFileName[] = "不正なファイル名です";
inline constexpr char kTooManyOpenFiles[] = "オープンしたファイルが多すぎます";
inline constexpr char kFileAccessDenied[] = "ファイルへのアクセスが拒否されました";
// Kept for completeness: a Linux path has no drive to be missing.
inline constexpr char kInvalidDrive[] = "無効なドライブです";

// The picture file.
inline constexpr char kInvalidBitmap[] = "ビットマップイメージが不正です";
// A memo text file.
inline constexpr char kLineTooLong[] = "行が長すぎます";
// The media player.
inline constexpr char kNoMciDevice[] = "MCI デバイスがありません";
inline constexpr char kUnknownError[] = "原因不明のエラー";
// A sound that can be read but not played, and a player with nowhere to play.
inline constexpr char kCannotPlaySound[] = "このファイルは再生できません";
inline constexpr char kNoSoundOutput[] = "サウンド出力デバイスがありません";
// A data file whose board cannot be played.
inline constexpr char kBoardRefused[] = "パズルの大きさが不正です";

// Continuing the last game: no state kept, a damaged state, its puzzle set gone or changed.
inline constexpr char kNoLastGame[] = "続きから遊べるゲームの記録がありません";
inline constexpr char kLastGameDamaged[] = "前回のゲームの記録が壊れているため、続きから遊べません";
inline constexpr char kLastPuzzleMissing[] =
    "前回のパズルのファイルが見つからないため、続きから遊べません";
inline constexpr char kLastPuzzleChanged[] =
    "前回のパズルのファイルが変更されているため、続きから遊べません";
// Told once per run when the game in progress cannot be written down; play goes on.
inline constexpr char kGameNotKept[] =
    "ゲームの記録を保存できないため、後で続きから遊ぶことはできません";

// The puzzle maker, where a set is written all or nothing; "%s" takes the arguments in order.
inline constexpr char kSetNotWritten[] = "cannot write '%s': %s; nothing was changed";
inline constexpr char kSetNotPlaced[] = "cannot put '%s' in place: %s; nothing was changed";
inline constexpr char kOldSetFileLeft[] =
    "the set is written, but '%s', a file of the set it replaces, cannot be removed: %s";
inline constexpr char kSetFolderNotFlushed[] =
    "the set is written, but the folder '%s' cannot be flushed to the disk: %s";
inline constexpr char kSetFolderNotMade[] = "cannot make the folder '%s': %s";
// --fix-names and the links among the renamed files: link, its target, the target's new name.
inline constexpr char kLinkRelinked[] = "relinked '%s' to '%s'";
inline constexpr char kLinkWouldRelink[] = "would relink '%s' to '%s'";
inline constexpr char kLinkNotRelinked[] = "cannot relink '%s' to '%s': %s";
inline constexpr char kLinkLeftDangling[] =
    "left the link '%s': its target '%s' is gone after the renames, and only a relative target "
    "that starts with a renamed name is rewritten";

// The game's puzzle-maker window; "%s" takes the arguments in order.
inline constexpr char kMakeNoPicture[] = "絵を選んでください";
inline constexpr char kMakePictureMissing[] = "絵のファイル %s がありません";
inline constexpr char kMakePictureNotRead[] = "絵のファイル %s を読み込めません（%s）";
inline constexpr char kMakeBoardSize[] = "盤の大きさ: %s × %s ピクセル";
inline constexpr char kMakeBoardTooLarge[] =
    "この大きさでは画面に収まりません: ウィンドウに %s × %s ピクセル要りますが、画面で使える広さは "
    "%s × %s ピクセルです";
// The moment (start or finish), the character, its code point.
inline constexpr char kMakeCharNotCp932[] = "%sの文の「%s」(U+%s) はシフトJIS で書けない文字です";
inline constexpr char kMakeLineTooLong[] =
    "%sの文の %s 行目が長すぎます（シフトJIS で 255 バイトまで）";
inline constexpr char kMakeSoundNotPlayable[] = "%sの音 %s はゲームで再生できません（%s）";
inline constexpr char kMakeMomentStart[] = "始め";
inline constexpr char kMakeMomentEnd[] = "終わり";
inline constexpr char kMakeNoName[] = "パズルの名前を入れてください";
inline constexpr char kMakeBadName[] = "「%s」はパズルの名前に使えません";
inline constexpr char kMakeReplaceSet[] =
    "このフォルダーには「%s」という名前のパズルがもうあります。置き換えますか?";
inline constexpr char kMakeFolderNotMade[] = "フォルダー %s を作れません（%s）";
inline constexpr char kMakeNotWritten[] = "%s を書き込めません（%s）。何も変更していません";
inline constexpr char kMakeNotPlaced[] = "%s を置けません（%s）。何も変更していません";
inline constexpr char kMakeOldFileLeft[] =
    "パズルは作りましたが、置き換えた古いファイル %s を消せません（%s）";
inline constexpr char kMakeFolderNotFlushed[] =
    "パズルは作りましたが、フォルダー %s をディスクに書き出せません（%s）";
inline constexpr char kMakeRefused[] = "パズルを作れません（%s）";
// Why a write failed, for the errors a player can do something about.
inline constexpr char kNoSpaceLeft[] = "ディスクの空きが足りません";
inline constexpr char kFileTooLarge[] = "ファイルが大きすぎます";
inline constexpr char kNotPermitted[] = "書き込む権限がありません";
inline constexpr char kReadOnlyPlace[] = "書き込めない場所です";
inline constexpr char kQuotaExceeded[] = "ディスクの使用量が上限に達しています";
inline constexpr char kNotAFolder[] = "フォルダーではありません";

// The arguments put in the placeholders of a text; a placeholder without one stays as it is.
std::string FillIn(std::string_view text, const std::vector<std::string>& args);

// "I/O エラー (n)" for any other file error; n is the system's error number.
std::string IoError(int error_code);
// "'line' は整数ではありません"; the line is given as read (CP932 bytes) and decoded here.
std::string NotAnInteger(const std::string& cp932_line);
// "ファイル name は開けません" for a bitmap or memo file that cannot be opened.
std::string CannotOpen(const std::string& utf8_name);

}  // namespace kova::msg

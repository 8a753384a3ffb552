// The texts of the catalogue, in Japanese as the game has always shown them.
#include "core/messages.h"

namespace kova::msg {

// A switch without a default, so that the build refuses an id without its text.
std::string_view JapaneseText(TTextId id) {
  // Each view points at a string literal, which lives as long as the program, so a Japanese text
  // stays valid after the language is switched.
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
    // "%d" takes a string like "%s" does: IoError(5) passes "5" and the text becomes "I/O エラー
    // (5)".
    case kIoError:
      return "I/O エラー (%d)";
    // The quotes show where the line begins and ends, which matters when it is empty or holds only
    // spaces: an empty line reads "''".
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

    case kSoundSwitchNotKept:
      return "設定を保存できないため、音の切り替えは次に遊ぶときには残りません";
    case kZoomNotKept:
      return "設定を保存できないため、盤の倍率は次に遊ぶときには残りません";
    case kZoomTimes:
      return "%s倍";
    case kZoomPart:
      return "%s分の1倍";
    // The argument is itself a filled text, kZoomTimes or kZoomPart: "2" first becomes "2倍", then
    // this becomes "盤の倍率：2倍".
    case kZoomSaid:
      return "盤の倍率：%s";

    case kNoLastGame:
      return "続きから遊べるゲームの記録がありません";
    case kLastGameDamaged:
      return "前回のゲームの記録が壊れているため、続きから遊べません";
    case kLastPuzzleMissing:
      return "前回のパズルのファイルが見つからないため、続きから遊べません";
    case kLastPuzzleChanged:
      return "前回のパズルのファイルが変更されているため、続きから遊べません";
    case kGameNotKept:
      return "ゲームの記録を保存できないため、後で続きから遊ぶことはできません";
    case kRecordsDamaged:
      return "記録のファイルが壊れていたため、別の名前で残し、新しく記録を始めます";
    case kRecordsNotKept:
      return "記録を保存できないため、このパズルの記録は残りません";

    case kRecordsTitle:
      return "記録";
    case kRecordsGameGroup:
      return "このゲーム";
    case kRecordsPuzzleGroup:
      return "このパズル";
    case kRecordsMovesCaption:
      return "手数";
    case kRecordsTimeCaption:
      return "時間";
    case kRecordsHintsCaption:
      return "ヒント";
    case kRecordsSolvedCaption:
      return "完成回数";
    case kRecordsFewestCaption:
      return "最少手数";
    case kRecordsShortestCaption:
      return "最短時間";
    // As Qt reads captions, "&" marks the next letter as the access key and is not shown. The
    // letter stands in brackets because the Japanese words have none to underline.
    case kRecordsCloseCaption:
      return "閉じる(&C)";
    case kRecordsMovesUnit:
      return "手";
    case kRecordsTimesUnit:
      return "回";
    case kRecordsHinted:
      return "（ヒントあり）";
    case kRecordsNoSolve:
      return "－";

    case kShelfTitle:
      return "パズル棚";
    case kShelfListName:
      return "パズルと絵の一覧";
    case kShelfSamplesGroup:
      return "付属のパズル";
    case kShelfMadeGroup:
      return "作ったパズル";
    case kShelfPicturesGroup:
      return "このコンピューターの絵（選ぶとパズルを作ります）";
    // Two placeholders in order need two arguments, so the side is passed twice: "4" and "4" give
    // "4 × 4". With one argument the second "%s" would stay in the text.
    case kShelfBoard:
      return "%s × %s";
    case kShelfPictureSize:
      return "%s × %s ピクセル";
    // The times solved come first, then the fewest moves: "3" and "42" give "完成 3 回・最少 42 手".
    // Swapped arguments would still fill in without an error.
    case kShelfSolved:
      return "完成 %s 回・最少 %s 手";
    case kShelfNotSolved:
      return "未完成";
    case kShelfDamaged:
      return "読み込めないパズルです";
    // The four captions of the shelf use the access keys A, F, P and C; a new one needs a letter
    // of its own, or the key becomes ambiguous.
    case kShelfAddFolderCaption:
      return "フォルダーを追加(&A)…";
    case kShelfOpenFileCaption:
      return "ファイルから開く(&F)…";
    case kShelfFromPictureCaption:
      return "絵からパズルを作る(&P)…";
    case kShelfCloseCaption:
      return "閉じる(&C)";
    case kShelfFolderDialogTitle:
      return "パズルのあるフォルダーを選ぶ";

    case kPreferencesTitle:
      return "設定";
    case kPreferencesLanguageCaption:
      return "言語(&L):";
    case kPreferencesDesktopLanguage:
      return "デスクトップに合わせる";
    // The two language names are worth keeping unchanged in a translation, so that a player who
    // cannot read the language in use still finds their own.
    case kPreferencesJapanese:
      return "日本語";
    case kPreferencesEnglish:
      return "English";
    case kPreferencesSoundCaption:
      return "音(&S):";
    case kPreferencesSoundOn:
      return "鳴らす";
    case kPreferencesZoomCaption:
      return "盤の倍率(&Z):";
    case kPreferencesCloseCaption:
      return "閉じる(&C)";
    case kLanguageNotKept:
      return "設定を保存できないため、言語の選択は次に遊ぶときには残りません";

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
    // Qt takes the patterns from the brackets, so a translation may change the words before them
    // but must keep "(*.kod)".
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
    // The name is spelt with half-width kana and spaced differently from kApplicationTitle, so
    // neither text can stand in for the other.
    case kProductName:
      return "ﾊﾟｽﾞﾙ 『 KOVA100 』zerorovav";
    case kVersion:
      return "Version 1.00";
    case kCopyright:
      return "Copyright (C) zerorovav  All rights reserved.";
    case kComments:
      return "ご意見・ご感想は、パズルを配布した場所の掲示板へどうぞ。";
    // The compiler joins neighbouring literals with nothing between them; the space that ends the
    // first piece is what separates "LICENSE" from the words after it.
    case kLicence:
      return "このゲームは MIT ライセンスで配布されています (MIT License)。全文は LICENSE "
             "にあります。";

    case kHelpWindowCaption:
      return "KOVA100 ヘルプ";

    // Both placeholders name the first argument, so the side is needed only once: "3" gives "パズル盤
    // 3×3".
    case kBoardTableName:
      return "パズル盤 %1$s×%1$s";
    // Row first, then column: "2" and "3" give "2行3列". The filled place then serves as an argument
    // of other texts, such as kCellName.
    case kCellPlace:
      return "%s行%s列";
    // The place, one of kCellHome and kCellAway, and a turn: "2行3列、正しい位置、上向き".
    case kCellName:
      return "%s、%s、%s";
    case kCellHome:
      return "正しい位置";
    case kCellAway:
      return "違う位置";
    // In the order of the turn codes, each text is a quarter turn further to the left: 0, 90, 180,
    // then 270, which is worded as 90 degrees to the right.
    case kTurnUpright:
      return "上向き";
    case kTurnQuarterLeft:
      return "左に90度";
    case kTurnHalf:
      return "180度";
    case kTurnQuarterRight:
      return "右に90度";
    case kTurnUnknown:
      return "向き不明";
    case kPeekName:
      return "完成図";
    case kSwappedSaid:
      return "%sと%sを入れ替えました";
    // The argument is a cell's place or a count from kCellCount, so the words after it must suit
    // both: "2行3列を左に90度回しました" and "3マスを左に90度回しました".
    case kTurnedLeftSaid:
      return "%sを左に90度回しました";
    case kTurnedHalfSaid:
      return "%sを180度回しました";
    case kTurnedRightSaid:
      return "%sを右に90度回しました";
    case kPutSaid:
      return "%sを置き直しました";
    case kUndoneSaid:
      return "%sを元に戻しました";
    case kRedoneSaid:
      return "%sをやり直しました";
    // Takes a whole move's sentence and puts the "。" after it. This works because the sentences
    // come without one; a closing mark in them would be doubled here.
    case kSolvedSaid:
      return "%s。完成";
    case kCellCount:
      return "%sマス";
    case kCellsAnd:
      return "と";
    // The move's words, then the cell's name from kCellName. Both are filled before they are
    // passed, and FillIn does not scan them again.
    case kMovedAtCellSaid:
      return "%s。%s";
    case kPickedUpSaid:
      return "%sを持ち上げました";
    case kPutBackSaid:
      return "%sに戻しました";
    case kHintSaid:
      // The part's present cell comes first and its home second; the other way round the hint
      // would send the player backwards.
      return "ヒント：%sの部品は%sへ";
    case kHintTurnSaid:
      return "ヒント：%sの部品は向きだけ違います";
    case kNoHintSaid:
      return "ヒントはありません";
    case kPeekOnSaid:
      return "完成図を表示しています";
    case kPeekOffSaid:
      return "完成図を閉じました";
    case kLoadedSaid:
      return "%sを読み込みました。%s";

    // From here the command-line texts are in English even in this catalogue, so they appear so
    // whenever no translation supplies its own.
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
    case kWindowSystemOptionHelp:
      return "Qt's own option, for its window system";

    // The program, then a message already filled: "kova100-make: no picture given".
    case kMakeFailure:
      return "%s: %s";
    case kMakeTryHelp:
      return "Try '%s --help'.";
    // The parser's words pass through as an argument and not as the text itself, so a "%" in them
    // is never taken for a placeholder.
    case kMakeParserError:
      return "%s";
    // The text supplies the dashes, so the option's name is passed without them: "seed" and "12x"
    // give "--seed needs a whole number, not '12x'".
    case kMakeNotANumber:
      return "--%s needs a whole number, not '%s'";
    case kMakeDryRunAlone:
      return "--dry-run goes with --fix-names";
    case kMakeNoPicture:
      return "no picture given";
    case kMakeOnePicture:
      return "give one picture only";
    case kMakeNoOutput:
      return "no output given: add -o BASE";
    case kMakeFixNamesAlone:
      return "--fix-names makes no set: give it no picture and no -o";
    // The least, the most, then the value given: "3", "10" and "12" give "must be 3 to 10, not
    // 12". kMakePartsStepRange takes the same order.
    case kMakePartsNumRange:
      return "the parts per side must be %d to %d, not %d";
    case kMakePartsStepRange:
      return "the part size must be %d to %d pixels, not %d";
    case kMakeEmptyPicture:
      return "the picture is empty";
    case kMakeNoSuchPicture:
      return "no such picture: '%s'";
    case kMakeUnreadablePicture:
      return "cannot read the picture '%s': %s";
    case kMakeNoSuchFile:
      return "no such file: '%s'";
    case kMakeNotARegularFile:
      return "not a regular file: '%s'";
    case kMakeCannotOpenFile:
      return "cannot open '%s'";
    case kMakeCannotReadFile:
      return "cannot read '%s'";
    case kMakeCannotWriteFile:
      return "cannot write '%s'";
    // The five refusals of a text line begin with the line's number and the file, in that order; a
    // limit, where there is one, comes third.
    case kMakeTextLineNotCp932:
      return "line %d of '%s' is not UTF-8 or holds a character that CP932 cannot write";
    case kMakeTextLineTooLong:
      return "line %d of '%s' is longer than %d bytes in CP932; the game would cut it";
    case kMakeTextEndsEarly:
      return "line %d of '%s' holds a NUL or Ctrl-Z byte; the game would end the text there";
    // The line named is the one where the count ran out, not where it began. Lone CRs end lines
    // without resetting the count, so it may lie many lines after the last LF.
    case kMakeTextNoLineFeed:
      return "line %d of '%s' is the one where the text runs %d bytes without a line feed (LF); "
             "the game would refuse the whole text as too long: end its lines with CR LF or LF";
    // With 65536 lines kept, the first line past them is 65537, which is the number
    // TMemoLineSplitter notes for that loss.
    case kMakeTextTooManyLines:
      return "line %d of '%s' is past the %d lines the game keeps of a text";
    case kMakeEventNameRefused:
      return "the name of '%s' cannot stand in an event file; rename it";
    case kMakeEventNameTooLong:
      return "the name of '%s' has no CP932 form of at most %d bytes; rename it";
    case kMakeTextIsItsCopy:
      return "the text '%s' has the name of its own CP932 copy, which would overwrite it; give it "
             "from another folder";
    case kMakeEventCopiesClash:
      return "two different event files would be named '%s'; rename one of them";
    case kMakeSoundUnplayable:
      return "the sound '%s' cannot be played by the game: %s";
    case kMakeSetExists:
      return "a set of this name is already there: '%s'; give --force to replace the set";
    case kMakeSetFileExists:
      return "'%s' already exists; give --force to replace the set";
    // This text and kSetNotPlaced promise that nothing was changed, so they fit only a failure
    // that leaves the folder as it was. kOldSetFileLeft and kSetFolderNotFlushed are for a failure
    // after the new set is written.
    case kSetNotWritten:
      return "cannot write '%s': %s; nothing was changed";
    case kSetNotPlaced:
      return "cannot put '%s' in place: %s; nothing was changed";
    case kOldSetFileLeft:
      return "the set is written, but '%s', a file of the set it replaces, cannot be removed: %s";
    case kSetFolderNotFlushed:
      return "the set is written, but the folder '%s' cannot be flushed to the disk: %s";
    case kSetFolderNotMade:
      return "cannot make the folder '%s': %s";
    // Four arguments fill five placeholders, the second one twice: "cat.kod", "4", "64" and "7"
    // give "cat.kod: 4 × 4 parts of 64 pixels, seed 7".
    case kMakeSetMade:
      return "%1$s: %2$d × %2$d parts of %3$d pixels, seed %4$d";
    case kNameRenamed:
      return "renamed '%s' to '%s'";
    // The dry run's form of kNameRenamed, with the same arguments in the same order;
    // kLinkWouldRelink pairs with kLinkRelinked in the same way.
    case kNameWouldRename:
      return "would rename '%s' to '%s'";
    case kNameTaken:
      return "left '%s': '%s' already exists";
    case kNameNotRenamed:
      return "cannot rename '%s' to '%s': %s";
    case kNameUndecodable:
      return "left '%s': its name is neither UTF-8 nor CP932";
    case kNoCp932Names:
      return "no CP932 names in '%s'";
    case kFolderUnreadable:
      return "cannot read the folder '%s': %s";
    case kLinkRelinked:
      return "relinked '%s' to '%s'";
    case kLinkWouldRelink:
      return "would relink '%s' to '%s'";
    case kLinkNotRelinked:
      return "cannot relink '%s' to '%s': %s";
    case kLinkLeftDangling:
      return "left the link '%s': its target '%s' is gone after the renames, and only a relative "
             "target that starts with a renamed name is rewritten";
    // The maker's help holds both languages in one text, so it can be read either way without a
    // translation; here a line feed parts them, in the options a slash.
    case kMakeDescription:
      return "絵からパズル『KOVA100』のパズルファイル (.kod .kog と、イベントがあれば .koi) "
             "を作ります。\nMakes a KOVA100 puzzle set (.kod, .kog and, with events, .koi) from a "
             "picture.";
    case kMakePictureArgument:
      // Only the default is an argument. The range 3 to 10 is written out in both languages, so a
      // change of the limits must be made here too, unlike in kMakePartsNumRange, which receives
      // them.
      return "絵のファイル (PNG, JPEG, BMP など) / the picture (PNG, JPEG, BMP, ...)";
    case kMakePartsOption:
      return "1 辺の分割数 3〜10 (既定 %1$d) / parts per side, 3 to 10 (default %1$d)";
    case kMakeSizeOption:
      return "1 片の大きさ 16〜100 ピクセル (既定 %1$d) / part size, 16 to 100 pixels (default "
             "%1$d)";
    // The largest seed written here, 4294967295, is the largest unsigned 32-bit value, 2^32 - 1.
    case kMakeSeedOption:
      return "並べ方の種 0〜4294967295 (既定は時刻から) / shuffle seed, 0 to 4294967295 (default: "
             "from the clock)";
    case kMakeOutputOption:
      return "作るファイルの名前 (拡張子なし) / the set's path without extension: writes BASE.kod, "
             "BASE.kog, BASE.koi";
    case kMakeStartSoundOption:
      return "開始時に鳴らす WAV / WAV played when the puzzle is loaded";
    case kMakeStartTextOption:
      return "開始時に見せる UTF-8 テキスト / UTF-8 text shown when the puzzle is loaded";
    case kMakeEndSoundOption:
      return "完成時に鳴らす WAV / WAV played when the puzzle is solved";
    case kMakeEndTextOption:
      return "完成時に見せる UTF-8 テキスト / UTF-8 text shown when the puzzle is solved";
    case kMakeForceOption:
      return "同じ名前のセットがあっても置き換える / replace a set of the same name that is "
             "already there";
    case kMakeFixNamesOption:
      return "セットを作らず、FOLDER の中の Shift-JIS (CP932) のままのファイル名を UTF-8 "
             "に直し、そのファイルへのリンクも直す / make no set: rename the files in FOLDER whose "
             "names are CP932 bytes (from an old archive unpacked without converting them) to "
             "their UTF-8 names, and point links to them at the new names; a name already taken is "
             "left as it is";
    case kMakeDryRunOption:
      return "--fix-names で、名前を変えずに変える予定だけを表示する / with --fix-names: show what "
             "would be renamed, rename nothing";
    case kSampleSoundNotWritten:
      return "cannot write the sound '%s': %s";

    case kMakeOptionHelp:
      return "make a puzzle from a picture, given in place of the puzzle";
    case kMakerTitle:
      return "パズルを作る";
    // The access keys of the maker's captions are P, N, S, T, E, A, D, R, M, F and O, with none
    // used twice; check this list before giving a new field a letter.
    case kMakerPictureCaption:
      return "絵(&P):";
    case kMakerPartsNumCaption:
      return "一辺のパーツ数(&N):";
    case kMakerPartsStepCaption:
      return "パーツの大きさ(&S):";
    // The leading space belongs to the text: it separates the words from the number before them,
    // as in "64 ピクセル".
    case kMakerPixelsSuffix:
      return " ピクセル";
    case kMakerStartTextCaption:
      return "始めの文(&T):";
    case kMakerEndTextCaption:
      return "終わりの文(&E):";
    case kMakerStartSoundCaption:
      return "始めの音(&A):";
    case kMakerEndSoundCaption:
      return "終わりの音(&D):";
    case kMakerPreviewCaption:
      return "見本:";
    case kMakerShuffleCaption:
      return "混ぜ直す(&R)";
    case kMakerNameCaption:
      return "名前(&M):";
    case kMakerFolderCaption:
      return "フォルダー(&F):";
    case kMakerChooseCaption:
      return "選ぶ…";
    // Several buttons can show the same kMakerChooseCaption; this name tells them apart, as
    // "絵を選ぶ…" does for the picture.
    case kMakerChooseName:
      return "%sを選ぶ…";
    case kMakerMakeCaption:
      return "作る(&O)";
    case kMakerCancelCaption:
      return "キャンセル";
    case kMakerPictureDialogTitle:
      return "絵を選ぶ";
    case kMakerSoundDialogTitle:
      return "音を選ぶ";
    case kMakerFolderDialogTitle:
      return "パズルを入れるフォルダーを選ぶ";
    // The argument lands inside the brackets, where Qt expects patterns separated by spaces, such
    // as "*.png *.bmp".
    case kMakerPictureFilter:
      return "絵 (%s)";
    // In Qt ";;" separates one filter from the next. The pattern is given in both cases so that
    // names in capitals are listed even where matching is case-sensitive.
    case kMakerSoundFilter:
      return "音 (*.wav *.WAV);;すべてのファイル (*)";
    case kMakerNoPicture:
      return "絵を選んでください";
    case kMakerPictureMissing:
      return "絵のファイル %s がありません";
    case kMakerPictureNotAFile:
      return "絵のファイル %s は普通のファイルではありません";
    case kMakerPictureNotRead:
      return "絵のファイル %s を読み込めません（%s）";
    case kMakerBoardSize:
      return "盤の大きさ: %s × %s ピクセル";
    // Four sizes in order: the window's width and height, then those of the usable area. Swapped
    // pairs would still fill in, but tell the player the opposite.
    case kMakerBoardTooLarge:
      return "この大きさでは画面に収まりません: ウィンドウに %s × %s ピクセル要りますが、"
             "画面で使える広さは %s × %s ピクセルです";
    // The moment, the character and its code point without the "U+", which the text supplies:
    // "始め", "é" and "00E9" give "始めの文の「é」(U+00E9)".
    case kMakerCharNotCp932:
      return "%sの文の「%s」(U+%s) はシフトJIS で書けない文字です";
    // The limit of 255 bytes is part of this text, while kMakeTextLineTooLong takes it as an
    // argument; a changed limit must be changed here by hand.
    case kMakerLineTooLong:
      return "%sの文の %s 行目が長すぎます（シフトJIS で 255 バイトまで）";
    case kMakerTextEndsEarly:
      return "%sの文の %s 行目に、ゲームが文の終わりとみなす文字（NUL か Ctrl-Z）があります";
    case kMakerTextTooLong:
      return "%sの文が長すぎます（%s 行目から先をゲームは見せられません）";
    case kMakerSoundMissing:
      return "%sの音のファイル %s がありません";
    case kMakerSoundNotPlayable:
      return "%sの音 %s はゲームで再生できません（%s）";
    // The two moments are nouns that open the sentences above, each of which goes on with "の"; a
    // translation has to word them to fit there.
    case kMakerMomentStart:
      return "始め";
    case kMakerMomentEnd:
      return "終わり";
    case kMakerNoName:
      return "パズルの名前を入れてください";
    case kMakerBadName:
      return "「%s」はパズルの名前に使えません";
    case kMakerReplaceSet:
      return "このフォルダーには「%s」という名前のパズルがもうあります。置き換えますか?";
    // The keys Y and N belong to the question's own box, so N does not clash with the one in
    // kMakerPartsNumCaption.
    case kMakerReplaceButton:
      return "置き換える(&Y)";
    case kMakerKeepButton:
      return "置き換えない(&N)";
    case kMakerFolderNotMade:
      return "フォルダー %s を作れません（%s）";
    case kMakerNotWritten:
      return "%s を書き込めません（%s）。何も変更していません";
    case kMakerNotPlaced:
      return "%s を置けません（%s）。何も変更していません";
    case kMakerOldFileLeft:
      return "パズルは作りましたが、置き換えた古いファイル %s を消せません（%s）";
    case kMakerFolderNotFlushed:
      return "パズルは作りましたが、フォルダー %s をディスクに書き出せません（%s）";
    case kMakerRefused:
      return "パズルを作れません（%s）";
    // These last texts fill the reason's place in others, as in "（ディスクの空きが足りません）" within
    // kMakerNotWritten, so they have to read well inside brackets.
    case kNoSpaceLeft:
      return "ディスクの空きが足りません";
    case kFileTooLarge:
      return "ファイルが大きすぎます";
    case kNotPermitted:
      return "書き込む権限がありません";
    case kReadOnlyPlace:
      return "書き込めない場所です";
    case kQuotaExceeded:
      return "ディスクの使用量が上限に達しています";
    case kNotAFolder:
      return "フォルダーではありません";
  }
  // Reached only by a value that no case names, such as a cast number; the caller then gets an
  // empty view, and FillIn makes an empty message of it.
  return {};
}

}  // namespace kova::msg

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name></name>
    <message id="kFileNotFound">
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message id="kInvalidFileName">
        <source>不正なファイル名です</source>
        <translation>Invalid file name</translation>
    </message>
    <message id="kTooManyOpenFiles">
        <source>オープンしたファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message id="kFileAccessDenied">
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>File access denied</translation>
    </message>
    <message id="kInvalidDrive">
        <source>無効なドライブです</source>
        <translation>Invalid drive</translation>
    </message>
    <message id="kIoError">
        <source>I/O エラー (%d)</source>
        <translation>I/O error (%d)</translation>
    </message>
    <message id="kNotAnInteger">
        <source>&apos;%s&apos; は整数ではありません</source>
        <translation>&apos;%s&apos; is not an integer</translation>
    </message>
    <message id="kCannotOpen">
        <source>ファイル %s は開けません</source>
        <translation>Cannot open the file %s</translation>
    </message>
    <message id="kInvalidBitmap">
        <source>ビットマップイメージが不正です</source>
        <translation>Invalid bitmap image</translation>
    </message>
    <message id="kLineTooLong">
        <source>行が長すぎます</source>
        <translation>Line too long</translation>
    </message>
    <message id="kNoMciDevice">
        <source>MCI デバイスがありません</source>
        <translation>No MCI device</translation>
    </message>
    <message id="kUnknownError">
        <source>原因不明のエラー</source>
        <translation>Unknown error</translation>
    </message>
    <message id="kCannotPlaySound">
        <source>このファイルは再生できません</source>
        <translation>This file cannot be played</translation>
    </message>
    <message id="kNoSoundOutput">
        <source>サウンド出力デバイスがありません</source>
        <translation>No sound output device</translation>
    </message>
    <message id="kBoardRefused">
        <source>パズルの大きさが不正です</source>
        <translation>Invalid puzzle size</translation>
    </message>
    <message id="kOutOfMemory">
        <source>メモリが不足しています</source>
        <translation>Out of memory</translation>
    </message>
    <message id="kSentenceEnd">
        <source>。</source>
        <translation>.</translation>
    </message>
    <message id="kSoundSwitchNotKept">
        <source>設定を保存できないため、音の切り替えは次に遊ぶときには残りません</source>
        <translation>The settings cannot be saved, so the sound switch will not be kept for the next game</translation>
    </message>
    <message id="kNoLastGame">
        <source>続きから遊べるゲームの記録がありません</source>
        <translation>There is no saved game to continue</translation>
    </message>
    <message id="kLastGameDamaged">
        <source>前回のゲームの記録が壊れているため、続きから遊べません</source>
        <translation>The saved game is damaged and cannot be continued</translation>
    </message>
    <message id="kLastPuzzleMissing">
        <source>前回のパズルのファイルが見つからないため、続きから遊べません</source>
        <translation>The last puzzle&apos;s file is missing, so the game cannot be continued</translation>
    </message>
    <message id="kLastPuzzleChanged">
        <source>前回のパズルのファイルが変更されているため、続きから遊べません</source>
        <translation>The last puzzle&apos;s file has changed, so the game cannot be continued</translation>
    </message>
    <message id="kGameNotKept">
        <source>ゲームの記録を保存できないため、後で続きから遊ぶことはできません</source>
        <translation>The game cannot be saved, so it cannot be continued later</translation>
    </message>
    <message id="kRecordsDamaged">
        <source>記録のファイルが壊れていたため、別の名前で残し、新しく記録を始めます</source>
        <translation>The records file was damaged: it was kept under another name, and new records begin</translation>
    </message>
    <message id="kRecordsNotKept">
        <source>記録を保存できないため、このパズルの記録は残りません</source>
        <translation>The records cannot be saved, so this puzzle&apos;s records will not be kept</translation>
    </message>
    <message id="kRecordsTitle">
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message id="kRecordsGameGroup">
        <source>このゲーム</source>
        <translation>This game</translation>
    </message>
    <message id="kRecordsPuzzleGroup">
        <source>このパズル</source>
        <translation>This puzzle</translation>
    </message>
    <message id="kRecordsMovesCaption">
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message id="kRecordsTimeCaption">
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message id="kRecordsHintsCaption">
        <source>ヒント</source>
        <translation>Hints</translation>
    </message>
    <message id="kRecordsSolvedCaption">
        <source>完成回数</source>
        <translation>Times solved</translation>
    </message>
    <message id="kRecordsFewestCaption">
        <source>最少手数</source>
        <translation>Fewest moves</translation>
    </message>
    <message id="kRecordsShortestCaption">
        <source>最短時間</source>
        <translation>Shortest time</translation>
    </message>
    <message id="kRecordsCloseCaption">
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="kRecordsMovesUnit">
        <source>手</source>
        <translation> moves</translation>
    </message>
    <message id="kRecordsTimesUnit">
        <source>回</source>
        <translation> times</translation>
    </message>
    <message id="kRecordsHinted">
        <source>（ヒントあり）</source>
        <translation> (with hints)</translation>
    </message>
    <message id="kRecordsNoSolve">
        <source>－</source>
        <translation>–</translation>
    </message>
    <message id="kShelfTitle">
        <source>パズル棚</source>
        <translation>Puzzle Shelf</translation>
    </message>
    <message id="kShelfListName">
        <source>パズルと絵の一覧</source>
        <translation>Puzzles and pictures</translation>
    </message>
    <message id="kShelfSamplesGroup">
        <source>付属のパズル</source>
        <translation>Bundled puzzles</translation>
    </message>
    <message id="kShelfMadeGroup">
        <source>作ったパズル</source>
        <translation>Puzzles you made</translation>
    </message>
    <message id="kShelfPicturesGroup">
        <source>このコンピューターの絵（選ぶとパズルを作ります）</source>
        <translation>Pictures on this computer (choose one to make a puzzle)</translation>
    </message>
    <message id="kShelfBoard">
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message id="kShelfPictureSize">
        <source>%s × %s ピクセル</source>
        <translation>%s × %s pixels</translation>
    </message>
    <message id="kShelfSolved">
        <source>完成 %s 回・最少 %s 手</source>
        <translation>solved %s times, fewest %s moves</translation>
    </message>
    <message id="kShelfNotSolved">
        <source>未完成</source>
        <translation>not solved yet</translation>
    </message>
    <message id="kShelfDamaged">
        <source>読み込めないパズルです</source>
        <translation>This puzzle cannot be read</translation>
    </message>
    <message id="kShelfAddFolderCaption">
        <source>フォルダーを追加(&amp;A)…</source>
        <translation>&amp;Add Folder…</translation>
    </message>
    <message id="kShelfOpenFileCaption">
        <source>ファイルから開く(&amp;F)…</source>
        <translation>Open from &amp;File…</translation>
    </message>
    <message id="kShelfFromPictureCaption">
        <source>絵からパズルを作る(&amp;P)…</source>
        <translation>Make a Puzzle from a &amp;Picture…</translation>
    </message>
    <message id="kShelfCloseCaption">
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="kShelfFolderDialogTitle">
        <source>パズルのあるフォルダーを選ぶ</source>
        <translation>Choose a Folder with Puzzles</translation>
    </message>
    <message id="kApplicationTitle">
        <source>パズル 『KOVA100』 zerorovav</source>
        <translation>Puzzle “KOVA100” zerorovav</translation>
    </message>
    <message id="kMenuCaption">
        <source>メニュー(&amp;M)</source>
        <translation>&amp;Menu</translation>
    </message>
    <message id="kOpenCaption">
        <source>ﾊﾟｽﾞﾙLoad(&amp;F)</source>
        <translation>Load Puzzle &amp;File…</translation>
    </message>
    <message id="kExitCaption">
        <source>終&#x3000;&#x3000;了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="kAboutCaption">
        <source>About(&amp;T)</source>
        <translation>Abou&amp;t</translation>
    </message>
    <message id="kHelpCaption">
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="kOpenTitle">
        <source>パズルファイルの読み込み</source>
        <translation>Load a Puzzle File</translation>
    </message>
    <message id="kOpenFilter">
        <source>ﾊﾟｽﾞﾙﾌｧｲﾙ(*.kod)</source>
        <translation>Puzzle files (*.kod)</translation>
    </message>
    <message id="kStartCaption">
        <source>このパズルについて</source>
        <translation>About This Puzzle</translation>
    </message>
    <message id="kStartButtonText">
        <source>ﾊﾟｽﾞﾙ開始</source>
        <translation>Start Puzzle</translation>
    </message>
    <message id="kFinishCaption">
        <source>完成おめでとう！</source>
        <translation>Solved! Congratulations!</translation>
    </message>
    <message id="kOkButtonText">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="kAboutBoxCaption">
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message id="kProductName">
        <source>ﾊﾟｽﾞﾙ 『 KOVA100 』zerorovav</source>
        <translation>Puzzle “KOVA100” zerorovav</translation>
    </message>
    <message id="kVersion">
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message id="kCopyright">
        <source>Copyright (C) zerorovav  All rights reserved.</source>
        <translation>Copyright (C) zerorovav  All rights reserved.</translation>
    </message>
    <message id="kComments">
        <source>ご意見・ご感想は、パズルを配布した場所の掲示板へどうぞ。</source>
        <translation>Comments are welcome on the board where you found this puzzle.</translation>
    </message>
    <message id="kLicence">
        <source>このゲームは MIT ライセンスで配布されています (MIT License)。全文は LICENSE にあります。</source>
        <translation>This game is distributed under the MIT License. The full text is in LICENSE.</translation>
    </message>
    <message id="kHelpWindowCaption">
        <source>KOVA100 ヘルプ</source>
        <translation>KOVA100 Help</translation>
    </message>
    <message id="kBoardTableName">
        <source>パズル盤 %1$s×%1$s</source>
        <translation>Puzzle board %1$s×%1$s</translation>
    </message>
    <message id="kCellPlace">
        <source>%s行%s列</source>
        <translation>row %s, column %s</translation>
    </message>
    <message id="kCellName">
        <source>%s、%s、%s</source>
        <translation>%s, %s, %s</translation>
    </message>
    <message id="kCellHome">
        <source>正しい位置</source>
        <translation>in place</translation>
    </message>
    <message id="kCellAway">
        <source>違う位置</source>
        <translation>out of place</translation>
    </message>
    <message id="kTurnUpright">
        <source>上向き</source>
        <translation>upright</translation>
    </message>
    <message id="kTurnQuarterLeft">
        <source>左に90度</source>
        <translation>turned 90 degrees left</translation>
    </message>
    <message id="kTurnHalf">
        <source>180度</source>
        <translation>turned 180 degrees</translation>
    </message>
    <message id="kTurnQuarterRight">
        <source>右に90度</source>
        <translation>turned 90 degrees right</translation>
    </message>
    <message id="kTurnUnknown">
        <source>向き不明</source>
        <translation>turn unknown</translation>
    </message>
    <message id="kPeekName">
        <source>完成図</source>
        <translation>Solved picture</translation>
    </message>
    <message id="kSwappedSaid">
        <source>%sと%sを入れ替えました</source>
        <translation>Swapped %s and %s</translation>
    </message>
    <message id="kTurnedLeftSaid">
        <source>%sを左に90度回しました</source>
        <translation>Turned %s 90 degrees left</translation>
    </message>
    <message id="kTurnedHalfSaid">
        <source>%sを180度回しました</source>
        <translation>Turned %s 180 degrees</translation>
    </message>
    <message id="kTurnedRightSaid">
        <source>%sを右に90度回しました</source>
        <translation>Turned %s 90 degrees right</translation>
    </message>
    <message id="kPutSaid">
        <source>%sを置き直しました</source>
        <translation>Put back %s</translation>
    </message>
    <message id="kUndoneSaid">
        <source>%sを元に戻しました</source>
        <translation>Undid %s</translation>
    </message>
    <message id="kRedoneSaid">
        <source>%sをやり直しました</source>
        <translation>Redid %s</translation>
    </message>
    <message id="kSolvedSaid">
        <source>%s。完成</source>
        <translation>%s. Solved</translation>
    </message>
    <message id="kCellCount">
        <source>%sマス</source>
        <translation>%s cells</translation>
    </message>
    <message id="kCellsAnd">
        <source>と</source>
        <translation> and </translation>
    </message>
    <message id="kMovedAtCellSaid">
        <source>%s。%s</source>
        <translation>%s. %s</translation>
    </message>
    <message id="kPickedUpSaid">
        <source>%sを持ち上げました</source>
        <translation>Picked up %s</translation>
    </message>
    <message id="kPutBackSaid">
        <source>%sに戻しました</source>
        <translation>Put back on %s</translation>
    </message>
    <message id="kHintSaid">
        <source>ヒント：%sの部品は%sへ</source>
        <translation>Hint: the part at %s belongs at %s</translation>
    </message>
    <message id="kHintTurnSaid">
        <source>ヒント：%sの部品は向きだけ違います</source>
        <translation>Hint: the part at %s is only turned wrong</translation>
    </message>
    <message id="kNoHintSaid">
        <source>ヒントはありません</source>
        <translation>No hint</translation>
    </message>
    <message id="kPeekOnSaid">
        <source>完成図を表示しています</source>
        <translation>Showing the solved picture</translation>
    </message>
    <message id="kPeekOffSaid">
        <source>完成図を閉じました</source>
        <translation>Closed the solved picture</translation>
    </message>
    <message id="kLoadedSaid">
        <source>%sを読み込みました。%s</source>
        <translation>Loaded %s. %s</translation>
    </message>
    <message id="kGameDescription">
        <source>KOVA100, a picture-tile puzzle</source>
        <translation>KOVA100, a picture-tile puzzle</translation>
    </message>
    <message id="kPuzzleArgumentHelp">
        <source>a puzzle data file (.kod) to open</source>
        <translation>a puzzle data file (.kod) to open</translation>
    </message>
    <message id="kPuzzleArgumentSyntax">
        <source>[puzzle.kod]</source>
        <translation>[puzzle.kod]</translation>
    </message>
    <message id="kSampleOptionHelp">
        <source>open the bundled sample puzzle</source>
        <translation>open the bundled sample puzzle</translation>
    </message>
    <message id="kContinueOptionHelp">
        <source>continue the last game where it ended</source>
        <translation>continue the last game where it ended</translation>
    </message>
    <message id="kWindowSystemOptionHelp">
        <source>Qt&apos;s own option, for its window system</source>
        <translation>Qt&apos;s own option, for its window system</translation>
    </message>
    <message id="kMakeFailure">
        <source>%s: %s</source>
        <translation>%s: %s</translation>
    </message>
    <message id="kMakeTryHelp">
        <source>Try &apos;%s --help&apos;.</source>
        <translation>Try &apos;%s --help&apos;.</translation>
    </message>
    <message id="kMakeParserError">
        <source>%s</source>
        <translation>%s</translation>
    </message>
    <message id="kMakeNotANumber">
        <source>--%s needs a whole number, not &apos;%s&apos;</source>
        <translation>--%s needs a whole number, not &apos;%s&apos;</translation>
    </message>
    <message id="kMakeDryRunAlone">
        <source>--dry-run goes with --fix-names</source>
        <translation>--dry-run goes with --fix-names</translation>
    </message>
    <message id="kMakeNoPicture">
        <source>no picture given</source>
        <translation>no picture given</translation>
    </message>
    <message id="kMakeOnePicture">
        <source>give one picture only</source>
        <translation>give one picture only</translation>
    </message>
    <message id="kMakeNoOutput">
        <source>no output given: add -o BASE</source>
        <translation>no output given: add -o BASE</translation>
    </message>
    <message id="kMakeFixNamesAlone">
        <source>--fix-names makes no set: give it no picture and no -o</source>
        <translation>--fix-names makes no set: give it no picture and no -o</translation>
    </message>
    <message id="kMakePartsNumRange">
        <source>the parts per side must be %d to %d, not %d</source>
        <translation>the parts per side must be %d to %d, not %d</translation>
    </message>
    <message id="kMakePartsStepRange">
        <source>the part size must be %d to %d pixels, not %d</source>
        <translation>the part size must be %d to %d pixels, not %d</translation>
    </message>
    <message id="kMakeEmptyPicture">
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message id="kMakeNoSuchPicture">
        <source>no such picture: &apos;%s&apos;</source>
        <translation>no such picture: &apos;%s&apos;</translation>
    </message>
    <message id="kMakeUnreadablePicture">
        <source>cannot read the picture &apos;%s&apos;: %s</source>
        <translation>cannot read the picture &apos;%s&apos;: %s</translation>
    </message>
    <message id="kMakeNoSuchFile">
        <source>no such file: &apos;%s&apos;</source>
        <translation>no such file: &apos;%s&apos;</translation>
    </message>
    <message id="kMakeNotARegularFile">
        <source>not a regular file: &apos;%s&apos;</source>
        <translation>not a regular file: &apos;%s&apos;</translation>
    </message>
    <message id="kMakeCannotOpenFile">
        <source>cannot open &apos;%s&apos;</source>
        <translation>cannot open &apos;%s&apos;</translation>
    </message>
    <message id="kMakeCannotReadFile">
        <source>cannot read &apos;%s&apos;</source>
        <translation>cannot read &apos;%s&apos;</translation>
    </message>
    <message id="kMakeCannotWriteFile">
        <source>cannot write &apos;%s&apos;</source>
        <translation>cannot write &apos;%s&apos;</translation>
    </message>
    <message id="kMakeTextLineNotCp932">
        <source>line %d of &apos;%s&apos; is not UTF-8 or holds a character that CP932 cannot write</source>
        <translation>line %d of &apos;%s&apos; is not UTF-8 or holds a character that CP932 cannot write</translation>
    </message>
    <message id="kMakeTextLineTooLong">
        <source>line %d of &apos;%s&apos; is longer than %d bytes in CP932; the game would cut it</source>
        <translation>line %d of &apos;%s&apos; is longer than %d bytes in CP932; the game would cut it</translation>
    </message>
    <message id="kMakeTextEndsEarly">
        <source>line %d of &apos;%s&apos; holds a NUL or Ctrl-Z byte; the game would end the text there</source>
        <translation>line %d of &apos;%s&apos; holds a NUL or Ctrl-Z byte; the game would end the text there</translation>
    </message>
    <message id="kMakeTextNoLineFeed">
        <source>line %d of &apos;%s&apos; is the one where the text runs %d bytes without a line feed (LF); the game would refuse the whole text as too long: end its lines with CR LF or LF</source>
        <translation>line %d of &apos;%s&apos; is the one where the text runs %d bytes without a line feed (LF); the game would refuse the whole text as too long: end its lines with CR LF or LF</translation>
    </message>
    <message id="kMakeTextTooManyLines">
        <source>line %d of &apos;%s&apos; is past the %d lines the game keeps of a text</source>
        <translation>line %d of &apos;%s&apos; is past the %d lines the game keeps of a text</translation>
    </message>
    <message id="kMakeEventNameRefused">
        <source>the name of &apos;%s&apos; cannot stand in an event file; rename it</source>
        <translation>the name of &apos;%s&apos; cannot stand in an event file; rename it</translation>
    </message>
    <message id="kMakeEventNameTooLong">
        <source>the name of &apos;%s&apos; has no CP932 form of at most %d bytes; rename it</source>
        <translation>the name of &apos;%s&apos; has no CP932 form of at most %d bytes; rename it</translation>
    </message>
    <message id="kMakeTextIsItsCopy">
        <source>the text &apos;%s&apos; has the name of its own CP932 copy, which would overwrite it; give it from another folder</source>
        <translation>the text &apos;%s&apos; has the name of its own CP932 copy, which would overwrite it; give it from another folder</translation>
    </message>
    <message id="kMakeEventCopiesClash">
        <source>two different event files would be named &apos;%s&apos;; rename one of them</source>
        <translation>two different event files would be named &apos;%s&apos;; rename one of them</translation>
    </message>
    <message id="kMakeSoundUnplayable">
        <source>the sound &apos;%s&apos; cannot be played by the game: %s</source>
        <translation>the sound &apos;%s&apos; cannot be played by the game: %s</translation>
    </message>
    <message id="kMakeSetExists">
        <source>a set of this name is already there: &apos;%s&apos;; give --force to replace the set</source>
        <translation>a set of this name is already there: &apos;%s&apos;; give --force to replace the set</translation>
    </message>
    <message id="kMakeSetFileExists">
        <source>&apos;%s&apos; already exists; give --force to replace the set</source>
        <translation>&apos;%s&apos; already exists; give --force to replace the set</translation>
    </message>
    <message id="kSetNotWritten">
        <source>cannot write &apos;%s&apos;: %s; nothing was changed</source>
        <translation>cannot write &apos;%s&apos;: %s; nothing was changed</translation>
    </message>
    <message id="kSetNotPlaced">
        <source>cannot put &apos;%s&apos; in place: %s; nothing was changed</source>
        <translation>cannot put &apos;%s&apos; in place: %s; nothing was changed</translation>
    </message>
    <message id="kOldSetFileLeft">
        <source>the set is written, but &apos;%s&apos;, a file of the set it replaces, cannot be removed: %s</source>
        <translation>the set is written, but &apos;%s&apos;, a file of the set it replaces, cannot be removed: %s</translation>
    </message>
    <message id="kSetFolderNotFlushed">
        <source>the set is written, but the folder &apos;%s&apos; cannot be flushed to the disk: %s</source>
        <translation>the set is written, but the folder &apos;%s&apos; cannot be flushed to the disk: %s</translation>
    </message>
    <message id="kSetFolderNotMade">
        <source>cannot make the folder &apos;%s&apos;: %s</source>
        <translation>cannot make the folder &apos;%s&apos;: %s</translation>
    </message>
    <message id="kMakeSetMade">
        <source>%1$s: %2$d × %2$d parts of %3$d pixels, seed %4$d</source>
        <translation>%1$s: %2$d × %2$d parts of %3$d pixels, seed %4$d</translation>
    </message>
    <message id="kNameRenamed">
        <source>renamed &apos;%s&apos; to &apos;%s&apos;</source>
        <translation>renamed &apos;%s&apos; to &apos;%s&apos;</translation>
    </message>
    <message id="kNameWouldRename">
        <source>would rename &apos;%s&apos; to &apos;%s&apos;</source>
        <translation>would rename &apos;%s&apos; to &apos;%s&apos;</translation>
    </message>
    <message id="kNameTaken">
        <source>left &apos;%s&apos;: &apos;%s&apos; already exists</source>
        <translation>left &apos;%s&apos;: &apos;%s&apos; already exists</translation>
    </message>
    <message id="kNameNotRenamed">
        <source>cannot rename &apos;%s&apos; to &apos;%s&apos;: %s</source>
        <translation>cannot rename &apos;%s&apos; to &apos;%s&apos;: %s</translation>
    </message>
    <message id="kNameUndecodable">
        <source>left &apos;%s&apos;: its name is neither UTF-8 nor CP932</source>
        <translation>left &apos;%s&apos;: its name is neither UTF-8 nor CP932</translation>
    </message>
    <message id="kNoCp932Names">
        <source>no CP932 names in &apos;%s&apos;</source>
        <translation>no CP932 names in &apos;%s&apos;</translation>
    </message>
    <message id="kFolderUnreadable">
        <source>cannot read the folder &apos;%s&apos;: %s</source>
        <translation>cannot read the folder &apos;%s&apos;: %s</translation>
    </message>
    <message id="kLinkRelinked">
        <source>relinked &apos;%s&apos; to &apos;%s&apos;</source>
        <translation>relinked &apos;%s&apos; to &apos;%s&apos;</translation>
    </message>
    <message id="kLinkWouldRelink">
        <source>would relink &apos;%s&apos; to &apos;%s&apos;</source>
        <translation>would relink &apos;%s&apos; to &apos;%s&apos;</translation>
    </message>
    <message id="kLinkNotRelinked">
        <source>cannot relink &apos;%s&apos; to &apos;%s&apos;: %s</source>
        <translation>cannot relink &apos;%s&apos; to &apos;%s&apos;: %s</translation>
    </message>
    <message id="kLinkLeftDangling">
        <source>left the link &apos;%s&apos;: its target &apos;%s&apos; is gone after the renames, and only a relative target that starts with a renamed name is rewritten</source>
        <translation>left the link &apos;%s&apos;: its target &apos;%s&apos; is gone after the renames, and only a relative target that starts with a renamed name is rewritten</translation>
    </message>
    <message id="kMakeDescription">
        <source>絵からパズル『KOVA100』のパズルファイル (.kod .kog と、イベントがあれば .koi) を作ります。
Makes a KOVA100 puzzle set (.kod, .kog and, with events, .koi) from a picture.</source>
        <translation>Makes a KOVA100 puzzle set (.kod, .kog and, with events, .koi) from a picture.</translation>
    </message>
    <message id="kMakePictureArgument">
        <source>絵のファイル (PNG, JPEG, BMP など) / the picture (PNG, JPEG, BMP, ...)</source>
        <translation>the picture (PNG, JPEG, BMP, ...)</translation>
    </message>
    <message id="kMakePartsOption">
        <source>1 辺の分割数 3〜10 (既定 %1$d) / parts per side, 3 to 10 (default %1$d)</source>
        <translation>parts per side, 3 to 10 (default %1$d)</translation>
    </message>
    <message id="kMakeSizeOption">
        <source>1 片の大きさ 16〜100 ピクセル (既定 %1$d) / part size, 16 to 100 pixels (default %1$d)</source>
        <translation>part size, 16 to 100 pixels (default %1$d)</translation>
    </message>
    <message id="kMakeSeedOption">
        <source>並べ方の種 0〜4294967295 (既定は時刻から) / shuffle seed, 0 to 4294967295 (default: from the clock)</source>
        <translation>shuffle seed, 0 to 4294967295 (default: from the clock)</translation>
    </message>
    <message id="kMakeOutputOption">
        <source>作るファイルの名前 (拡張子なし) / the set&apos;s path without extension: writes BASE.kod, BASE.kog, BASE.koi</source>
        <translation>the set&apos;s path without extension: writes BASE.kod, BASE.kog, BASE.koi</translation>
    </message>
    <message id="kMakeStartSoundOption">
        <source>開始時に鳴らす WAV / WAV played when the puzzle is loaded</source>
        <translation>WAV played when the puzzle is loaded</translation>
    </message>
    <message id="kMakeStartTextOption">
        <source>開始時に見せる UTF-8 テキスト / UTF-8 text shown when the puzzle is loaded</source>
        <translation>UTF-8 text shown when the puzzle is loaded</translation>
    </message>
    <message id="kMakeEndSoundOption">
        <source>完成時に鳴らす WAV / WAV played when the puzzle is solved</source>
        <translation>WAV played when the puzzle is solved</translation>
    </message>
    <message id="kMakeEndTextOption">
        <source>完成時に見せる UTF-8 テキスト / UTF-8 text shown when the puzzle is solved</source>
        <translation>UTF-8 text shown when the puzzle is solved</translation>
    </message>
    <message id="kMakeForceOption">
        <source>同じ名前のセットがあっても置き換える / replace a set of the same name that is already there</source>
        <translation>replace a set of the same name that is already there</translation>
    </message>
    <message id="kMakeFixNamesOption">
        <source>セットを作らず、FOLDER の中の Shift-JIS (CP932) のままのファイル名を UTF-8 に直し、そのファイルへのリンクも直す / make no set: rename the files in FOLDER whose names are CP932 bytes (from an old archive unpacked without converting them) to their UTF-8 names, and point links to them at the new names; a name already taken is left as it is</source>
        <translation>make no set: rename the files in FOLDER whose names are CP932 bytes (from an old archive unpacked without converting them) to their UTF-8 names, and point links to them at the new names; a name already taken is left as it is</translation>
    </message>
    <message id="kMakeDryRunOption">
        <source>--fix-names で、名前を変えずに変える予定だけを表示する / with --fix-names: show what would be renamed, rename nothing</source>
        <translation>with --fix-names: show what would be renamed, rename nothing</translation>
    </message>
    <message id="kSampleSoundNotWritten">
        <source>cannot write the sound &apos;%s&apos;: %s</source>
        <translation>cannot write the sound &apos;%s&apos;: %s</translation>
    </message>
    <message id="kMakeOptionHelp">
        <source>make a puzzle from a picture, given in place of the puzzle</source>
        <translation>make a puzzle from a picture, given in place of the puzzle</translation>
    </message>
    <message id="kMakerTitle">
        <source>パズルを作る</source>
        <translation>Make a Puzzle</translation>
    </message>
    <message id="kMakerPictureCaption">
        <source>絵(&amp;P):</source>
        <translation>&amp;Picture:</translation>
    </message>
    <message id="kMakerPartsNumCaption">
        <source>一辺のパーツ数(&amp;N):</source>
        <translation>Parts per &amp;side:</translation>
    </message>
    <message id="kMakerPartsStepCaption">
        <source>パーツの大きさ(&amp;S):</source>
        <translation>Part si&amp;ze:</translation>
    </message>
    <message id="kMakerPixelsSuffix">
        <source> ピクセル</source>
        <translation> pixels</translation>
    </message>
    <message id="kMakerStartTextCaption">
        <source>始めの文(&amp;T):</source>
        <translation>Start &amp;text:</translation>
    </message>
    <message id="kMakerEndTextCaption">
        <source>終わりの文(&amp;E):</source>
        <translation>&amp;End text:</translation>
    </message>
    <message id="kMakerStartSoundCaption">
        <source>始めの音(&amp;A):</source>
        <translation>St&amp;art sound:</translation>
    </message>
    <message id="kMakerEndSoundCaption">
        <source>終わりの音(&amp;D):</source>
        <translation>En&amp;d sound:</translation>
    </message>
    <message id="kMakerPreviewCaption">
        <source>見本:</source>
        <translation>Preview:</translation>
    </message>
    <message id="kMakerShuffleCaption">
        <source>混ぜ直す(&amp;R)</source>
        <translation>&amp;Reshuffle</translation>
    </message>
    <message id="kMakerNameCaption">
        <source>名前(&amp;M):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message id="kMakerFolderCaption">
        <source>フォルダー(&amp;F):</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message id="kMakerChooseCaption">
        <source>選ぶ…</source>
        <translation>Choose…</translation>
    </message>
    <message id="kMakerChooseName">
        <source>%sを選ぶ…</source>
        <translation>Choose %s…</translation>
    </message>
    <message id="kMakerMakeCaption">
        <source>作る(&amp;O)</source>
        <translation>&amp;Make</translation>
    </message>
    <message id="kMakerCancelCaption">
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message id="kMakerPictureDialogTitle">
        <source>絵を選ぶ</source>
        <translation>Choose a Picture</translation>
    </message>
    <message id="kMakerSoundDialogTitle">
        <source>音を選ぶ</source>
        <translation>Choose a Sound</translation>
    </message>
    <message id="kMakerFolderDialogTitle">
        <source>パズルを入れるフォルダーを選ぶ</source>
        <translation>Choose a Folder for the Puzzle</translation>
    </message>
    <message id="kMakerPictureFilter">
        <source>絵 (%s)</source>
        <translation>Pictures (%s)</translation>
    </message>
    <message id="kMakerSoundFilter">
        <source>音 (*.wav *.WAV);;すべてのファイル (*)</source>
        <translation>Sounds (*.wav *.WAV);;All files (*)</translation>
    </message>
    <message id="kMakerNoPicture">
        <source>絵を選んでください</source>
        <translation>Choose a picture</translation>
    </message>
    <message id="kMakerPictureMissing">
        <source>絵のファイル %s がありません</source>
        <translation>The picture file %s is missing</translation>
    </message>
    <message id="kMakerPictureNotAFile">
        <source>絵のファイル %s は普通のファイルではありません</source>
        <translation>The picture file %s is not a regular file</translation>
    </message>
    <message id="kMakerPictureNotRead">
        <source>絵のファイル %s を読み込めません（%s）</source>
        <translation>Cannot read the picture file %s (%s)</translation>
    </message>
    <message id="kMakerBoardSize">
        <source>盤の大きさ: %s × %s ピクセル</source>
        <translation>Board size: %s × %s pixels</translation>
    </message>
    <message id="kMakerBoardTooLarge">
        <source>この大きさでは画面に収まりません: ウィンドウに %s × %s ピクセル要りますが、画面で使える広さは %s × %s ピクセルです</source>
        <translation>This size does not fit on the screen: the window needs %s × %s pixels, but the screen has %s × %s pixels to use</translation>
    </message>
    <message id="kMakerCharNotCp932">
        <source>%sの文の「%s」(U+%s) はシフトJIS で書けない文字です</source>
        <translation>The %s text has “%s” (U+%s), a character that Shift-JIS cannot write</translation>
    </message>
    <message id="kMakerLineTooLong">
        <source>%sの文の %s 行目が長すぎます（シフトJIS で 255 バイトまで）</source>
        <translation>Line %2$s of the %1$s text is too long (at most 255 bytes in Shift-JIS)</translation>
    </message>
    <message id="kMakerTextEndsEarly">
        <source>%sの文の %s 行目に、ゲームが文の終わりとみなす文字（NUL か Ctrl-Z）があります</source>
        <translation>Line %2$s of the %1$s text holds a character the game takes as the text&apos;s end (NUL or Ctrl-Z)</translation>
    </message>
    <message id="kMakerTextTooLong">
        <source>%sの文が長すぎます（%s 行目から先をゲームは見せられません）</source>
        <translation>The %s text is too long (the game cannot show it from line %s on)</translation>
    </message>
    <message id="kMakerSoundMissing">
        <source>%sの音のファイル %s がありません</source>
        <translation>The %s sound file %s is missing</translation>
    </message>
    <message id="kMakerSoundNotPlayable">
        <source>%sの音 %s はゲームで再生できません（%s）</source>
        <translation>The game cannot play the %s sound %s (%s)</translation>
    </message>
    <message id="kMakerMomentStart">
        <source>始め</source>
        <translation>start</translation>
    </message>
    <message id="kMakerMomentEnd">
        <source>終わり</source>
        <translation>end</translation>
    </message>
    <message id="kMakerNoName">
        <source>パズルの名前を入れてください</source>
        <translation>Enter a name for the puzzle</translation>
    </message>
    <message id="kMakerBadName">
        <source>「%s」はパズルの名前に使えません</source>
        <translation>“%s” cannot be used as a puzzle name</translation>
    </message>
    <message id="kMakerReplaceSet">
        <source>このフォルダーには「%s」という名前のパズルがもうあります。置き換えますか?</source>
        <translation>This folder already has a puzzle named “%s”. Replace it?</translation>
    </message>
    <message id="kMakerReplaceButton">
        <source>置き換える(&amp;Y)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message id="kMakerKeepButton">
        <source>置き換えない(&amp;N)</source>
        <translation>&amp;Keep</translation>
    </message>
    <message id="kMakerFolderNotMade">
        <source>フォルダー %s を作れません（%s）</source>
        <translation>Cannot make the folder %s (%s)</translation>
    </message>
    <message id="kMakerNotWritten">
        <source>%s を書き込めません（%s）。何も変更していません</source>
        <translation>Cannot write %s (%s). Nothing was changed</translation>
    </message>
    <message id="kMakerNotPlaced">
        <source>%s を置けません（%s）。何も変更していません</source>
        <translation>Cannot put %s in place (%s). Nothing was changed</translation>
    </message>
    <message id="kMakerOldFileLeft">
        <source>パズルは作りましたが、置き換えた古いファイル %s を消せません（%s）</source>
        <translation>The puzzle is made, but the old file %s it replaces cannot be removed (%s)</translation>
    </message>
    <message id="kMakerFolderNotFlushed">
        <source>パズルは作りましたが、フォルダー %s をディスクに書き出せません（%s）</source>
        <translation>The puzzle is made, but the folder %s cannot be written out to the disk (%s)</translation>
    </message>
    <message id="kMakerRefused">
        <source>パズルを作れません（%s）</source>
        <translation>Cannot make the puzzle (%s)</translation>
    </message>
    <message id="kNoSpaceLeft">
        <source>ディスクの空きが足りません</source>
        <translation>Not enough space left on the disk</translation>
    </message>
    <message id="kFileTooLarge">
        <source>ファイルが大きすぎます</source>
        <translation>File too large</translation>
    </message>
    <message id="kNotPermitted">
        <source>書き込む権限がありません</source>
        <translation>No permission to write</translation>
    </message>
    <message id="kReadOnlyPlace">
        <source>書き込めない場所です</source>
        <translation>This place cannot be written to</translation>
    </message>
    <message id="kQuotaExceeded">
        <source>ディスクの使用量が上限に達しています</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message id="kNotAFolder">
        <source>フォルダーではありません</source>
        <translation>Not a folder</translation>
    </message>
    <message id="kPreferencesTitle">
        <source>設定</source>
        <translation>Preferences</translation>
    </message>
    <message id="kPreferencesLanguageCaption">
        <source>言語(&amp;L):</source>
        <translation>&amp;Language:</translation>
    </message>
    <message id="kPreferencesDesktopLanguage">
        <source>デスクトップに合わせる</source>
        <translation>Follow the desktop</translation>
    </message>
    <message id="kPreferencesJapanese">
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message id="kPreferencesEnglish">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="kPreferencesSoundCaption">
        <source>音(&amp;S):</source>
        <translation>&amp;Sound:</translation>
    </message>
    <message id="kPreferencesSoundOn">
        <source>鳴らす</source>
        <translation>On</translation>
    </message>
    <message id="kPreferencesZoomCaption">
        <source>盤の倍率(&amp;Z):</source>
        <translation>Board &amp;zoom:</translation>
    </message>
    <message id="kPreferencesCloseCaption">
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="kLanguageNotKept">
        <source>設定を保存できないため、言語の選択は次に遊ぶときには残りません</source>
        <translation>The settings cannot be saved, so the choice of language will not be kept for the next game</translation>
    </message>
    <message id="kZoomNotKept">
        <source>設定を保存できないため、盤の倍率は次に遊ぶときには残りません</source>
        <translation>The settings cannot be saved, so the board's zoom will not be kept for the next game</translation>
    </message>
    <message id="kZoomTimes">
        <source>%s倍</source>
        <translation>%s×</translation>
    </message>
    <message id="kZoomPart">
        <source>%s分の1倍</source>
        <translation>1/%s</translation>
    </message>
    <message id="kZoomSaid">
        <source>盤の倍率：%s</source>
        <translation>Board zoom: %s</translation>
    </message>
</context>
</TS>

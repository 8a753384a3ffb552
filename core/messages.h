// The catalogue of every text the game and the maker show a player, each named by an id.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kova::msg {

// The Japanese texts are in core/messagetexts.cpp, the source every translation is made from. They
// are UTF-8; messages come without the closing "。", which the reporter adds. A text with "%s" or
// "%d" takes its message's arguments in order; "%1$s" takes the first, for a translation that
// puts them in another order.
enum class TTextId {
  // File errors of the data and event files.
  kFileNotFound,
  kInvalidFileName,
  kTooManyOpenFiles,
  kFileAccessDenied,
  // Kept for completeness: a Linux path has no drive to be missing.
  kInvalidDrive,
  // "I/O エラー (%d)" for any other file error; the argument is the system's error number.
  kIoError,
  // A line of the data file that is not an integer; the argument is the line.
  kNotAnInteger,
  // A bitmap, memo or sound file that cannot be opened; the argument is its name.
  kCannotOpen,

  // The picture file.
  kInvalidBitmap,
  // A memo text file.
  kLineTooLong,
  // The media player.
  kNoMciDevice,
  kUnknownError,
  // A sound that can be read but not played, and a player with nowhere to play.
  kCannotPlaySound,
  kNoSoundOutput,
  // A data file whose board cannot be played.
  kBoardRefused,
  // Memory that ran out, in the platform's words.
  kOutOfMemory,
  // What every report ends with.
  kSentenceEnd,

  // Told once per run when the sound switch cannot be written to the game's own settings file.
  kSoundSwitchNotKept,
  // The board's zoom: told once per run when the step cannot be kept in the settings file; a step
  // by its number (2倍, or 2分の1倍 below one), and what is spoken when it changes (its name).
  kZoomNotKept,
  kZoomTimes,
  kZoomPart,
  kZoomSaid,

  // Continuing the last game: no state kept, a damaged state, its puzzle set gone or changed.
  kNoLastGame,
  kLastGameDamaged,
  kLastPuzzleMissing,
  kLastPuzzleChanged,
  // Told once per run when the game in progress cannot be written down; play goes on.
  kGameNotKept,
  // The records of moves and times: a damaged file set aside, and records that cannot be written.
  kRecordsDamaged,
  kRecordsNotKept,

  // The records window: its title, its two groups, each figure's caption, the close button, the
  // units after the figures, the mark of a best made with hints, and a best not made yet.
  kRecordsTitle,
  kRecordsGameGroup,
  kRecordsPuzzleGroup,
  kRecordsMovesCaption,
  kRecordsTimeCaption,
  kRecordsHintsCaption,
  kRecordsSolvedCaption,
  kRecordsFewestCaption,
  kRecordsShortestCaption,
  kRecordsCloseCaption,
  kRecordsMovesUnit,
  kRecordsTimesUnit,
  kRecordsHinted,
  kRecordsNoSolve,

  // The shelf of puzzles: its title and its list's name, its groups (the bundled puzzles, the
  // player's own, the pictures of this computer), a board (its side twice), a picture's size (its
  // width and height), a puzzle's records (times solved, fewest moves), one not solved yet, a set
  // that cannot be read, its buttons, and its folder chooser's title.
  kShelfTitle,
  kShelfListName,
  kShelfSamplesGroup,
  kShelfMadeGroup,
  kShelfPicturesGroup,
  kShelfBoard,
  kShelfPictureSize,
  kShelfSolved,
  kShelfNotSolved,
  kShelfDamaged,
  kShelfAddFolderCaption,
  kShelfOpenFileCaption,
  kShelfFromPictureCaption,
  kShelfCloseCaption,
  kShelfFolderDialogTitle,

  // The preferences window: its title, the language's caption and choices (the desktop's, each
  // language in its own words), the sound's caption and its switch, the close button; and the
  // note, once per run, that the choice of language cannot be kept.
  kPreferencesTitle,
  kPreferencesLanguageCaption,
  kPreferencesDesktopLanguage,
  kPreferencesJapanese,
  kPreferencesEnglish,
  kPreferencesSoundCaption,
  kPreferencesSoundOn,
  kPreferencesZoomCaption,
  kPreferencesCloseCaption,
  kLanguageNotKept,

  // The main window, its menu and its open dialog; the application's title is also every
  // report's caption.
  kApplicationTitle,
  kMenuCaption,
  kOpenCaption,
  kExitCaption,
  kAboutCaption,
  kHelpCaption,
  kOpenTitle,
  kOpenFilter,

  // The message dialog: its captions and button at the start and at the finish.
  kStartCaption,
  kStartButtonText,
  kFinishCaption,
  // The OK button of the finish dialog and of the about box.
  kOkButtonText,

  // The about box.
  kAboutBoxCaption,
  kProductName,
  kVersion,
  kCopyright,
  kComments,
  kLicence,

  // The help window.
  kHelpWindowCaption,

  // The board as assistive technologies read it: the table (the parts a side, twice), a cell
  // (its place, whether its part is home, the part's turn), each turn code 1 to 4, a code that
  // shows nothing, and the peek.
  kBoardTableName,
  kCellPlace,
  kCellName,
  kCellHome,
  kCellAway,
  kTurnUpright,
  kTurnQuarterLeft,
  kTurnHalf,
  kTurnQuarterRight,
  kTurnUnknown,
  kPeekName,
  // What a move did, by its cells' places (or their number, kCellCount); a solve adds kSolvedSaid.
  kSwappedSaid,
  kTurnedLeftSaid,
  kTurnedHalfSaid,
  kTurnedRightSaid,
  kPutSaid,
  kUndoneSaid,
  kRedoneSaid,
  kSolvedSaid,
  kCellCount,
  kCellsAnd,
  // What is spoken of each action of play: a move's words and the cursor's cell as it now is, a
  // part picked up or put back on its cell, a hint (the part's cell and its home, or a part home
  // but turned), no hint, the peek on and off, and a puzzle shown (its name, the board's name).
  kMovedAtCellSaid,
  kPickedUpSaid,
  kPutBackSaid,
  kHintSaid,
  kHintTurnSaid,
  kNoHintSaid,
  kPeekOnSaid,
  kPeekOffSaid,
  kLoadedSaid,

  // The game's command line: what --help says of it, its puzzle argument, --sample and --continue,
  // and what --help-all says of the window system's options.
  kGameDescription,
  kPuzzleArgumentHelp,
  kPuzzleArgumentSyntax,
  kSampleOptionHelp,
  kContinueOptionHelp,
  kWindowSystemOptionHelp,

  // kova100-make: a failure as it ends the command (the program, the message), and the hint after
  // one in the arguments (the program).
  kMakeFailure,
  kMakeTryHelp,

  // The arguments. The parser's own complaint comes in its words.
  kMakeParserError,
  kMakeNotANumber,
  kMakeDryRunAlone,
  kMakeNoPicture,
  kMakeOnePicture,
  kMakeNoOutput,
  kMakeFixNamesAlone,

  // The limits (the least, the most, the value given) and the picture.
  kMakePartsNumRange,
  kMakePartsStepRange,
  kMakeEmptyPicture,
  kMakeNoSuchPicture,
  kMakeUnreadablePicture,

  // The files the maker reads and writes.
  kMakeNoSuchFile,
  kMakeNotARegularFile,
  kMakeCannotOpenFile,
  kMakeCannotReadFile,
  kMakeCannotWriteFile,

  // The event files: a text's line (its number, the file, a limit), a name, a sound.
  kMakeTextLineNotCp932,
  kMakeTextLineTooLong,
  kMakeTextEndsEarly,
  kMakeTextNoLineFeed,
  kMakeTextTooManyLines,
  kMakeEventNameRefused,
  kMakeEventNameTooLong,
  kMakeTextIsItsCopy,
  kMakeEventCopiesClash,
  kMakeSoundUnplayable,

  // The set, written all or nothing: the path and the system's reason.
  kMakeSetExists,
  kMakeSetFileExists,
  kSetNotWritten,
  kSetNotPlaced,
  kOldSetFileLeft,
  kSetFolderNotFlushed,
  kSetFolderNotMade,

  // What a set made says: its data file, the parts per side, the part size, the seed.
  kMakeSetMade,

  // --fix-names: each name (its old name, its new one, the system's reason), and the folder.
  kNameRenamed,
  kNameWouldRename,
  kNameTaken,
  kNameNotRenamed,
  kNameUndecodable,
  kNoCp932Names,
  kFolderUnreadable,

  // --fix-names and the links among the renamed files: link, its target, the reason.
  kLinkRelinked,
  kLinkWouldRelink,
  kLinkNotRelinked,
  kLinkLeftDangling,

  // --help: what the maker does, its picture argument, then each option; the sizes' texts take
  // their default twice.
  kMakeDescription,
  kMakePictureArgument,
  kMakePartsOption,
  kMakeSizeOption,
  kMakeSeedOption,
  kMakeOutputOption,
  kMakeStartSoundOption,
  kMakeStartTextOption,
  kMakeEndSoundOption,
  kMakeEndTextOption,
  kMakeForceOption,
  kMakeFixNamesOption,
  kMakeDryRunOption,

  // The bundled samples' maker: a chime it cannot write (its path, the reason).
  kSampleSoundNotWritten,

  // The game's --make, and the puzzle-maker window: its title, captions, buttons and dialogs.
  kMakeOptionHelp,
  kMakerTitle,
  kMakerPictureCaption,
  kMakerPartsNumCaption,
  kMakerPartsStepCaption,
  kMakerPixelsSuffix,
  kMakerStartTextCaption,
  kMakerEndTextCaption,
  kMakerStartSoundCaption,
  kMakerEndSoundCaption,
  kMakerPreviewCaption,
  kMakerShuffleCaption,
  kMakerNameCaption,
  kMakerFolderCaption,
  kMakerChooseCaption,
  // What a "選ぶ…" button is named for a screen reader: the field it chooses for.
  kMakerChooseName,
  kMakerMakeCaption,
  kMakerCancelCaption,
  kMakerPictureDialogTitle,
  kMakerSoundDialogTitle,
  kMakerFolderDialogTitle,
  // The formats Qt reads, as patterns.
  kMakerPictureFilter,
  kMakerSoundFilter,
  // What the window refuses, as the player types: the picture (its path, the reader's reason),
  // the board's size (its side twice), one too large (the window's width and height, the
  // area's), a text (the moment; the character and its code point, or the line's number), a sound
  // (the moment, its path, the decoder's reason), the set's name.
  kMakerNoPicture,
  kMakerPictureMissing,
  kMakerPictureNotAFile,
  kMakerPictureNotRead,
  kMakerBoardSize,
  kMakerBoardTooLarge,
  kMakerCharNotCp932,
  kMakerLineTooLong,
  kMakerTextEndsEarly,
  kMakerTextTooLong,
  kMakerSoundMissing,
  kMakerSoundNotPlayable,
  kMakerMomentStart,
  kMakerMomentEnd,
  kMakerNoName,
  kMakerBadName,
  // Asked before a set of that name is replaced (its name), and the two answers.
  kMakerReplaceSet,
  kMakerReplaceButton,
  kMakerKeepButton,
  // Writing the set failed (the path, the reason), or another refusal of the maker (its words).
  kMakerFolderNotMade,
  kMakerNotWritten,
  kMakerNotPlaced,
  kMakerOldFileLeft,
  kMakerFolderNotFlushed,
  kMakerRefused,
  // Why a write failed, for the errors a player can do something about.
  kNoSpaceLeft,
  kFileTooLarge,
  kNotPermitted,
  kReadOnlyPlace,
  kQuotaExceeded,
  kNotAFolder,
};
using enum TTextId;

// A message to show: a text of the catalogue and its arguments (UTF-8).
struct TMessage {
  // An id alone is a message without arguments.
  TMessage(TTextId text_id) : id(text_id) {}
  TMessage(TTextId text_id, std::vector<std::string> text_args)
      : id(text_id), args(std::move(text_args)) {}
  bool operator==(const TMessage&) const = default;

  TTextId id;
  std::vector<std::string> args;
};

// The text of an id in the language in use, placeholders and all.
std::string_view Text(TTextId id);
// The Japanese text of an id: the game's own, and what a translation falls back to.
std::string_view JapaneseText(TTextId id);

// Another language's texts, installed by a layer that has translations; core itself has none.
class TTranslation {
 public:
  virtual ~TTranslation() = default;
  // The text of an id in that language, with the same placeholders as the Japanese.
  virtual std::string_view Text(TTextId id) const = 0;
};
// The translation Text gives from now on, or nullptr for the Japanese. It must outlive its use;
// texts given out before stay valid as long as their translation does.
void UseTranslation(const TTranslation* translation);
// The text of a message with its arguments in place.
std::string Text(const TMessage& message);
// The arguments put in the placeholders of a text; a placeholder without one stays as it is.
std::string FillIn(std::string_view text, const std::vector<std::string>& args);

// The messages that carry a value.
TMessage IoError(int error_code);
// The line is given as read (CP932 bytes) and decoded here.
TMessage NotAnInteger(const std::string& cp932_line);
TMessage CannotOpen(const std::string& utf8_name);

}  // namespace kova::msg

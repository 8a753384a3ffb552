// Checks made as the player types, so that nothing the game could not show gets as far as a file.
#include "forms/makechecks.h"

#include <QRegularExpression>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "core/cp932.h"
#include "core/errors.h"
#include "core/memolines.h"
#include "core/messages.h"
#include "platform/soundloader.h"

namespace kova {

namespace {

// Checks the maker window's input and words the refusals. The text and board checks return an
// empty string when all is well, which lets the window show the first non-empty answer; the sound
// check throws instead, so it can also be handed to the code that writes the set. Failed writes
// are worded from two parts, the step that failed and the system's error code.
QString Filled(msg::TTextId text, std::vector<std::string> args) {
  return QString::fromStdString(msg::Text({text, std::move(args)}));
}

// Upper-case hexadecimal padded to at least four digits: 0xE9 gives 00E9, while 0x1F600 stays
// 1F600.
std::string CodePoint(char32_t c) {
  return QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0').toStdString();
}

// The first character of the line that CP932 has no bytes for.
std::optional<char32_t> FirstNotCp932(const QString& line) {
  // Walks whole code points, so a character stored as a surrogate pair is tested and named as one.
  for (const char32_t c : line.toUcs4()) {
    if (!Utf8ToCp932(QString::fromUcs4(&c, 1).toStdString())) return c;
  }
  return std::nullopt;
}

// Common errno values get wording of their own; the rest go to the general I/O message with their
// number.
msg::TMessage Reason(int error_code) {
  switch (error_code) {
    case ENOSPC:
      return msg::kNoSpaceLeft;
    case EFBIG:
      return msg::kFileTooLarge;
    case EACCES:
    case EPERM:
      return msg::kNotPermitted;
    case EROFS:
      return msg::kReadOnlyPlace;
    case EDQUOT:
      return msg::kQuotaExceeded;
    case ENOTDIR:
      return msg::kNotAFolder;
    default:
      return msg::IoError(error_code);
  }
}

msg::TTextId SetNotWrittenTextId(TWriteStep step) {
  switch (step) {
    case TWriteStep::MakeFolder:
      return msg::kMakerFolderNotMade;
    case TWriteStep::Write:
      return msg::kMakerNotWritten;
    case TWriteStep::Move:
      return msg::kMakerNotPlaced;
    case TWriteStep::Remove:
      return msg::kMakerOldFileLeft;
    case TWriteStep::FlushFolder:
      return msg::kMakerFolderNotFlushed;
  }
  // A step that matches no case is worded as a failed write.
  return msg::kMakerNotWritten;
}

}  // namespace

QString TypedTextRefusal(const QString& text, msg::TTextId moment) {
  const std::string moment_text(msg::Text(moment));
  // Splits at either line-end character, so a CR LF pair yields an extra empty line, which passes
  // the check.
  for (const QString& line : QString(text).split(QRegularExpression(QStringLiteral("[\r\n]")))) {
    if (const auto c = FirstNotCp932(line)) {
      return Filled(msg::kMakerCharNotCp932,
                    {moment_text, QString::fromUcs4(&*c, 1).toStdString(), CodePoint(*c)});
    }
  }
  // Every character has its bytes now, and the dialog reads those bytes.
  const std::optional<TMemoLoss> loss = FirstMemoLoss(*Utf8ToCp932(text.toStdString()));
  if (!loss) return {};
  const std::string line = std::to_string(loss->line);
  switch (loss->kind) {
    case TMemoLoss::Kind::EndedEarly:
      return Filled(msg::kMakerTextEndsEarly, {moment_text, line});
    case TMemoLoss::Kind::LineCut:
      return Filled(msg::kMakerLineTooLong, {moment_text, line});
    // Both kinds fall through to the refusal for a text that is too long, which still names the
    // line.
    case TMemoLoss::Kind::NoLineFeed:
    case TMemoLoss::Kind::LinesDropped:
      break;
  }
  return Filled(msg::kMakerTextTooLong, {moment_text, line});
}

QString BoardFitRefusal(int side, QSize around, QRect area) {
  // The board is square, so its side counts in both directions. A side of 480 with 20 by 60 around
  // it needs 500 by 540; an exact match with the area still fits.
  const QSize outer = around + QSize(side, side);
  if (outer.width() <= area.width() && outer.height() <= area.height()) return {};
  return Filled(msg::kMakerBoardTooLarge,
                {std::to_string(outer.width()), std::to_string(outer.height()),
                 std::to_string(area.width()), std::to_string(area.height())});
}

void CheckSoundPlays(const std::filesystem::path& sound) {
  // Without a sound module nothing can be decoded, so that too is reported as this sound's
  // failure.
  const TSoundModule* module = LoadSoundModule();
  if (module == nullptr) throw ESoundNotDecoded(sound, std::string(msg::Text(msg::kNoSoundOutput)));
  try {
    // Decoded just to see whether it throws; the result is dropped.
    module->decode_sound_file(sound);
  } catch (const EKovaError& failure) {
    // Rethrown as the type that callers catch, with the path and the module's reason kept.
    throw ESoundNotDecoded(sound, msg::Text(failure.Message()));
  }
}

// The step picks the sentence, and the path and the reason fill it in that order.
msg::TMessage SetNotWrittenText(const ESetNotWritten& failure) {
  return {SetNotWrittenTextId(failure.Step()),
          {failure.Path().string(), msg::Text(Reason(failure.ErrorCode()))}};
}

}  // namespace kova

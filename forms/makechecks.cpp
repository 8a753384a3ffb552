// Checks made as the player types, so that nothing the game could not show gets as far as a file.
#include "forms/makechecks.h"

#include <QRegularExpression>
#include <cerrno>
#include <optional>
#include <vector>

#include "core/cp932.h"
#include "core/messages.h"
#include "tools/eventtext.h"

namespace kova {

namespace {

QString Filled(const char* text, const std::vector<std::string>& args) {
  return QString::fromStdString(msg::FillIn(text, args));
}

std::string CodePoint(char32_t c) {
  return QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0').toStdString();
}

// The first character of the line that CP932 has no bytes for.
std::optional<char32_t> FirstNotCp932(const QString& line) {
  for (const char32_t c : line.toUcs4()) {
    if (!Utf8ToCp932(QString::fromUcs4(&c, 1).toStdString())) return c;
  }
  return std::nullopt;
}

std::string Reason(int error_code) {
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

}  // namespace

QString TypedTextRefusal(const QString& text, const char* moment) {
  const QStringList lines = QString(text)
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                .split(QRegularExpression(QStringLiteral("[\r\n]")));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const auto c = FirstNotCp932(lines[i])) {
      return Filled(msg::kMakeCharNotCp932,
                    {moment, QString::fromUcs4(&*c, 1).toStdString(), CodePoint(*c)});
    }
    if (Utf8ToCp932(lines[i].toStdString())->size() > kMaxShownLineBytes) {
      return Filled(msg::kMakeLineTooLong, {moment, std::to_string(i + 1)});
    }
  }
  return {};
}

QString BoardFitRefusal(int side, QSize around, QRect area) {
  const QSize outer = around + QSize(side, side);
  if (outer.width() <= area.width() && outer.height() <= area.height()) return {};
  return Filled(msg::kMakeBoardTooLarge,
                {std::to_string(outer.width()), std::to_string(outer.height()),
                 std::to_string(area.width()), std::to_string(area.height())});
}

std::string SetNotWrittenText(const ESetNotWritten& failure) {
  const std::vector<std::string> args = {failure.Path().string(), Reason(failure.ErrorCode())};
  switch (failure.Step()) {
    case TWriteStep::MakeFolder:
      return msg::FillIn(msg::kMakeFolderNotMade, args);
    case TWriteStep::Write:
      return msg::FillIn(msg::kMakeNotWritten, args);
    case TWriteStep::Move:
      return msg::FillIn(msg::kMakeNotPlaced, args);
    case TWriteStep::Remove:
      return msg::FillIn(msg::kMakeOldFileLeft, args);
    case TWriteStep::FlushFolder:
      return msg::FillIn(msg::kMakeFolderNotFlushed, args);
  }
  return args[1];
}

}  // namespace kova

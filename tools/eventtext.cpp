// Line-by-line conversion, so a failure can say which line is at fault.
#include "tools/eventtext.h"

#include <algorithm>
#include <optional>

#include "core/cp932.h"
#include "core/memolines.h"
#include "core/textlines.h"
#include "tools/makeerrors.h"

namespace kova {

namespace {

// Turns an event's UTF-8 text, and separately its file name, into CP932, and throws EMakeFileError
// for what cannot be carried over. The text goes through ConvertLine one line at a time, which
// gives errors their line number. The joined result then goes to FirstMemoLoss, because its limits
// apply to the converted bytes, and LossMessage words whatever it finds.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Serves both as a set of bytes to search for and as the CR LF pair, so the order matters.
constexpr std::string_view kLineEnds = "\r\n";
// Names the game would split at or read as no event.
constexpr std::string_view kRefusedNameBytes = "\\:\r\n";
constexpr char kNoEventMark = '*';
constexpr std::size_t kMaxNameBytes = 255;

std::string ConvertLine(std::string_view line, std::size_t line_number,
                        const std::filesystem::path& source) {
  const std::optional<std::string> cp932 = Utf8ToCp932(line);
  if (!cp932) {
    throw EMakeFileError(
        {msg::kMakeTextLineNotCp932, {std::to_string(line_number), source.string()}});
  }
  return *cp932;
}

msg::TMessage LossMessage(const TMemoLoss& loss, const std::filesystem::path& source) {
  const auto said = [&](msg::TTextId text, std::size_t limit) -> msg::TMessage {
    return {text, {std::to_string(loss.line), source.string(), std::to_string(limit)}};
  };
  switch (loss.kind) {
    case TMemoLoss::Kind::EndedEarly:
      return {msg::kMakeTextEndsEarly, {std::to_string(loss.line), source.string()}};
    case TMemoLoss::Kind::LineCut:
      return said(msg::kMakeTextLineTooLong, kMaxLineBytes);
    case TMemoLoss::Kind::NoLineFeed:
      return said(msg::kMakeTextNoLineFeed, kMaxBytesWithoutLineFeed);
    case TMemoLoss::Kind::LinesDropped:
      return said(msg::kMakeTextTooManyLines, kMaxMemoLines);
  }
  return said(msg::kMakeTextLineTooLong, kMaxLineBytes);
}

}  // namespace

std::string EventTextToCp932(std::string_view utf8, const std::filesystem::path& source) {
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  std::string text;
  std::size_t line_number = 1;
  while (!utf8.empty()) {
    // On a last line without a line end the search gives npos, which min turns into the remaining
    // length.
    const std::size_t end = std::min(utf8.find_first_of(kLineEnds), utf8.size());
    text += ConvertLine(utf8.substr(0, end), line_number, source);
    if (end == utf8.size()) break;
    // CR LF counts as one line end.
    const std::size_t end_bytes = utf8.substr(end).starts_with(kLineEnds) ? kLineEnds.size() : 1;
    // The line end is kept as written: a lone CR stays one, so FirstMemoLoss can still notice
    // missing line feeds.
    text += utf8.substr(end, end_bytes);
    utf8.remove_prefix(end + end_bytes);
    ++line_number;
  }
  // The dialog reads the copy: what it would cut or refuse is refused here.
  if (const std::optional<TMemoLoss> loss = FirstMemoLoss(text)) {
    throw EMakeFileError(LossMessage(*loss, source));
  }
  return text;
}

std::string EventFileName(const std::filesystem::path& source) {
  const std::string name = source.filename().string();
  // Checked on the UTF-8 name, since in CP932 a character such as 表 has the backslash 0x5C as its
  // second byte and would be refused.
  if (name.empty() || name.front() == kNoEventMark ||
      name.find_first_of(kRefusedNameBytes) != std::string::npos) {
    throw EMakeFileError({msg::kMakeEventNameRefused, {source.string()}});
  }
  const std::optional<std::string> cp932 = Utf8ToCp932(name);
  // The limit counts CP932 bytes: 完成.wav takes 8 here, though 10 in UTF-8.
  if (!cp932 || cp932->size() > kMaxNameBytes) {
    throw EMakeFileError(
        {msg::kMakeEventNameTooLong, {source.string(), std::to_string(kMaxNameBytes)}});
  }
  return *cp932;
}

}  // namespace kova

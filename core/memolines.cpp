// The memo's line rules, byte by byte, noting the first byte or line it would not show.
#include "core/memolines.h"

#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "core/textlines.h"

namespace kova {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kCtrlZ = '\x1A';
constexpr char kNul = '\0';

}  // namespace

bool TMemoLineSplitter::Feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (byte == kCtrlZ || byte == kNul) {
      Lose(TMemoLoss::Kind::EndedEarly);
      return false;
    }
    Take(byte);
  }
  return true;
}

std::vector<std::string> TMemoLineSplitter::Finish() {
  if (line_open_) EndLine();
  return std::move(lines_);
}

void TMemoLineSplitter::Take(char byte) {
  if (byte == kLineFeed) {
    bytes_without_line_feed_ = 0;
    // The LF of a CR LF ends no second line.
    if (!std::exchange(after_carriage_return_, false)) EndLine();
    return;
  }
  if (++bytes_without_line_feed_ >= kMaxBytesWithoutLineFeed) {
    Lose(TMemoLoss::Kind::NoLineFeed);
    throw EReadError(msg::kLineTooLong);
  }
  after_carriage_return_ = byte == kCarriageReturn;
  if (after_carriage_return_) {
    EndLine();
    return;
  }
  if (line_.size() < kMaxLineBytes) {
    line_ += byte;
  } else {
    Lose(TMemoLoss::Kind::LineCut);
  }
  line_open_ = true;
}

void TMemoLineSplitter::EndLine() {
  if (lines_.size() < kMaxMemoLines) {
    lines_.push_back(std::move(line_));
  } else {
    Lose(TMemoLoss::Kind::LinesDropped);
  }
  line_.clear();
  line_open_ = false;
  ++line_number_;
}

void TMemoLineSplitter::Lose(TMemoLoss::Kind kind) {
  if (!first_loss_) first_loss_ = TMemoLoss{kind, line_number_};
}

std::optional<TMemoLoss> FirstMemoLoss(std::string_view text) {
  TMemoLineSplitter splitter;
  try {
    if (splitter.Feed(text)) splitter.Finish();
  } catch (const EReadError&) {
    // The loss is noted before the refusal.
  }
  return splitter.FirstLoss();
}

}  // namespace kova

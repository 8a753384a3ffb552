// The memo's line rules, applied to the file a chunk at a time.
#include "platform/memotext.h"

#include <QFile>
#include <array>
#include <string_view>

#include "core/cp932.h"
#include "core/errors.h"
#include "core/memolines.h"
#include "core/messages.h"
#include "platform/rawfile.h"

namespace kova {

namespace {

constexpr char kLineFeed = '\n';

constexpr qint64 kChunkBytes = 64 * 1024;

}  // namespace

std::vector<std::string> LoadMemoLines(const std::filesystem::path& name) {
  QFile file;
  if (!OpenForReading(file, name)) throw EFOpenError(msg::CannotOpen(name.string()));

  TMemoLineSplitter splitter;
  std::array<char, kChunkBytes> chunk;
  for (;;) {
    const qint64 got = file.read(chunk.data(), kChunkBytes);
    // A read gives -1 on failure and 0 at the end of the file; the failure must be caught before
    // the cast below turns it into a huge length.
    if (got < 0) throw EFOpenError(msg::CannotOpen(name.string()));
    // A false from Feed ends the loop early, leaving the rest of the file unread.
    if (got == 0 || !splitter.Feed({chunk.data(), static_cast<std::size_t>(got)})) break;
  }
  return splitter.Finish();
}

std::string MemoDisplayText(const std::vector<std::string>& cp932_lines) {
  std::string text;
  for (const std::string& line : cp932_lines) {
    // Compares addresses, not text, so a repeat of the first line still gets its separator: {"a",
    // "a"} gives "a\na".
    if (&line != &cp932_lines.front()) text += kLineFeed;
    text += Cp932ToUtf8(line);
  }
  return text;
}

}  // namespace kova

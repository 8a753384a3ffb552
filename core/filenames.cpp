// One scan of a name serves both syntaxes; only the Windows form must step over double bytes.
#include "core/filenames.h"

#include "core/cp932.h"

namespace kova {

namespace {

constexpr char kHostSeparator = '/';
constexpr char kWindowsSeparator = '\\';
constexpr char kDriveSeparator = ':';
constexpr char kExtensionMark = '.';

bool IsSeparator(char c, NameSyntax syntax) {
  if (syntax == NameSyntax::Host) return c == kHostSeparator;
  return c == kWindowsSeparator || c == kDriveSeparator;
}

// UTF-8 never puts "/" or "." inside a character, so the host form goes byte by byte.
std::size_t CharLength(char c, NameSyntax syntax) {
  const bool double_byte =
      syntax == NameSyntax::Windows && IsLeadByte(static_cast<unsigned char>(c));
  return double_byte ? 2 : 1;
}

struct NameMarks {
  std::size_t folder_end = 0;                      // just past the last separator
  std::size_t extension = std::string_view::npos;  // the last "." after it
};

NameMarks Scan(std::string_view path, NameSyntax syntax) {
  NameMarks marks;
  for (std::size_t i = 0; i < path.size(); i += CharLength(path[i], syntax)) {
    if (IsSeparator(path[i], syntax)) {
      marks.folder_end = i + 1;
      marks.extension = std::string_view::npos;
    } else if (path[i] == kExtensionMark) {
      marks.extension = i;
    }
  }
  return marks;
}

}  // namespace

std::string ChangeFileExt(std::string_view path, std::string_view ext, NameSyntax syntax) {
  const auto stem = path.substr(0, Scan(path, syntax).extension);
  std::string result(stem);
  result += ext;
  return result;
}

std::string ExtractFilePath(std::string_view path, NameSyntax syntax) {
  return std::string(path.substr(0, Scan(path, syntax).folder_end));
}

std::vector<std::string> SplitWindowsName(std::string_view cp932) {
  std::vector<std::string> components;
  std::size_t start = 0;
  const auto take = [&](std::size_t end) {
    if (end > start) components.emplace_back(cp932.substr(start, end - start));
  };
  for (std::size_t i = 0; i < cp932.size(); i += CharLength(cp932[i], NameSyntax::Windows)) {
    if (!IsSeparator(cp932[i], NameSyntax::Windows)) continue;
    take(i);
    start = i + 1;
  }
  take(cp932.size());
  return components;
}

}  // namespace kova

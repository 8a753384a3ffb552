// Windows-style INI files, read and replaced whole, and the folder they live in.
#include "platform/profile.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "host/folderfiles.h"
#include "host/hostfile.h"

namespace kova {

namespace {

constexpr char kAppFolder[] = "kova100";
constexpr char kDefaultConfigFolder[] = ".config";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A stray carriage return is a line ending of some other editor, never part of a value.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// By hand: it runs on every line of every lookup and change, and the general search for characters
// not in a set costs several times more per character.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// What a line says once its line ending, byte order mark and surrounding blanks are set aside.
std::string_view Content(std::string_view raw) {
  if (raw.ends_with('\r')) raw.remove_suffix(1);
  if (raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
  return Trim(raw);
}

struct TKeyLine {
  std::string_view key;
  std::string_view value;
};

// One line of a file and what it is: a section header, a key line, or neither (a comment, a blank
// or other text). A line is read once, however many lookups and changes then pass over it.
struct TLine {
  std::string_view raw;
  std::optional<std::string_view> section;
  std::optional<TKeyLine> entry;
};

TLine ReadLine(std::string_view raw) {
  TLine line{raw, std::nullopt, std::nullopt};
  // Without a bracket or an equals sign a line is neither, and most lines of a long file are such.
  if (raw.find('[') == raw.npos && raw.find('=') == raw.npos) return line;
  const std::string_view content = Content(raw);
  if (const auto close = content.find(']'); content.starts_with('[') && close != content.npos) {
    line.section = Trim(content.substr(1, close - 1));
  } else if (const auto equals = content.find('=');
             !content.starts_with(';') && equals != content.npos) {
    line.entry = TKeyLine{Trim(content.substr(0, equals)), Trim(content.substr(equals + 1))};
  }
  return line;
}

// Takes the next line off the bytes left, without its line feed, as std::getline gives it.
std::string_view NextLine(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

// A file's lines as they stand, without their line feeds; a carriage return stays part of its line.
// The lines view the old bytes, which must outlive the text, or lines made by a change; no line is
// copied.
struct TIniText {
  std::vector<TLine> lines;
  std::deque<std::string> made;  // a deque, so the views into earlier lines stay valid
  bool crlf = false;
};

TIniText ParseIni(std::string_view bytes) {
  TIniText text;
  // Counted first, so the lines are not moved again and again as the list grows.
  std::size_t feeds = 0;
  for (auto at = bytes.find('\n'); at != bytes.npos; at = bytes.find('\n', at + 1)) ++feeds;
  text.lines.reserve(feeds + 1);
  while (!bytes.empty()) text.lines.push_back(ReadLine(NextLine(bytes)));
  text.crlf = !text.lines.empty() && text.lines.front().raw.ends_with('\r');
  return text;
}

// A missing file reads as empty; one that is there but cannot be read gives nothing.
std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  THostFileBytes read = ReadHostFile(file, kMaxProfileBytes);
  if (read.kind == THostFileKind::Refused) return std::nullopt;
  return std::move(read.bytes);
}

// The lines of a section: from its header up to the next header. Empty when there is none.
struct TSectionSpan {
  std::size_t header = 0;
  std::size_t end = 0;
  bool found = false;
};

TSectionSpan FindSection(const std::vector<TLine>& lines, std::string_view section) {
  TSectionSpan span;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].section) continue;
    if (span.found) {
      span.end = i;
      return span;
    }
    if (SameName(*lines[i].section, section)) span = {i, lines.size(), true};
  }
  return span;
}

std::optional<std::size_t> FindKey(const std::vector<TLine>& lines, const TSectionSpan& span,
                                   std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    if (lines[i].entry && SameName(lines[i].entry->key, key)) return i;
  }
  return std::nullopt;
}

TLine MadeLine(TIniText& text, std::string raw) {
  return ReadLine(text.made.emplace_back(std::move(raw)));
}

// The section is found once for all the keys set and its span kept up to date here, as a search per
// key would read every line of the file again.
void SetKey(TIniText& text, TSectionSpan& span, std::string_view section, std::string_view key,
            std::string_view value) {
  const std::string ending = text.crlf ? "\r" : "";
  const auto entry_line = [&](std::string_view name) {
    return MadeLine(text, std::string(name) + "=" + std::string(value) + ending);
  };
  if (!span.found) {
    text.lines.push_back(MadeLine(text, "[" + std::string(section) + "]" + ending));
    text.lines.push_back(entry_line(key));
    span = {text.lines.size() - 2, text.lines.size(), true};
    return;
  }
  if (const auto at = FindKey(text.lines, span, key)) {
    // The key keeps the spelling the file gave it.
    text.lines[*at] = entry_line(text.lines[*at].entry->key);
    return;
  }
  // A new key goes after the section's last non-blank line, before blank lines that part sections.
  std::size_t insert_at = span.end;
  while (insert_at > span.header + 1 && Content(text.lines[insert_at - 1].raw).empty()) --insert_at;
  text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry_line(key));
  ++span.end;
}

}  // namespace

std::filesystem::path GetWindowsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The base directory rules ignore a relative XDG_CONFIG_HOME.
  const std::filesystem::path base = (config != nullptr && *config == '/')
                                         ? std::filesystem::path(config)
                                         : HomeFolder() / kDefaultConfigFolder;
  const std::filesystem::path folder = base / kAppFolder;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

// One pass: the first section of the name, up to the next header, holds the keys; it stops once
// every key is found.
std::vector<std::string> ProfileStringsIn(std::string_view ini_bytes, std::string_view section,
                                          std::span<const std::string_view> keys,
                                          std::string_view default_value) {
  std::vector<std::string> values(keys.size(), std::string(default_value));
  std::vector<bool> found(keys.size(), false);
  std::size_t missing = keys.size();
  bool in_section = false;
  while (missing > 0 && !ini_bytes.empty()) {
    const std::string_view raw = NextLine(ini_bytes);
    // Outside the section only a header counts, and a line without a bracket is none.
    if (!in_section && raw.find('[') == raw.npos) continue;
    const TLine line = ReadLine(raw);
    if (line.section) {
      if (in_section) break;
      in_section = SameName(*line.section, section);
      continue;
    }
    if (!in_section || !line.entry) continue;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (found[i] || !SameName(line.entry->key, keys[i])) continue;
      values[i] = line.entry->value;
      found[i] = true;
      --missing;
    }
  }
  return values;
}

std::string ProfileStringIn(std::string_view ini_bytes, std::string_view section,
                            std::string_view key, std::string_view default_value) {
  return std::move(ProfileStringsIn(ini_bytes, section, {&key, 1}, default_value).front());
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value,
                                    const std::filesystem::path& file) {
  const auto bytes = ReadBytes(file);
  if (!bytes) return std::string(default_value);
  return ProfileStringIn(*bytes, section, key, default_value);
}

std::string ProfileWithEntries(std::string_view ini_bytes, std::string_view section,
                               std::span<const TProfileEntry> entries) {
  TIniText text = ParseIni(ini_bytes);
  TSectionSpan span = FindSection(text.lines, section);
  for (const TProfileEntry& entry : entries) SetKey(text, span, section, entry.key, entry.value);
  std::string bytes;
  bytes.reserve(ini_bytes.size() + text.lines.size() + 1);
  for (const TLine& line : text.lines) {
    bytes += line.raw;
    bytes += '\n';
  }
  return bytes;
}

bool WritePrivateProfileStrings(std::string_view section, std::span<const TProfileEntry> entries,
                                const std::filesystem::path& file) {
  const auto bytes = ReadBytes(file);
  // Writing over a file that could not be read would lose what it holds.
  if (!bytes) return false;
  return ReplaceHostFile(file, ProfileWithEntries(*bytes, section, entries));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file) {
  const TProfileEntry entry{key, value};
  return WritePrivateProfileStrings(section, {&entry, 1}, file);
}

}  // namespace kova

// One pass over the folder's names; the new name must be free, and the rename never replaces.
#include "tools/namefix.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>

#include "core/cp932.h"
#include "core/utf8.h"
#include "tools/makeerrors.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    throw EMakeFileError("cannot read the folder '" + folder.string() + "': " + error.message());
  }
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : entries) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Never replaces what appeared at the new name meanwhile; the reason when it fails.
std::optional<std::string> RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return std::nullopt;
  }
  // A file system that cannot promise this gets the check just made instead.
  if (errno == EINVAL && std::rename(from.c_str(), to.c_str()) == 0) return std::nullopt;
  return std::strerror(errno);
}

}  // namespace

std::vector<TNameFix> FixCp932Names(const fs::path& folder, bool dry_run) {
  std::vector<TNameFix> fixes;
  std::set<std::string> taken;  // by a rename of this pass, dry or not
  for (const std::string& name : NamesIn(folder)) {
    if (IsUtf8(name)) continue;
    const std::optional<std::string> utf8 = Cp932ToUtf8IfValid(name);
    if (!utf8) {
      fixes.push_back({name, {}, TNameFix::Outcome::Undecodable, {}});
      continue;
    }
    TNameFix fix{name, *utf8, TNameFix::Outcome::WouldRename, {}};
    if (taken.contains(*utf8) || Exists(folder / *utf8)) {
      fix.outcome = TNameFix::Outcome::Refused;
    } else if (!dry_run) {
      const std::optional<std::string> failure =
          RenameWithoutReplacing(folder / name, folder / *utf8);
      fix.outcome = failure ? TNameFix::Outcome::Failed : TNameFix::Outcome::Renamed;
      fix.reason = failure.value_or("");
    }
    if (fix.outcome == TNameFix::Outcome::Renamed || fix.outcome == TNameFix::Outcome::WouldRename)
      taken.insert(*utf8);
    fixes.push_back(std::move(fix));
  }
  return fixes;
}

std::string PrintableName(const std::string& bytes) {
  if (IsUtf8(bytes)) return bytes;
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  constexpr unsigned kFirstNonAscii = 0x80;
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kFirstNonAscii) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHexDigits[byte >> 4];
      shown += kHexDigits[byte & 0xF];
    }
  }
  return shown;
}

std::string NameFixLine(const TNameFix& fix) {
  const std::string from = "'" + PrintableName(fix.from) + "'";
  const std::string to = "'" + fix.to + "'";
  switch (fix.outcome) {
    case TNameFix::Outcome::Renamed:
      return "renamed " + from + " to " + to;
    case TNameFix::Outcome::WouldRename:
      return "would rename " + from + " to " + to;
    case TNameFix::Outcome::Refused:
      return "left " + from + ": " + to + " already exists";
    case TNameFix::Outcome::Failed:
      return "cannot rename " + from + " to " + to + ": " + fix.reason;
    case TNameFix::Outcome::Undecodable:
      return "left " + from + ": its name is neither UTF-8 nor CP932";
  }
  return {};
}

}  // namespace kova

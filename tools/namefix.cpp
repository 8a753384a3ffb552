// One pass over the folder's names; the new name must be free, and the rename never replaces.
// Then one pass over its links, so that none is left pointing at a name the first pass changed.
#include "tools/namefix.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <system_error>

#include "core/cp932.h"
#include "core/messages.h"
#include "core/utf8.h"
#include "host/folderfiles.h"
#include "tools/makeerrors.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Renames the entries of one folder whose names are CP932 and not UTF-8, then repoints the links
// in it that led to them; subfolders are not entered. FixCp932Names lists the names and records
// the links before it changes anything, then notes each rename in a map from old to new name.
// FixLinks uses that map and the earlier record to rewrite targets or report links left dangling.
// A dry run fills the same map without touching the disk, so its plan covers links too. Trouble
// with one entry becomes a TNameFix record, while a folder that cannot be opened throws.
constexpr char kTemporaryLinkPrefix[] = ".kova100-link-";
constexpr int kNameAttempts = 100;
constexpr std::string_view kHereComponent = "./";

// The old name of each entry renamed in the run, dry or not, and its new one.
using TRenames = std::map<std::string, std::string>;

// A link as it stood before any rename.
struct TLink {
  std::string name;
  std::string target;
  // Whether the link led to something before the run; a link that was already broken is not
  // reported as left dangling.
  bool resolved;
};

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    throw EMakeFileError(
        {msg::kFolderUnreadable, {PrintableName(folder.string()), error.message()}});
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
  // symlink_status does not follow links, so a dangling link still counts as occupying its name.
  return fs::exists(fs::symlink_status(path, error));
}

std::vector<TLink> LinksIn(const fs::path& folder, const std::vector<std::string>& names) {
  std::vector<TLink> links;
  for (const std::string& name : names) {
    std::error_code error;
    const fs::path target = fs::read_symlink(folder / name, error);
    if (error) continue;  // not a link
    // Here exists does follow the link, so it tells whether the target can be reached.
    links.push_back({name, target.string(), fs::exists(folder / name, error)});
  }
  return links;
}

// Never replaces what appeared at the new name meanwhile; the reason when it fails.
std::optional<std::string> RenameNewName(const fs::path& from, const fs::path& to) {
  int error = RenameWithoutReplacing(from, to);
  // A file system that cannot promise this gets the check just made instead.
  if (error == EINVAL) error = RenameEntry(from, to);
  if (error == 0) return std::nullopt;
  return std::strerror(error);
}

// The target with its first component renamed, when it is relative and starts with a renamed name.
std::optional<std::string> Retargeted(std::string_view target, const TRenames& renames) {
  std::string kept;
  // Sets each leading "./" aside for the lookup and keeps it for the result: with old renamed to
  // new, "./old/a.txt" becomes "./new/a.txt".
  while (target.starts_with(kHereComponent)) {
    kept += kHereComponent;
    target.remove_prefix(kHereComponent.size());
  }
  // An absolute target gives an empty first component, which is no key of the map, so it is left
  // alone.
  const std::size_t end = std::min(target.find('/'), target.size());
  const auto renamed = renames.find(std::string(target.substr(0, end)));
  if (target.empty() || renamed == renames.end()) return std::nullopt;
  return kept + renamed->second + std::string(target.substr(end));
}

// A new link made beside the old one and moved over it, so the link is never missing.
std::optional<std::string> Relink(const fs::path& link, const std::string& target) {
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path temporary =
        link.parent_path() / (kTemporaryLinkPrefix + std::to_string(random()));
    if (const int error = MakeLink(target, temporary)) {
      if (error == EEXIST) continue;
      return std::strerror(error);
    }
    const int error = RenameEntry(temporary, link);
    if (error == 0) return std::nullopt;
    RemoveEntry(temporary);
    return std::strerror(error);
  }
  return std::strerror(EEXIST);
}

std::vector<TNameFix> FixLinks(const fs::path& folder, const std::vector<TLink>& links,
                               const TRenames& renames, bool dry_run) {
  std::vector<TNameFix> fixes;
  for (const TLink& link : links) {
    const auto renamed = renames.find(link.name);
    // The link itself may have been renamed by the first pass; in a dry run it still stands under
    // its old name.
    const std::string name = dry_run || renamed == renames.end() ? link.name : renamed->second;
    if (const std::optional<std::string> target = Retargeted(link.target, renames)) {
      TNameFix fix{name, *target, TNameFix::Outcome::WouldRelink, {}};
      if (!dry_run) {
        const std::optional<std::string> failure = Relink(folder / name, *target);
        fix.outcome = failure ? TNameFix::Outcome::LinkFailed : TNameFix::Outcome::Relinked;
        fix.reason = failure.value_or("");
      }
      fixes.push_back(std::move(fix));
    } else if (!dry_run && link.resolved) {
      std::error_code error;
      // Finds links that worked before and no longer do, and that Retargeted could not mend, such
      // as one reaching a renamed entry by an absolute path.
      if (!fs::exists(folder / name, error)) {
        // For this outcome the reason field carries the old target, which NameFixMessage prints.
        fixes.push_back({name, {}, TNameFix::Outcome::LinkLeft, link.target});
      }
    }
  }
  return fixes;
}

}  // namespace

std::vector<TNameFix> FixCp932Names(const fs::path& folder, bool dry_run) {
  std::vector<TNameFix> fixes;
  const std::vector<std::string> names = NamesIn(folder);
  const std::vector<TLink> links = LinksIn(folder, names);
  TRenames renames;
  std::set<std::string> taken;  // by a rename of this pass, dry or not
  for (const std::string& name : names) {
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
      const std::optional<std::string> failure = RenameNewName(folder / name, folder / *utf8);
      fix.outcome = failure ? TNameFix::Outcome::Failed : TNameFix::Outcome::Renamed;
      fix.reason = failure.value_or("");
    }
    if (fix.outcome == TNameFix::Outcome::Renamed ||
        fix.outcome == TNameFix::Outcome::WouldRename) {
      taken.insert(*utf8);
      renames.emplace(name, *utf8);
    }
    fixes.push_back(std::move(fix));
  }
  for (TNameFix& fix : FixLinks(folder, links, renames, dry_run)) fixes.push_back(std::move(fix));
  return fixes;
}

std::string PrintableName(const std::string& bytes) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7F;
  constexpr unsigned char kFirstNonAscii = 0x80;
  // U+0080 to U+009F, the C1 controls, are these two bytes in UTF-8.
  constexpr unsigned char kC1Lead = 0xC2;
  constexpr unsigned char kLastC1Trail = 0x9F;
  const bool utf8 = IsUtf8(bytes);
  const auto hex = [](unsigned char byte) {
    return std::string{kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
  };
  std::string shown;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const unsigned char next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte < kFirstPrintable || byte == kDelete || (!utf8 && byte >= kFirstNonAscii)) {
      shown += "\\x" + hex(byte);
    } else if (utf8 && byte == kC1Lead && next <= kLastC1Trail) {
      shown += "\\u00" + hex(next);
      ++i;
    } else {
      shown += bytes[i];
    }
  }
  return shown;
}

namespace {

msg::TMessage NameFixMessage(const TNameFix& fix) {
  const std::string from = PrintableName(fix.from);
  const std::string to = PrintableName(fix.to);
  switch (fix.outcome) {
    case TNameFix::Outcome::Renamed:
      return {msg::kNameRenamed, {from, to}};
    case TNameFix::Outcome::WouldRename:
      return {msg::kNameWouldRename, {from, to}};
    case TNameFix::Outcome::Refused:
      return {msg::kNameTaken, {from, to}};
    case TNameFix::Outcome::Failed:
      return {msg::kNameNotRenamed, {from, to, fix.reason}};
    case TNameFix::Outcome::Undecodable:
      return {msg::kNameUndecodable, {from}};
    case TNameFix::Outcome::Relinked:
      return {msg::kLinkRelinked, {from, to}};
    case TNameFix::Outcome::WouldRelink:
      return {msg::kLinkWouldRelink, {from, to}};
    case TNameFix::Outcome::LinkFailed:
      return {msg::kLinkNotRelinked, {from, to, fix.reason}};
    case TNameFix::Outcome::LinkLeft:
      return {msg::kLinkLeftDangling, {from, PrintableName(fix.reason)}};
  }
  return {msg::kNameUndecodable, {from}};
}

}  // namespace

std::string NameFixLine(const TNameFix& fix) { return msg::Text(NameFixMessage(fix)); }

}  // namespace kova

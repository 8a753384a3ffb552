// errno to the messages the game has always shown for file errors.
#include "core/fileerrors.h"

#include <cerrno>
#include <system_error>

#include "core/messages.h"

namespace kova {

namespace {

// Turns an errno value into the exception a caller can throw, with the code kept inside it. ENOENT
// does not tell a missing file from a missing folder, so the disk is asked again about the folder.
bool FolderIsMissing(const std::filesystem::path& path) {
  const auto folder = path.parent_path();
  if (folder.empty()) return false;  // the current folder
  std::error_code ignored;
  // The error_code form does not throw; a folder that cannot be examined gives false and so counts
  // as missing.
  return !std::filesystem::is_directory(folder, ignored);
}

msg::TMessage MessageFor(int error_code, const std::filesystem::path& path) {
  switch (error_code) {
    case ENOENT:
      return FolderIsMissing(path) ? msg::kInvalidFileName : msg::kFileNotFound;
    case ENOTDIR:
      return msg::kInvalidFileName;
    case EMFILE:
    case ENFILE:
      return msg::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
      return msg::kFileAccessDenied;
    default:
      return msg::IoError(error_code);
  }
}

}  // namespace

EInOutError FileError(int error_code, const std::filesystem::path& path) {
  return EInOutError(MessageFor(error_code, path), error_code);
}

}  // namespace kova

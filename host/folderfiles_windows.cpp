// The folder operations on Win32 calls with wide names. The lock is the sharing mode: a held file
// is open for writing and shares no writing, so no other open for writing succeeds while it is
// held, and the system drops it with the process.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "host/folderfiles.h"
#include "host/names.h"
#include "host/winerrors.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Does the folder work through Win32, where LastErrno turns a failed call's code into an errno
// value. CreateFileW opens a file and claims it in one step, so MakeNew and TakeLeft need no
// separate lock. WriteAndFlush and ReadAll then use the handle kept in handle_ and share its file
// position, and Release closes it, which ends the hold.
constexpr DWORD kHeldAccess = GENERIC_READ | GENERIC_WRITE;
// Others may read it, and it may be moved or removed while held, by its holder too.
constexpr DWORD kHeldSharing = FILE_SHARE_READ | FILE_SHARE_DELETE;

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::optional<BY_HANDLE_FILE_INFORMATION> EntryInformation(const fs::path& path) {
  // Asking for attributes alone does not clash with the sharing mode of a held file. Backup
  // semantics let CreateFileW open a folder, and the reparse flag opens a link itself, not its
  // target.
  const THandle handle(::CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!handle.Valid() || !::GetFileInformationByHandle(handle.Get(), &information)) {
    return std::nullopt;
  }
  return information;
}

}  // namespace

std::pair<THeldFile, int> THeldFile::MakeNew(const fs::path& path) {
  THeldFile held;
  const HANDLE handle = ::CreateFileW(path.c_str(), kHeldAccess, kHeldSharing, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  // CREATE_NEW fails on a name already in use, which comes back as EEXIST, so an existing file is
  // never opened here.
  if (handle == INVALID_HANDLE_VALUE) return {THeldFile(), LastErrno()};
  held.handle_ = reinterpret_cast<std::intptr_t>(handle);
  return {std::move(held), 0};
}

std::optional<THeldFile> THeldFile::TakeLeft(const fs::path& path) {
  if (KindOfEntry(path) != TEntryKind::Other) return std::nullopt;
  const HANDLE handle = ::CreateFileW(path.c_str(), kHeldAccess, kHeldSharing, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  THeldFile held;
  held.handle_ = reinterpret_cast<std::intptr_t>(handle);
  // CreateFileW can open devices and pipes by name too; only a file on a disk is kept.
  if (::GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
  return held;
}

int THeldFile::WriteAndFlush(std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile counts in a DWORD, so one turn asks for at most 1 GiB; without the cap, a size of
    // 4 GiB would cast to 0.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    DWORD written = 0;
    if (!::WriteFile(AsHandle(handle_), bytes.data(), wanted, &written, nullptr)) {
      return LastErrno();
    }
    if (written == 0) return EIO;
    bytes.remove_prefix(written);
  }
  return ::FlushFileBuffers(AsHandle(handle_)) ? 0 : LastErrno();
}

std::optional<std::string> THeldFile::ReadAll(std::size_t max_bytes) {
  std::string text;
  char chunk[4096];
  for (;;) {
    DWORD got = 0;
    // A file of exactly max_bytes passes, since the read after its last byte gets 0 and the sum
    // does not grow.
    if (!::ReadFile(AsHandle(handle_), chunk, sizeof chunk, &got, nullptr) ||
        text.size() + got > max_bytes) {
      return std::nullopt;
    }
    if (got == 0) return text;
    text.append(chunk, got);
  }
}

void THeldFile::Release() noexcept {
  if (handle_ != -1) ::CloseHandle(AsHandle(handle_));
  // With -1 stored, a second Release does nothing, and a handle number the system has reused is
  // not closed by mistake.
  handle_ = -1;
}

TEntryKind KindOfEntry(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return TEntryKind::Missing;
  // A link or junction to a folder carries both flags, and the reparse flag makes it Other.
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
  return folder ? TEntryKind::Folder : TEntryKind::Other;
}

std::pair<TEntryKind, int> KindFollowingLinks(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {TEntryKind::Missing, LastErrno()};
  return {(attributes & FILE_ATTRIBUTE_DIRECTORY) ? TEntryKind::Folder : TEntryKind::Other, 0};
}

bool SameEntry(const fs::path& a, const fs::path& b) {
  const auto left = EntryInformation(a);
  const auto right = EntryInformation(b);
  // A file index is unique only within its volume, so the serial numbers must match too. An entry
  // that cannot be opened matches nothing.
  return left && right && left->dwVolumeSerialNumber == right->dwVolumeSerialNumber &&
         left->nFileIndexHigh == right->nFileIndexHigh &&
         left->nFileIndexLow == right->nFileIndexLow;
}

int MakeFolder(const fs::path& path) {
  return ::CreateDirectoryW(path.c_str(), nullptr) ? 0 : LastErrno();
}

void RemoveEmptyFolder(const fs::path& path) noexcept { ::RemoveDirectoryW(path.c_str()); }

// Windows has no flush of a folder's entries for a program to ask for; every move here writes
// through instead.
int FlushFolder(const fs::path&) { return 0; }

int RenameEntry(const fs::path& from, const fs::path& to) {
  // Without MOVEFILE_COPY_ALLOWED a file is not copied to another volume; the move fails and gives
  // EXDEV.
  return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : LastErrno();
}

int RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  // With no replace flag, an existing target makes the move fail with EEXIST.
  return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : LastErrno();
}

int RemoveEntry(const fs::path& path) { return ::DeleteFileW(path.c_str()) ? 0 : LastErrno(); }

int MakeLink(const std::string& target, const fs::path& link) {
  const fs::path to = PathOfBytes(target);
  // The flag lets a user without administrator rights make links where developer mode is on.
  return ::CreateSymbolicLinkW(link.c_str(), to.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
             ? 0
             : LastErrno();
}

fs::path HomeFolder() {
  // An empty USERPROFILE counts as unset, and the current folder is used.
  if (const wchar_t* home = ::_wgetenv(L"USERPROFILE"); home != nullptr && *home != L'\0') {
    return home;
  }
  return ".";
}

}  // namespace kova

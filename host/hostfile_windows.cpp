// Reading and replacing files with checks at every step, on Win32 calls with wide names.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

#include "host/hostfile.h"
#include "host/winerrors.h"

namespace kova {

namespace {

// A mark no file of the player's is likely to carry, then six random letters.
constexpr std::wstring_view kTempMark = L".tmp-";
constexpr std::size_t kTempRandom = 6;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kNameAttempts = 100;
// Others may read, write and move the file while it is read, as they may on POSIX.
constexpr DWORD kReadSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool NothingThere(int error) { return error == ENOENT || error == ENOTDIR; }

struct TOpened {
  HANDLE handle = INVALID_HANDLE_VALUE;
  int error = 0;
  bool no_file = false;  // something is there, but no regular file
};

// A device name or a folder is refused before the open; the open itself is checked to be a file
// on a disk, in case the name was replaced in between.
TOpened OpenChecked(const std::filesystem::path& file) {
  if (IsDeviceName(file)) return {INVALID_HANDLE_VALUE, ENOENT, true};
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {INVALID_HANDLE_VALUE, LastErrno()};
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {INVALID_HANDLE_VALUE, EISDIR, true};
  THandle handle(::CreateFileW(file.c_str(), GENERIC_READ, kReadSharing, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.Valid()) return {INVALID_HANDLE_VALUE, LastErrno()};
  if (::GetFileType(handle.Get()) != FILE_TYPE_DISK) return {INVALID_HANDLE_VALUE, ENOENT, true};
  return {handle.Take()};
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), wanted, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A writer that died before its move leaves its temporary file behind. A live writer holds its
// own open without sharing, so the files that can be deleted are the ones left.
void RemoveLeftTemps(const std::filesystem::path& file) {
  const std::wstring prefix = file.filename().wstring() + std::wstring(kTempMark);
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::wstring name = entry.path().filename().wstring();
    if (name.size() == prefix.size() + kTempRandom && name.starts_with(prefix)) {
      ::DeleteFileW(entry.path().c_str());
    }
  }
}

// Only a regular file that may be written, or nothing, is replaced.
bool MayReplace(const std::filesystem::path& target) {
  if (IsDeviceName(target)) return false;
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrno() == ENOENT;
  return (attributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

std::wstring RandomLetters() {
  static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::wstring letters;
  for (std::size_t i = 0; i < kTempRandom; ++i) letters += kLetters[random() % 36];
  return letters;
}

}  // namespace

THostFileIn::THostFileIn(const std::filesystem::path& file, std::uint64_t max_bytes) {
  const TOpened opened = OpenChecked(file);
  if (opened.handle == INVALID_HANDLE_VALUE) {
    Refuse(opened.error);
    if (!opened.no_file && NothingThere(opened.error)) kind_ = THostFileKind::Missing;
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(opened.handle);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(opened.handle, &size) || size.QuadPart < 0) {
    Refuse(LastErrno());
    return;
  }
  if (static_cast<std::uint64_t>(size.QuadPart) > max_bytes) {
    Refuse(EFBIG);
    return;
  }
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  kind_ = THostFileKind::Read;
}

void THostFileIn::Refuse(int error) {
  kind_ = THostFileKind::Refused;
  error_ = error;
}

THostFileIn::~THostFileIn() {
  if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::optional<std::string_view> THostFileIn::Next() {
  if (kind_ != THostFileKind::Read) return std::nullopt;
  if (done_ == size_) return std::string_view();
  if (!buffer_) buffer_ = std::make_unique<char[]>(kReadChunk);
  const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(kReadChunk, size_ - done_));
  DWORD got = 0;
  if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), buffer_.get(), wanted, &got, nullptr)) {
    error_ = LastErrno();
    return std::nullopt;
  }
  if (got == 0) return std::nullopt;
  done_ += got;
  return std::string_view(buffer_.get(), got);
}

int OpenRegularFile(const std::filesystem::path& file) {
  const TOpened opened = OpenChecked(file);
  if (opened.handle == INVALID_HANDLE_VALUE) return -1;
  const int fd =
      ::_open_osfhandle(reinterpret_cast<std::intptr_t>(opened.handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) ::CloseHandle(opened.handle);
  return fd;
}

void CloseDescriptor(int fd) noexcept { ::_close(fd); }

// The temporary file is held without sharing until it is closed, so no other writer's cleaning
// deletes it; the move writes through to the disk before it returns.
bool ReplaceHostFile(const std::filesystem::path& file, std::string_view bytes) {
  if (!MayReplace(file)) return false;
  RemoveLeftTemps(file);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path temp = file;
    temp += std::wstring(kTempMark) + RandomLetters();
    HANDLE handle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS) continue;
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteAll(handle, bytes) && ::FlushFileBuffers(handle);
    const bool closed = ::CloseHandle(handle);
    if (!written || !closed ||
        !::MoveFileExW(temp.c_str(), file.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      ::DeleteFileW(temp.c_str());
      return false;
    }
    return true;
  }
  return false;
}

}  // namespace kova

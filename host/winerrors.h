// Windows' own error numbers as the errno values the rest of the game tells the player about.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace kova {

int ErrnoOf(DWORD windows_error);
// The last error of the calling thread, as errno.
int LastErrno();

// An open handle closed with its owner.
class THandle {
 public:
  explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~THandle() {
    if (Valid()) ::CloseHandle(handle_);
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }
  HANDLE Take() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

// The reserved names that open a device in any folder, with any extension: CON, NUL, COM1...
bool IsDeviceName(const std::filesystem::path& path);

}  // namespace kova

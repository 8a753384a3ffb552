// A fresh folder for test files, removed with everything in it when the test ends.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace kova::testing {

class TempFolder {
 public:
  // A new name the folder is made under, so that no other test's folder is taken.
  TempFolder() {
    std::random_device random;
    for (;;) {
      char name[32];
      std::snprintf(name, sizeof name, "kova-core-%08x", static_cast<unsigned>(random()));
      path_ = std::filesystem::temp_directory_path() / name;
      if (std::filesystem::create_directory(path_)) return;
    }
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes the bytes exactly as given and returns the file's path.
  std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
    // UTF-8, as names are on POSIX, where Windows would take the narrow name as its code page.
    const auto file = path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kova::testing

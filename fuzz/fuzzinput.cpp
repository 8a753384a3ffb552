// The one temporary folder per fuzz process, and writing each input into it.
#include "fuzz/fuzzinput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace kova::fuzz {

namespace {

class TInputFolder {
 public:
  TInputFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kova-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~TInputFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TInputFolder(const TInputFolder&) = delete;
  TInputFolder& operator=(const TInputFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::filesystem::path WriteInput(std::string_view file_name, const std::uint8_t* data,
                                 std::size_t size) {
  static const TInputFolder folder;
  const std::filesystem::path file = folder.Path() / file_name;
  // Overwritten in place and then cut: a file emptied before each write would make ext4 flush it
  // to disk on every close, and the run would wait on the disk instead of fuzzing.
  constexpr mode_t kFileMode = 0600;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
  if (fd < 0) throw std::runtime_error("cannot open the fuzz input");
  std::size_t done = 0;
  while (done < size) {
    const ssize_t written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  const bool cut = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  if (::close(fd) != 0 || done != size || !cut) {
    throw std::runtime_error("cannot write the fuzz input");
  }
  return file;
}

std::string ReadBack(const std::filesystem::path& file) {
  std::string bytes;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  constexpr std::size_t kChunk = 4096;
  char chunk[kChunk];
  for (ssize_t got; (got = ::read(fd, chunk, kChunk)) > 0;)
    bytes.append(chunk, static_cast<std::size_t>(got));
  ::close(fd);
  return bytes;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace kova::fuzz

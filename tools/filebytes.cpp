// Reads and writes through std::fstream, checked after every step.
#include "tools/filebytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "tools/makeerrors.h"

namespace kova {

// Moves whole files between disk and memory as raw bytes, without translating line ends.
// ReadFileBytes tests existence, kind and opening in turn, so each has its own message, while
// WriteFileBytes reports its failures with a single one.
std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    throw EMakeFileError({msg::kMakeNoSuchFile, {path.string()}});
  }
  if (!std::filesystem::is_regular_file(path, error)) {
    throw EMakeFileError({msg::kMakeNotARegularFile, {path.string()}});
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) throw EMakeFileError({msg::kMakeCannotOpenFile, {path.string()}});
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw EMakeFileError({msg::kMakeCannotReadFile, {path.string()}});
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check below covers a failed open, write or
  // flush alike.
  out.close();
  if (!out) throw EMakeFileError({msg::kMakeCannotWriteFile, {path.string()}});
}

}  // namespace kova

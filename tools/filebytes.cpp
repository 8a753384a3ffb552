// Reads through the host's one reader, writes through std::fstream, checked after every step.
#include "tools/filebytes.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "host/hostfile.h"
#include "tools/makeerrors.h"

namespace kova {

// Moves whole files between disk and memory as raw bytes, and turns each failure into an
// EMakeFileError carrying the path. Existence and file type are checked before opening, so a
// missing path or a folder gets its own message.
std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    throw EMakeFileError({msg::kMakeNoSuchFile, {path.string()}});
  }
  if (!std::filesystem::is_regular_file(path, error)) {
    throw EMakeFileError({msg::kMakeNotARegularFile, {path.string()}});
  }
  THostFileIn in(path, std::numeric_limits<std::uint64_t>::max());
  if (in.Kind() != THostFileKind::Read) {
    throw EMakeFileError({msg::kMakeCannotOpenFile, {path.string()}});
  }
  std::optional<std::string> bytes = ReadAll(in);
  if (!bytes) throw EMakeFileError({msg::kMakeCannotReadFile, {path.string()}});
  return std::move(*bytes);
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // One test is enough for all three steps: a failed open, write or closing flush leaves the
  // stream's error state set.
  if (!out) throw EMakeFileError({msg::kMakeCannotWriteFile, {path.string()}});
}

}  // namespace kova

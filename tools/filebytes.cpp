// Reads and writes through std::fstream, checked after every step.
#include "tools/filebytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "tools/makeerrors.h"

namespace kova {

namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    throw EMakeFileError("no such file: " + Quoted(path));
  }
  if (!std::filesystem::is_regular_file(path, error)) {
    throw EMakeFileError("not a regular file: " + Quoted(path));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) throw EMakeFileError("cannot open " + Quoted(path));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw EMakeFileError("cannot read " + Quoted(path));
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw EMakeFileError("cannot write " + Quoted(path));
}

}  // namespace kova

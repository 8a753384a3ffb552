// A digest of a puzzle set's files built from their bytes as they are read, file after file, so a
// load digests the very bytes it took its board and picture from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sha256.h"

namespace kova {

class TSetDigest {
 public:
  // The next bytes of the file being read.
  void Add(std::string_view bytes);
  // That file read to its end; the next bytes are the next file's.
  void EndFile();
  // In place of a file that is not there or is no regular file.
  void Absent();
  // Equal for equal files in the same order.
  std::string Result() const;

 private:
  TSha256 set_;
  TSha256 file_;
  std::uint64_t size_ = 0;
};

}  // namespace kova

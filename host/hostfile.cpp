// What both systems' readers share: a whole file read through THostFileIn.
#include "host/hostfile.h"

namespace kova {

THostFileBytes ReadHostFile(const std::filesystem::path& file, std::uint64_t max_bytes) {
  THostFileIn in(file, max_bytes);
  THostFileBytes read{in.Kind(), {}};
  if (read.kind != THostFileKind::Read) return read;
  read.bytes.reserve(static_cast<std::size_t>(in.Size()));
  for (;;) {
    const std::optional<std::string_view> chunk = in.Next();
    if (!chunk) return {THostFileKind::Refused, {}};
    if (chunk->empty()) return read;
    read.bytes += *chunk;
  }
}

}  // namespace kova

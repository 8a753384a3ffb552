// What both systems' readers share: a whole file read through THostFileIn.
#include "host/hostfile.h"

namespace kova {

// Drains an open reader into one string until an empty chunk marks the end; ReadHostFile opens the
// reader and drains it only when its kind is Read.
std::optional<std::string> ReadAll(THostFileIn& in) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(in.Size()));
  for (;;) {
    const std::optional<std::string_view> chunk = in.Next();
    if (!chunk) return std::nullopt;
    if (chunk->empty()) return bytes;
    bytes += *chunk;
  }
}

THostFileBytes ReadHostFile(const std::filesystem::path& file, std::uint64_t max_bytes) {
  THostFileIn in(file, max_bytes);
  if (in.Kind() != THostFileKind::Read) return {in.Kind(), {}};
  std::optional<std::string> bytes = ReadAll(in);
  // The bytes read before the failure are dropped, so no caller sees part of a file.
  if (!bytes) return {THostFileKind::Refused, {}};
  return {THostFileKind::Read, std::move(*bytes)};
}

}  // namespace kova

// The records file's read and write under its lock: the file as it is now, never as it was read.
#include "forms/recordkeeperfile.h"

#include <optional>

#include "platform/recordsfile.h"

namespace kova {

namespace {

// Whole records or none: every write replaces the file by a rename, so no lock is needed to read.
std::optional<TKeptRecords> ReadWhole(const std::filesystem::path& file) {
  const TRecordsBytes read = ReadRecordsFile(file);
  if (read.kind == TRecordsBytes::TKind::Missing) return TKeptRecords{};
  if (read.kind != TRecordsBytes::TKind::Read) return std::nullopt;
  std::optional<TPuzzleRecords> records = ParseRecords(read.bytes);
  if (!records) return std::nullopt;
  return TKeptRecords{TKeptRecords::TKind::Read, *records};
}

// With the lock held, so what is set aside is the damaged file and not another game's new one.
TKeptRecords ReadLocked(const std::filesystem::path& file) {
  if (std::optional<TKeptRecords> kept = ReadWhole(file)) return *kept;
  if (!SetRecordsAside(file)) return {TKeptRecords::TKind::Stuck, {}};
  return {TKeptRecords::TKind::SetAside, {}};
}

}  // namespace

TKeptRecords ReadKeptRecords(const std::filesystem::path& file) {
  if (std::optional<TKeptRecords> kept = ReadWhole(file)) return *kept;
  const TRecordsLock lock(file);
  if (!lock.Held()) return {TKeptRecords::TKind::Stuck, {}};
  return ReadLocked(file);
}

TSharedRecords ShareRecords(const std::filesystem::path& file, const TGameShare& share) {
  const TRecordsLock lock(file);
  if (!lock.Held()) return {};
  const TKeptRecords kept = ReadLocked(file);
  if (kept.kind == TKeptRecords::TKind::Stuck) return {};
  return {.written = WriteRecordsFile(file, FormatRecords(CombineRecords(kept.records, share))),
          .set_aside = kept.kind == TKeptRecords::TKind::SetAside};
}

}  // namespace kova

// SHA-256 through the processor's SHA instructions where it has them, else through Qt's.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kova {

// The bytes SHA-256 compresses at a time.
inline constexpr std::size_t kSha256Block = 64;

class TSha256 {
 public:
  enum class TEngine { Qt, ShaExtensions };

  // ShaExtensions where this build can use them and this processor has them.
  static TEngine Best();

  // The engine must be one Best() could return on this machine.
  explicit TSha256(TEngine engine = Best());

  void Add(std::string_view bytes);
  // The 32 bytes of the digest of all added since the start or the last Reset.
  QByteArray Result() const;
  void Reset();

 private:
  // Those of the SHA instructions.
  void AddToBlocks(std::string_view bytes);
  QByteArray BlocksResult() const;

  TEngine engine_;
  QCryptographicHash qt_{QCryptographicHash::Sha256};
  std::array<std::uint32_t, 8> state_{};
  // The start of a block not yet whole.
  std::array<unsigned char, kSha256Block> pending_{};
  std::size_t pending_size_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace kova

// Unbiased reduction of the engine's 32-bit output by rejection.
#include "tools/seededrandom.h"

namespace kova {

uint32_t TSeededRandom::Below(uint32_t bound) {
  // Outputs from `limit` up would favour the low remainders; they are drawn again.
  constexpr uint64_t kOutputs = uint64_t{1} << 32;
  const uint64_t limit = kOutputs - kOutputs % bound;
  uint64_t value = engine_();
  while (value >= limit) value = engine_();
  return static_cast<uint32_t>(value % bound);
}

}  // namespace kova

// A random source that gives the same numbers for the same seed on every machine and library.
#pragma once

#include <cstdint>
#include <random>

namespace kova {

// std::mt19937's output is fixed by the C++ standard; the distributions are not, so the
// reduction to a range is our own.
class TSeededRandom {
 public:
  explicit TSeededRandom(uint32_t seed) : engine_(seed) {}

  // A number from 0 to bound - 1, each equally likely; bound must be at least 1.
  uint32_t Below(uint32_t bound);

 private:
  std::mt19937 engine_;
};

}  // namespace kova

// Qt's SHA-256 takes its input a byte at a time, about eight times slower than the processor's SHA
// instructions; these are used wherever the compiler can target them function by function (GCC
// and Clang, MinGW among them, on x86-64) and the processor has them.
#include "platform/sha256.h"

#include <algorithm>
#include <cstring>

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define KOVA_SHA_EXTENSIONS 1
#include <cpuid.h>
#include <immintrin.h>
#else
#define KOVA_SHA_EXTENSIONS 0
#endif

namespace kova {

namespace {

constexpr std::array<std::uint32_t, 8> kInitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

#if KOVA_SHA_EXTENSIONS

constexpr std::size_t kLengthBytes = 8;
constexpr unsigned char kEndMark = 0x80;
constexpr int kRoundGroups = 16;
constexpr int kWordsInGroup = 4;

alignas(16) constexpr std::uint32_t kRoundConstants[kRoundGroups * kWordsInGroup] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr unsigned kLeaf1Ssse3 = 1U << 9;
constexpr unsigned kLeaf1Sse41 = 1U << 19;
constexpr unsigned kLeaf7Sha = 1U << 29;

bool ProcessorHasShaExtensions() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
  const bool shuffles = (ecx & kLeaf1Ssse3) != 0 && (ecx & kLeaf1Sse41) != 0;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) return false;
  return shuffles && (ebx & kLeaf7Sha) != 0;
}

__m128i Load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }

// The instructions hold the eight state words as ABEF and CDGH, A and C highest.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressBlocks(std::uint32_t* state,
                                                                const unsigned char* blocks,
                                                                std::size_t count) {
  const __m128i big_endian = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
  const __m128i cdab = _mm_shuffle_epi32(Load(state), 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(Load(state + 4), 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  for (; count > 0; --count, blocks += kSha256Block) {
    const __m128i abef_before = abef;
    const __m128i cdgh_before = cdgh;
    // The last four groups of message words; a group's slot holds the one four groups back until
    // it is overwritten.
    __m128i words[4];
#pragma GCC unroll 16
    for (int group = 0; group < kRoundGroups; ++group) {
      __m128i& current = words[group % 4];
      if (group < 4) {
        current = _mm_shuffle_epi8(Load(blocks + 16 * group), big_endian);
      } else {
        const __m128i& back1 = words[(group + 3) % 4];
        const __m128i& back2 = words[(group + 2) % 4];
        const __m128i& back3 = words[(group + 1) % 4];
        current = _mm_sha256msg2_epu32(
            _mm_add_epi32(_mm_sha256msg1_epu32(current, back3), _mm_alignr_epi8(back1, back2, 4)),
            back1);
      }
      const __m128i keyed =
          _mm_add_epi32(current, Load(kRoundConstants + static_cast<std::ptrdiff_t>(4 * group)));
      // Two rounds each; the two registers swap roles between them.
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, keyed);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(keyed, 0x0E));
    }
    abef = _mm_add_epi32(abef, abef_before);
    cdgh = _mm_add_epi32(cdgh, cdgh_before);
  }
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

// SSE instructions after AVX code that left the registers' upper halves in use run far slower: a
// freshly read picture's digest took 2.8 ms here in place of 1.6 ms.
__attribute__((target("avx"))) void ClearUpperHalves() { _mm256_zeroupper(); }

void Compress(std::uint32_t* state, const unsigned char* blocks, std::size_t count) {
  static const bool has_avx = __builtin_cpu_supports("avx") != 0;
  if (count == 0) return;
  if (has_avx) ClearUpperHalves();
  CompressBlocks(state, blocks, count);
}

#endif

}  // namespace

TSha256::TEngine TSha256::Best() {
#if KOVA_SHA_EXTENSIONS
  static const bool has_extensions = ProcessorHasShaExtensions();
  if (has_extensions) return TEngine::ShaExtensions;
#endif
  return TEngine::Qt;
}

TSha256::TSha256(TEngine engine) : engine_(engine) { Reset(); }

void TSha256::Reset() {
  qt_.reset();
  state_ = kInitialState;
  pending_size_ = 0;
  length_ = 0;
}

void TSha256::Add(std::string_view bytes) {
#if KOVA_SHA_EXTENSIONS
  if (engine_ == TEngine::ShaExtensions) {
    AddToBlocks(bytes);
    return;
  }
#endif
  qt_.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QByteArray TSha256::Result() const {
#if KOVA_SHA_EXTENSIONS
  if (engine_ == TEngine::ShaExtensions) return BlocksResult();
#endif
  return qt_.result();
}

#if KOVA_SHA_EXTENSIONS

void TSha256::AddToBlocks(std::string_view bytes) {
  if (bytes.empty()) return;
  length_ += bytes.size();
  const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  if (pending_size_ > 0) {
    const std::size_t taken = std::min(left, kSha256Block - pending_size_);
    std::memcpy(pending_.data() + pending_size_, next, taken);
    pending_size_ += taken;
    next += taken;
    left -= taken;
    if (pending_size_ < kSha256Block) return;
    Compress(state_.data(), pending_.data(), 1);
    pending_size_ = 0;
  }
  const std::size_t whole = left / kSha256Block;
  Compress(state_.data(), next, whole);
  next += whole * kSha256Block;
  left -= whole * kSha256Block;
  std::memcpy(pending_.data(), next, left);
  pending_size_ = left;
}

// The end mark, zeros and the length in bits fill the last block, or spill into one more.
QByteArray TSha256::BlocksResult() const {
  std::array<unsigned char, 2 * kSha256Block> tail{};
  std::memcpy(tail.data(), pending_.data(), pending_size_);
  tail[pending_size_] = kEndMark;
  const std::size_t blocks = pending_size_ + 1 + kLengthBytes <= kSha256Block ? 1 : 2;
  const std::uint64_t bits = length_ * 8;
  for (std::size_t i = 0; i < kLengthBytes; ++i) {
    tail[blocks * kSha256Block - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
  }
  std::array<std::uint32_t, 8> state = state_;
  Compress(state.data(), tail.data(), blocks);
  QByteArray digest(static_cast<qsizetype>(state.size() * 4), Qt::Uninitialized);
  for (std::size_t i = 0; i < state.size(); ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      digest[static_cast<qsizetype>(4 * i + j)] = static_cast<char>(state[i] >> (24 - 8 * j));
    }
  }
  return digest;
}

#endif

}  // namespace kova

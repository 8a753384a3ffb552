// Checks a picture file's header before it is decoded: the kinds of bitmap taken, their size, and
// that every pixel is there.
#pragma once

#include <cstdint>
#include <span>

namespace kova {

// Pixel positions are 16-bit, so no side can be longer.
inline constexpr std::int64_t kMaxPictureSide = 32767;
// The most memory one decoded picture may take.
inline constexpr int kMaxPictureMegabytes = 128;
inline constexpr std::int64_t kMaxPictureBytes = std::int64_t{kMaxPictureMegabytes} << 20;
// Headers and palette on top of the largest pixel array a file may need.
inline constexpr std::int64_t kMaxFileBytes = kMaxPictureBytes + (std::int64_t{1} << 16);

// Throws EInvalidGraphic unless the bytes begin with "BM" and a 40- or 12-byte information header,
// declare a picture within the bounds above, and hold all the pixel data they declare.
void CheckBitmapFile(std::span<const std::uint8_t> bytes);

}  // namespace kova

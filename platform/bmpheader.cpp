// The header checks made before a picture file reaches the decoder.
#include "platform/bmpheader.h"

#include <algorithm>
#include <cstdlib>

#include "core/errors.h"
#include "core/messages.h"

namespace kova {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;

// Offsets inside the 40-byte information header, counted from the file's start.
constexpr std::size_t kInfoWidthAt = 18;
constexpr std::size_t kInfoHeightAt = 22;
constexpr std::size_t kInfoBitCountAt = 28;
constexpr std::size_t kInfoCompressionAt = 30;
constexpr std::size_t kInfoColorsUsedAt = 46;
// The same inside the 12-byte core header.
constexpr std::size_t kCoreWidthAt = 18;
constexpr std::size_t kCoreHeightAt = 20;
constexpr std::size_t kCoreBitCountAt = 24;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
// Three 4-byte colour masks, which follow a 40-byte header when the compression is kBitFields.
constexpr std::int64_t kBitFieldMasksSize = 12;
constexpr std::int64_t kInfoPaletteEntrySize = 4;
constexpr std::int64_t kCorePaletteEntrySize = 3;
constexpr std::uint16_t kMaxPalettedBits = 8;
constexpr std::int64_t kBytesPerPixel = 4;  // of the decoded picture
// Stored rows are padded to a multiple of 32 bits.
constexpr std::int64_t kRowAlignBits = 32;

[[noreturn]] void Invalid() { throw EInvalidGraphic(msg::kInvalidBitmap); }

// Both header kinds end up here. The 12-byte one has no compression or colour count, so the
// defaults stand: uncompressed, with a full palette.
struct THeader {
  std::uint32_t info_size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, whichever way they run
  std::uint16_t bit_count = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colors_used = 0;
  std::int64_t pixel_offset = 0;
};

// Reads little-endian numbers at offsets from the file's start. Each read checks its bounds first,
// so a truncated file ends in EInvalidGraphic and not in a read past the span.
class TReader {
 public:
  explicit TReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint16_t U16(std::size_t at) const {
    Need(at + 2);
    return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::uint32_t U32(std::size_t at) const {
    Need(at + 4);
    return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::uint8_t U8(std::size_t at) const {
    Need(at + 1);
    return bytes_[at];
  }
  // The end is one past the last byte needed, so an end equal to the size passes.
  void Need(std::uint64_t end) const {
    if (end > bytes_.size()) Invalid();
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

THeader ReadHeader(const TReader& in) {
  if (in.U8(0) != 'B' || in.U8(1) != 'M') Invalid();
  THeader header;
  header.info_size = in.U32(kInfoSizeAt);
  if (header.info_size == kInfoHeaderSize) {
    header.width = in.I32(kInfoWidthAt);
    // A negative height marks rows stored top down. It is widened before abs because -2147483648
    // has no positive 32-bit counterpart.
    header.height = std::abs(std::int64_t{in.I32(kInfoHeightAt)});
    header.bit_count = in.U16(kInfoBitCountAt);
    header.compression = in.U32(kInfoCompressionAt);
    header.colors_used = in.U32(kInfoColorsUsedAt);
  } else if (header.info_size == kCoreHeaderSize) {
    header.width = in.U16(kCoreWidthAt);
    header.height = in.U16(kCoreHeightAt);
    header.bit_count = in.U16(kCoreBitCountAt);
  } else {
    Invalid();
  }
  header.pixel_offset = in.U32(kPixelOffsetAt);
  return header;
}

void CheckSize(const THeader& header) {
  if (header.width < 1 || header.height < 1) Invalid();
  if (header.width > kMaxPictureSide || header.height > kMaxPictureSide) Invalid();
  // At the longest sides the product is 4294705156, too much for a signed 32-bit number. 8192 x
  // 4096 comes to exactly the limit and passes.
  if (header.width * header.height * kBytesPerPixel > kMaxPictureBytes) Invalid();
}

// The decoder reads the pixels from the declared offset, or straight after the palette when that
// lies further.
std::int64_t PixelStart(const THeader& header) {
  std::int64_t start = static_cast<std::int64_t>(kFileHeaderSize) + header.info_size;
  const bool core = header.info_size == kCoreHeaderSize;
  if (!core && header.compression == kBitFields) start += kBitFieldMasksSize;
  if (header.bit_count <= kMaxPalettedBits) {
    // A count of zero means the full palette: at 8 bits, 256 entries of 4 bytes put the pixels at
    // 14 + 40 + 1024 = 1078.
    const std::int64_t colors =
        header.colors_used != 0 ? header.colors_used : std::int64_t{1} << header.bit_count;
    start += colors * (core ? kCorePaletteEntrySize : kInfoPaletteEntrySize);
  }
  return std::max(start, header.pixel_offset);
}

// A run-length stream must reach its end, or its last row, inside the file.
void CheckRunLengths(const TReader& in, std::size_t at, const THeader& header) {
  constexpr std::uint8_t kEscape = 0;
  constexpr std::uint8_t kEndOfLine = 0;
  constexpr std::uint8_t kEndOfBitmap = 1;
  constexpr std::uint8_t kDelta = 2;
  std::int64_t rows = 0;
  // Each pass reads at least two bytes, so a stream without an end runs into the reader's bounds
  // check and cannot loop forever.
  while (rows < header.height) {
    const std::uint8_t count = in.U8(at);
    const std::uint8_t value = in.U8(at + 1);
    at += 2;
    // A non-zero count repeats one value and takes no further bytes.
    if (count != kEscape) continue;
    if (value == kEndOfBitmap) return;
    if (value == kEndOfLine) {
      ++rows;
    } else if (value == kDelta) {
      // The two bytes after a delta are the steps right and down; only the step down counts here,
      // and it may carry rows past the height.
      rows += in.U8(at + 1);
      at += 2;
    } else {
      // Five literal pixels take 5 bytes in RLE8, padded to 6, and 3 bytes in RLE4, padded to 4.
      const std::size_t literal = header.compression == kRle8 ? value : (value + 1u) / 2;
      at += literal + literal % 2;  // literal runs are padded to whole words
      in.Need(at);
    }
  }
}

void CheckPixels(const TReader& in, const THeader& header) {
  const std::int64_t start = PixelStart(header);
  if (header.compression == kRgb || header.compression == kBitFields) {
    // Rounds the row up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, stored as 12
    // bytes.
    const std::int64_t row_bytes =
        (header.width * header.bit_count + kRowAlignBits - 1) / kRowAlignBits * (kRowAlignBits / 8);
    in.Need(static_cast<std::uint64_t>(start + row_bytes * header.height));
  } else if (header.compression == kRle8 || header.compression == kRle4) {
    CheckRunLengths(in, static_cast<std::size_t>(start), header);
  }
  // Any other compression is the decoder's to refuse.
}

}  // namespace

// The size check comes before the pixel check, whose row arithmetic relies on positive, bounded
// sides.
void CheckBitmapFile(std::span<const std::uint8_t> bytes) {
  const TReader in(bytes);
  const THeader header = ReadHeader(in);
  CheckSize(header);
  CheckPixels(in, header);
}

}  // namespace kova

// Fuzzes picture-file loading, header checks and decoding: a bounded picture or a typed refusal.
#include <cstddef>
#include <cstdint>

#include "core/errors.h"
#include "fuzz/fuzzinput.h"
#include "platform/bmpheader.h"
#include "platform/tbitmap.h"

namespace {

// A null picture passes because it has no pixels to bound. The byte limit is checked apart from
// the sides, as two allowed sides can still multiply to a large picture.
bool Bounded(const QImage& picture) {
  if (picture.isNull()) return true;
  return picture.format() == kova::kBitmapFormat && picture.width() <= kova::kMaxPictureSide &&
         picture.height() <= kova::kMaxPictureSide &&
         picture.sizeInBytes() <= kova::kMaxPictureBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = kova::fuzz::WriteInput("puzzle.kog", data, size);
  kova::TBitmap bitmap;
  try {
    bitmap.LoadFromFile(path);
  } catch (const kova::EInvalidGraphic&) {
    return 0;
  }
  kova::fuzz::Require(Bounded(bitmap.Image()));
  return 0;
}

// Fuzzes the number-line conversion: a typed refusal or a value that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/intconv.h"
#include "fuzz/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int32_t value = 0;
  try {
    value = kova::StrToInt(text);
  } catch (const kova::EConvertError&) {
    // The 16-bit form must refuse exactly what the full one refuses.
    try {
      kova::StrToInt16(text);
    } catch (const kova::EConvertError&) {
      return 0;
    }
    kova::fuzz::Require(false);
  }
  kova::fuzz::Require(kova::StrToInt16(text) == static_cast<int16_t>(value));
  kova::fuzz::Require(kova::StrToInt(std::to_string(value)) == value);
  return 0;
}

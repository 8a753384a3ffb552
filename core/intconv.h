// The integer conversion of the data file's number lines.
#pragma once

#include <cstdint>
#include <string_view>

namespace kova {

// Leading spaces, an optional sign, then decimal digits or "$" and hex digits, and nothing else.
// The value, decimal or hex, must fit 32 signed bits.
// Anything else raises EConvertError showing the text.
int32_t StrToInt(std::string_view cp932_text);

// StrToInt kept to its low 16 bits, as a board field stores it.
int16_t StrToInt16(std::string_view cp932_text);

}  // namespace kova

// The number lines of a data file: what converts, to what, and what fails.
#include "core/intconv.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/errors.h"
#include "raised.h"

namespace kova {
namespace {

// Checks text to number conversion from three sides: accepted forms with their values, the cut to
// 16 bits, and refused lines with the message they raise. The accepted and refused tables meet at
// the limits of the 32-bit range, so a change to the range check should fail in one of them.
TEST(StrToInt, ConvertsEveryAcceptedForm) {
  struct Case {
    std::string text;
    int32_t value;
  };
  // Leading blanks are skipped, then comes an optional sign, then "$" for hexadecimal: "-$10" is
  // -16. A magnitude of 80000000 hex fits only with the minus. Leading zeros don't count towards
  // the size, however many digits there are.
  for (const Case& c : {Case{" 12", 12},
                        {"+3", 3},
                        {"$1F", 31},
                        {"$1f", 31},
                        {"-0", 0},
                        {"   -7", -7},
                        {"007", 7},
                        {"-$10", -16},
                        {"$0", 0},
                        {"2147483647", std::numeric_limits<int32_t>::max()},
                        {"-2147483648", std::numeric_limits<int32_t>::min()},
                        {"$7FFFFFFF", std::numeric_limits<int32_t>::max()},
                        {"-$80000000", std::numeric_limits<int32_t>::min()},
                        {"$0000000000000010", 16}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
}

TEST(StrToInt16, KeepsTheLow16Bits) {
  struct Case {
    std::string text;
    int16_t value;
  };
  // The number must fit 32 bits first and is then cut without an error: 65542 is 65536 + 6 and
  // gives 6, and -32769 has the low bits 7FFF, which is 32767.
  for (const Case& c : {Case{"65542", 6},
                        {"32768", -32768},
                        {"-32769", 32767},
                        {"$FFFF", -1},
                        {"-2147483648", 0}}) {
    EXPECT_EQ(StrToInt16(c.text), c.value) << c.text;
  }
}

TEST(StrToInt, RejectsEverythingElse) {
  // Blanks are allowed only in front, and a tab is not a blank. "$FFFFFFFF" is out of range and
  // does not wrap round to -1.
  for (const std::string text :
       {"12 ",        "1.0",         "\t12",       "",     " ",         "+",         "-",
        "$",          "$G",          "+-1",        "- 1",  "$ 1",       "0x10",      "1e3",
        "2147483648", "-2147483649", "$100000000", "12\n", "$80000000", "$FFFFFFFF", "-$FFFFFFFF",
        "-$80000001", "+$80000000"}) {
    EXPECT_THROW(StrToInt(text), EConvertError) << text;
  }
}

TEST(StrToInt, FailureShowsTheLineAsRead) {
  struct Case {
    std::string text, message;
  };
  // The last line is full-width "１２" in CP932: those are no digits to the converter, and the
  // message shows them decoded to UTF-8.
  for (const Case& c : {Case{"12 ", "'12 ' は整数ではありません"},
                        {"", "'' は整数ではありません"},
                        {"\x82\x50\x82\x51", "'１２' は整数ではありません"}}) {
    EXPECT_EQ(testing::Raised<EConvertError>([&] { StrToInt(c.text); }), c.message) << c.text;
  }
}

}  // namespace
}  // namespace kova

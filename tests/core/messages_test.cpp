// The messages that carry a value put it in the right place.
#include "core/messages.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

TEST(Messages, FillTheirValue) {
  EXPECT_EQ(msg::IoError(21), "I/O エラー (21)");
  EXPECT_EQ(msg::NotAnInteger(""), "'' は整数ではありません");
  EXPECT_EQ(msg::NotAnInteger("\x83\x5C 1"), "'ソ 1' は整数ではありません");
  EXPECT_EQ(msg::CannotOpen("/p/ソフト.kog"), "ファイル /p/ソフト.kog は開けません");
}

}  // namespace
}  // namespace kova

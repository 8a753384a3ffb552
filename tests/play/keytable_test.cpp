// The key table: one action for each key and modifiers.
#include "play/keytable.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

// A second row for the same key and modifiers would never be reached.
TEST(KeyTable, NoKeyTwice) {
  const auto rows = KeyTable();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      EXPECT_FALSE(rows[i].key == rows[j].key && rows[i].mods == rows[j].mods)
          << "rows " << i << " and " << j;
    }
  }
}

// Modifiers are matched exactly: Shift+R is its own key, Ctrl+Alt+Z none.
TEST(KeyTable, ModifiersMatchExactly) {
  EXPECT_EQ(KeyRowOf(LetterKey('R'), kNoMods)->action, TKeyAction::TurnLeft);
  EXPECT_EQ(KeyRowOf(LetterKey('R'), kShift)->action, TKeyAction::TurnRight);
  EXPECT_FALSE(KeyRowOf(LetterKey('R'), kShift | kCtrl));
  EXPECT_FALSE(KeyRowOf(LetterKey('Z'), kNoMods));
  EXPECT_FALSE(KeyRowOf(LetterKey('Z'), kCtrl | kAlt));
  EXPECT_FALSE(KeyRowOf(TKey::Other, kNoMods));
}

}  // namespace
}  // namespace kova

// The key table of play.
#include "play/keytable.h"

#include <algorithm>
#include <array>

namespace kova {

namespace {

using enum TKeyAction;

// A held P or Space acts once, so the peek does not flicker and a part is not picked up and
// dropped over and over.
constexpr std::array kRows{
    TKeyRow{TKey::Left, kNoMods, Left, true},
    TKeyRow{TKey::Right, kNoMods, Right, true},
    TKeyRow{TKey::Up, kNoMods, Up, true},
    TKeyRow{TKey::Down, kNoMods, Down, true},
    TKeyRow{TKey::Space, kNoMods, PickOrDrop, false},
    TKeyRow{TKey::Return, kNoMods, PickOrDrop, false},
    TKeyRow{TKey::Enter, kNoMods, PickOrDrop, false},
    TKeyRow{TKey::Escape, kNoMods, Cancel, true},
    TKeyRow{LetterKey('R'), kNoMods, TurnLeft, true},
    TKeyRow{LetterKey('R'), kShift, TurnRight, true},
    TKeyRow{LetterKey('Z'), kCtrl, Undo, true},
    TKeyRow{LetterKey('Z'), kCtrl | kShift, Redo, true},
    TKeyRow{LetterKey('Y'), kCtrl, Redo, true},
    TKeyRow{LetterKey('P'), kNoMods, Peek, false},
    TKeyRow{FunctionKey(5), kNoMods, Restart, false},
    TKeyRow{LetterKey('H'), kNoMods, Hint, false},
    TKeyRow{LetterKey('H'), kShift, HintMove, true},
    TKeyRow{LetterKey('M'), kNoMods, SwitchSound, false},
    TKeyRow{LetterKey('H'), kCtrl, Records, false},
    TKeyRow{FunctionKey(1), kNoMods, Help, false},
    TKeyRow{LetterKey('O'), kCtrl, Shelf, false},
    TKeyRow{TKey::Comma, kCtrl, Preferences, false},
};

}  // namespace

std::span<const TKeyRow> KeyTable() { return kRows; }

std::optional<TKeyRow> KeyRowOf(TKey key, TKeyMods mods) {
  const auto row = std::ranges::find_if(
      kRows, [&](const TKeyRow& each) { return each.key == key && each.mods == mods; });
  if (row == kRows.end()) return std::nullopt;
  return *row;
}

}  // namespace kova

// The keys of play: a key as the window hands it over, and the one table of what each key asks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kova {

// A key as play knows it: a letter by its capital ('A' to 'Z'), a function key by FunctionKey, and
// the keys named here; the window gives every other key as Other. The keypad's keys are the main
// ones. So a new letter or function key needs nothing but its row in the key table.
enum class TKey : std::uint16_t {
  Other = 0,
  Left = 0x100,
  Right,
  Up,
  Down,
  Space,
  Return,
  Enter,
  Escape,
  Comma,
  // F1 to F12 follow on from here.
  F1 = 0x200,
};
inline constexpr int kFunctionKeys = 12;

constexpr TKey LetterKey(char capital) { return static_cast<TKey>(capital); }
constexpr TKey FunctionKey(int number) {
  return static_cast<TKey>(static_cast<int>(TKey::F1) + number - 1);
}

// Modifier keys held with a key, as a set of flags.
enum TKeyMods : std::uint8_t { kNoMods = 0, kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8 };
constexpr TKeyMods operator|(TKeyMods a, TKeyMods b) {
  return static_cast<TKeyMods>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

struct TKeyPress {
  TKey key = TKey::Other;
  TKeyMods mods = kNoMods;
  // Sent by the key's auto-repeat while it is held.
  bool auto_repeat = false;
};

// What a key of play asks for.
enum class TKeyAction {
  Left,
  Right,
  Up,
  Down,
  PickOrDrop,
  Cancel,
  TurnLeft,
  TurnRight,
  Undo,
  Redo,
  Peek,
  Restart,
  // The cursor put on a part out of place, its home marked; the move that brings it home.
  Hint,
  HintMove,
  // Asked of the windows: the sound switched off or on, the records window opened or closed, the
  // help shown, the shelf of puzzles shown, the preferences shown.
  SwitchSound,
  Records,
  Help,
  Shelf,
  Preferences
};

struct TKeyRow {
  TKey key;
  TKeyMods mods;
  TKeyAction action;
  // Whether a held key acts again at each repeat.
  bool repeats;
};

// Every key of play, with exactly the modifiers it takes.
std::span<const TKeyRow> KeyTable();
// The row of this key with exactly these modifiers; nothing for a key that is not play's.
std::optional<TKeyRow> KeyRowOf(TKey key, TKeyMods mods);

}  // namespace kova

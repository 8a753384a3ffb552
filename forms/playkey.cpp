// Qt's keys turned into play's.
#include "forms/playkey.h"

#include <QKeyEvent>

namespace kova {

namespace {

// Letters and function keys are matched as ranges, since Qt numbers each run consecutively; the
// rest go through the switch, and a key listed nowhere becomes TKey::Other.
TKey KeyOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return LetterKey(static_cast<char>('A' + (key - Qt::Key_A)));
  }
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) {
    // Function keys count from 1: Qt::Key_F3 is two past Key_F1, so it gives FunctionKey(3).
    return FunctionKey(key - Qt::Key_F1 + 1);
  }
  switch (key) {
    case Qt::Key_Left:
      return TKey::Left;
    case Qt::Key_Right:
      return TKey::Right;
    case Qt::Key_Up:
      return TKey::Up;
    case Qt::Key_Down:
      return TKey::Down;
    case Qt::Key_Space:
      return TKey::Space;
    case Qt::Key_Return:
      return TKey::Return;
    case Qt::Key_Enter:
      return TKey::Enter;
    case Qt::Key_Escape:
      return TKey::Escape;
    case Qt::Key_Comma:
      return TKey::Comma;
    default:
      return TKey::Other;
  }
}

}  // namespace

TKeyPress PlayKeyOf(const QKeyEvent& event) {
  // Only the four modifiers below are carried over. Qt's KeypadModifier is dropped, so an arrow on
  // the keypad gives the same press as the main one.
  const Qt::KeyboardModifiers held = event.modifiers();
  TKeyMods mods = kNoMods;
  if (held & Qt::ShiftModifier) mods = mods | kShift;
  if (held & Qt::ControlModifier) mods = mods | kCtrl;
  if (held & Qt::AltModifier) mods = mods | kAlt;
  if (held & Qt::MetaModifier) mods = mods | kMeta;
  return {.key = KeyOf(event.key()), .mods = mods, .auto_repeat = event.isAutoRepeat()};
}

}  // namespace kova

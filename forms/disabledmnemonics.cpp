// The window's disabled buttons looked up at each Alt key, since they change as the player types.
#include "forms/disabledmnemonics.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace kova {

TDisabledMnemonics::TDisabledMnemonics(QWidget& window) : QObject(&window), window_(window) {
  // Key presses go to the focused field, so only the application sees them all first.
  QCoreApplication::instance()->installEventFilter(this);
}

bool TDisabledMnemonics::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!key->modifiers().testFlag(Qt::AltModifier) || widget == nullptr ||
      widget->window() != &window_) {
    return false;
  }
  const QKeySequence pressed(key->keyCombination());
  for (const QAbstractButton* button : window_.findChildren<QAbstractButton*>()) {
    if (!button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed) return true;
  }
  return false;
}

}  // namespace kova

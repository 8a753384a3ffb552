// Keeps the Alt key of a disabled button from typing its letter into the field with the focus.
#pragma once

#include <QObject>

class QWidget;

namespace kova {

// A disabled button's shortcut does not match, so Qt hands its Alt key on to the focused field,
// which takes Alt+letter as text. While the window lives, such a key press in it is swallowed.
class TDisabledMnemonics : public QObject {
 public:
  explicit TDisabledMnemonics(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace kova

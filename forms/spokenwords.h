// Words for a screen reader to speak at once, wherever its focus is: each said as a notification of
// its own that shows once.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>

namespace kova {

class TSpokenWords {
 public:
  // The notifications hang under this object's accessible interface.
  explicit TSpokenWords(QObject& owner) : owner_(&owner) {}
  ~TSpokenWords();
  TSpokenWords(const TSpokenWords&) = delete;
  TSpokenWords& operator=(const TSpokenWords&) = delete;

  void Speak(const QString& words);

 private:
  QPointer<QObject> owner_;
  // The last few notifications, kept for a screen reader that reads them some time after.
  std::deque<QAccessible::Id> kept_;
};

}  // namespace kova

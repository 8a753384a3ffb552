// A failure that the player hears of once per run, however often it comes and from whichever
// thread: the background writers of the game's own files report through it.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include "core/errors.h"
#include "core/messages.h"
#include "platform/reporter.h"

namespace kova {

class TToldOnce {
 public:
  explicit TToldOnce(msg::TTextId text) : text_(text) {}

  // A new run of telling: the next failure is told again.
  void Reset() { told_ = false; }
  // On the main thread.
  void Tell() {
    if (told_) return;
    told_ = true;
    ReportException(EGameStateError(text_));
  }
  // From a writer's thread: told on the main thread, play going on meanwhile.
  void TellLater() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          app, [this] { Tell(); }, Qt::QueuedConnection);
    }
  }

 private:
  msg::TTextId text_;
  bool told_ = false;
};

}  // namespace kova

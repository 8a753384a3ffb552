// A window's texts by catalogue id, set at once and again on every change of language.
#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "core/messages.h"

namespace kova {

class TWindowTexts {
 public:
  using TSetter = std::function<void(const QString&)>;

  // Sets the text now and keeps it for Apply.
  void Add(msg::TTextId id, TSetter set);
  void AddText(QLabel& label, msg::TTextId id);
  void AddText(QAbstractButton& button, msg::TTextId id);
  void AddTitle(QWidget& window, msg::TTextId id);
  void AddAccessibleName(QWidget& widget, msg::TTextId id);

  // Every text again, in the language now in use.
  void Apply() const;
  // Apply, when the event tells of a change of language; for a window's changeEvent.
  void ApplyOn(const QEvent& event) const;

 private:
  std::vector<std::pair<msg::TTextId, TSetter>> texts_;
};

QString Shown(msg::TTextId id);
// A caption without its key mark and colon, as a screen reader names the control it captions.
QString ControlName(const QString& caption);

}  // namespace kova

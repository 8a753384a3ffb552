// The texts of a window kept by id, so that a change of language reaches an open window.
#include "forms/windowtexts.h"

#include <QRegularExpression>

namespace kova {

QString Shown(msg::TTextId id) { return QString::fromUtf8(msg::Text(id)); }

QString ControlName(const QString& caption) {
  // The bracketed key comes first in the pattern, or a bare & would match and leave "(O)" behind:
  // "開く(&O):" gives "開く", "&Name:" gives "Name". A colon goes only at the very end.
  static const QRegularExpression key(QStringLiteral("\\(&.\\)|&|[:：]$"));
  return QString(caption).remove(key);
}

void TWindowTexts::Add(msg::TTextId id, TSetter set) {
  set(Shown(id));
  // Moved only after the call above, since a moved-from function may be empty and calling it
  // throws.
  texts_.emplace_back(id, std::move(set));
}

void TWindowTexts::AddText(QLabel& label, msg::TTextId id) {
  // Holds a reference, so the label must outlive every later Apply.
  Add(id, [&label](const QString& text) { label.setText(text); });
}

void TWindowTexts::AddText(QAbstractButton& button, msg::TTextId id) {
  Add(id, [&button](const QString& text) { button.setText(text); });
}

void TWindowTexts::AddTitle(QWidget& window, msg::TTextId id) {
  Add(id, [&window](const QString& text) { window.setWindowTitle(text); });
}

void TWindowTexts::AddAccessibleName(QWidget& widget, msg::TTextId id) {
  Add(id, [&widget](const QString& text) { widget.setAccessibleName(text); });
}

void TWindowTexts::Apply() const {
  // Runs in the order added; a setter must not call Add, which could reallocate the vector under
  // this loop.
  for (const auto& [id, set] : texts_) set(Shown(id));
}

void TWindowTexts::ApplyOn(const QEvent& event) const {
  if (event.type() == QEvent::LanguageChange) Apply();
}

}  // namespace kova

// The notifications of spoken words: an accessible object with its words for a name and nothing
// else, shown once.
#include "forms/spokenwords.h"

#include <QAccessibleInterface>

namespace kova {

namespace {

// A screen reader reads a notification's name when it handles its showing, which may come behind
// a few more actions on a busy machine; each notice's words stay as they were said.
constexpr std::size_t kNoticesKept = 16;

class TNotice : public QAccessibleInterface {
 public:
  TNotice(QObject* owner, QString words) : owner_(owner), words_(std::move(words)) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? words_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QObject> owner_;
  QString words_;
};

}  // namespace

TSpokenWords::~TSpokenWords() {
  for (const QAccessible::Id id : kept_) QAccessible::deleteAccessibleInterface(id);
}

void TSpokenWords::Speak(const QString& words) {
  if (!QAccessible::isActive() || words.isEmpty()) return;
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(new TNotice(owner_, words));
  kept_.push_back(id);
  QAccessibleEvent shown(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  if (kept_.size() > kNoticesKept) {
    QAccessible::deleteAccessibleInterface(kept_.front());
    kept_.pop_front();
  }
}

}  // namespace kova

// Every window the game shows, in English and in Japanese: no label or button whose text needs more
// room than it has, the original's fixed windows included.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "forms/makepuzzle.h"
#include "forms/preferences.h"
#include "forms/records.h"
#include "forms/shelf.h"
#include "platform/translation.h"
#include "tests/forms/freshconfig.h"

using namespace kova;

namespace {

QString Plain(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

// The texts of the window's shown labels, buttons and menu bar that would be cut off or overlap.
QStringList Cramped(QWidget& window) {
  QStringList cramped;
  const auto short_of = [](const QWidget& widget, const QSize& need) {
    return need.width() > widget.width() || need.height() > widget.height();
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // isVisibleTo skips what would stay hidden even with the window shown. A wrapping label is
    // left out because it can trade width for height, so its minimum size does not tell whether
    // its text is cut.
    if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap()) continue;
    if (short_of(*label, label->minimumSizeHint())) cramped << Plain(label->text());
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
    if (short_of(*button, button->minimumSizeHint())) cramped << Plain(button->text());
  }
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (QAction* item : bar->actions()) {
      // An item with no place in the bar has an invalid rectangle. right() is the last pixel
      // inside, so in a bar 200 wide an item ending at 199 fits and one ending at 200 does not.
      if (!bar->actionGeometry(item).isValid() ||
          bar->actionGeometry(item).right() >= bar->width()) {
        cramped << Plain(item->text());
      }
    }
  }
  return cramped;
}

// Shown, laid out and measured.
QStringList CrampedShown(QWidget& window) {
  window.show();
  // This text fails the caller's comparison with an empty string, so a window that never appeared
  // cannot pass as fitting.
  if (!QTest::qWaitForWindowExposed(&window)) return {QStringLiteral("(not shown)")};
  QApplication::processEvents();
  QStringList cramped = Cramped(window);
  window.hide();
  return cramped;
}

TBoardRoom Roomy() { return {QSize(2, 44), QRect(0, 0, 4000, 4000)}; }

}  // namespace

Q_DECLARE_METATYPE(TLanguage)

class TextsFitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs after a failed row too, so the language, which holds for the whole process, does not
  // carry over.
  void cleanup() { UseLanguage(TLanguage::kJapanese); }

  void everyWindowFitsItsTexts_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::newRow("English") << TLanguage::kEnglish;
    QTest::newRow("Japanese") << TLanguage::kJapanese;
  }

  void everyWindowFitsItsTexts() {
    QFETCH(TLanguage, language);
    // Chosen before any window is built, so that their texts are in this language from the start.
    UseLanguage(language);
    TFreshConfig config;
    TfrmKOVAM game;
    frmKOVAM = &game;
    QCOMPARE(CrampedShown(game).join(u'|'), QString());
    // CrampedShown hid the window after measuring it; the windows below open with the game's
    // window on screen.
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));

    TdlgKoAbout about;
    QCOMPARE(CrampedShown(about).join(u'|'), QString());
    TdlgMemo memo;
    QCOMPARE(CrampedShown(memo).join(u'|'), QString());
    memo.SetCaptions(msg::kFinishCaption, msg::kOkButtonText);
    QCOMPARE(CrampedShown(memo).join(u'|'), QString());
    QCOMPARE(CrampedShown(*game.frmRecords).join(u'|'), QString());
    // Declared after its parent and so destroyed before it; a parent that went first would delete
    // this child, which lives on the stack.
    TfrmShelf shelf(&game, {});
    QCOMPARE(CrampedShown(shelf).join(u'|'), QString());
    TfrmMakePuzzle maker(&game, Roomy);
    QCOMPARE(CrampedShown(maker).join(u'|'), QString());
    TfrmPreferences preferences(game);
    QCOMPARE(CrampedShown(preferences).join(u'|'), QString());
    // The window ends with this function, and the global pointer must not outlive it.
    frmKOVAM = nullptr;
  }
};

QTEST_MAIN(TextsFitTest)
#include "textsfit_test.moc"

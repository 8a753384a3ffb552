// The preferences window on the real game: Ctrl+, opens it, a language chosen there reaches every
// open window at once and is kept, every translation is offered, and its sound row is the switch
// of M.
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "core/messages.h"
#include "forms/kovaabt.h"
#include "forms/preferences.h"
#include "forms/records.h"
#include "forms/soundswitch.h"
#include "forms/zoomsetting.h"
#include "platform/translation.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

QString Japanese(msg::TTextId id) { return QString::fromUtf8(msg::JapaneseText(id)); }

QByteArray OwnSettings() {
  QFile file(QString::fromStdString(OwnSettingsFile().string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the preferences as Ctrl+, opens them, doing this in them once they are up, then closes them.
void InPreferences(TfrmKOVAM& window, const std::function<void(TfrmPreferences&)>& act) {
  bool acted = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &window, [&] {
    auto* preferences = qobject_cast<TfrmPreferences*>(QApplication::activeModalWidget());
    if (preferences == nullptr || !preferences->isVisible()) return;
    poll.stop();
    act(*preferences);
    acted = true;
    preferences->btnClose->click();
  });
  poll.start(1);
  QTest::keyClick(window.windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
  QVERIFY(acted);
}

// Picks the choice kept as this word, as the player picks it.
void Choose(TfrmPreferences& preferences, const char* word) {
  const int index = preferences.cboLanguage->findData(QString::fromLatin1(word));
  QVERIFY(index >= 0);
  preferences.cboLanguage->setCurrentIndex(index);
  Q_EMIT preferences.cboLanguage->activated(index);
}

// The list's texts, or the words they are kept as.
QStringList Choices(const QComboBox& list, int role) {
  QStringList choices;
  for (int index = 0; index < list.count(); ++index)
    choices << list.itemData(index, role).toString();
  return choices;
}

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { UseLanguage(TLanguage::kJapanese); }

  void aLanguageReachesEveryOpenWindowAtOnce() {
    TGame game;
    QVERIFY(game.Shown());
    TfrmKOVAM& window = game.Window();
    TdlgKoAbout about;
    window.frmRecords->Toggle();
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QCOMPARE(preferences.windowTitle(), Japanese(msg::kPreferencesTitle));
      Choose(preferences, "en");
      QTRY_COMPARE(preferences.windowTitle(), QStringLiteral("Preferences"));
      QCOMPARE(preferences.cboLanguage->accessibleName(), QStringLiteral("Language"));
      QCOMPARE(preferences.cboLanguage->currentText(), QStringLiteral("English"));
    });
    QCOMPARE(OwnSettings(), QByteArray("[Language]\nUse=en\n"));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Puzzle “KOVA100” zerorovav"));
    QCOMPARE(window.mnuMenu->title(), QStringLiteral("&Menu"));
    QCOMPARE(window.mnuHelp->text(), QStringLiteral("&Help"));
    QCOMPARE(window.frmRecords->windowTitle(), QStringLiteral("Records"));
    QCOMPARE(window.frmRecords->btnClose->text(), QStringLiteral("&Close"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.OKButton->text(), QStringLiteral("OK"));
    QCOMPARE(QLocale().language(), QLocale::English);

    // Back to Japanese, every text is the original's byte for byte.
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QCOMPARE(preferences.cboLanguage->currentText(), QStringLiteral("English"));
      Choose(preferences, "ja");
      QTRY_COMPARE(preferences.windowTitle(), Japanese(msg::kPreferencesTitle));
      QCOMPARE(preferences.cboLanguage->accessibleName(), QStringLiteral("言語"));
    });
    QCOMPARE(OwnSettings(), QByteArray("[Language]\nUse=ja\n"));
    QTRY_COMPARE(window.windowTitle(), Japanese(msg::kApplicationTitle));
    QCOMPARE(window.mnuMenu->title(), Japanese(msg::kMenuCaption));
    QCOMPARE(window.mnuKOOpen->text(), Japanese(msg::kOpenCaption));
    QCOMPARE(window.mnuExit->text(), Japanese(msg::kExitCaption));
    QCOMPARE(window.frmRecords->windowTitle(), Japanese(msg::kRecordsTitle));
    QCOMPARE(about.windowTitle(), Japanese(msg::kAboutBoxCaption));
    QCOMPARE(about.Comments->text(), Japanese(msg::kComments));
  }

  // Following the desktop, Japanese, then each translation the game carries (here a test's
  // French) in its own words; one chosen is kept by its code and shown again, and its reader gets
  // English for a text it lacks.
  void everyTranslationIsOffered() {
    TGame game;
    QVERIFY(game.Shown());
    TfrmKOVAM& window = game.Window();
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QCOMPARE(Choices(*preferences.cboLanguage, Qt::DisplayRole),
               QStringList(
                   {Japanese(msg::kPreferencesDesktopLanguage), "日本語", "English", "français"}));
      QCOMPARE(Choices(*preferences.cboLanguage, Qt::UserRole),
               QStringList({"desktop", "ja", "en", "fr"}));
      QCOMPARE(preferences.cboLanguage->currentIndex(), 0);
      Choose(preferences, "fr");
      QTRY_COMPARE(preferences.windowTitle(), QStringLiteral("Préférences"));
    });
    QCOMPARE(OwnSettings(), QByteArray("[Language]\nUse=fr\n"));
    QTRY_COMPARE(window.mnuMenu->title(), QStringLiteral("&Menu"));
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QCOMPARE(preferences.cboLanguage->currentText(), QStringLiteral("français"));
      QCOMPARE(Choices(*preferences.cboLanguage, Qt::DisplayRole).first(),
               QStringLiteral("Follow the desktop"));
    });
  }

  // The row and M flip one switch, kept in one file.
  void theSoundRowIsTheSwitchOfM() {
    TGame game;
    QVERIFY(game.Shown());
    TfrmKOVAM& window = game.Window();
    ReadSoundSwitch();
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QVERIFY(preferences.chkSound->isChecked());
      QCOMPARE(preferences.chkSound->accessibleName(), QStringLiteral("音"));
      preferences.chkSound->click();
      QVERIFY(!SoundOn());
    });
    QCOMPARE(OwnSettings(), QByteArray("[Sound]\nOn=0\n"));
    QTest::keyClick(window.windowHandle(), Qt::Key_M);
    QVERIFY(SoundOn());
    InPreferences(
        window, [&](TfrmPreferences& preferences) { QVERIFY(preferences.chkSound->isChecked()); });
  }

  // The row offers the steps the board in play offers, by name in the language in use, and a
  // step chosen there is the one the keys reach, shown at once and kept.
  void theZoomRowIsTheBoardsSteps() {
    TGame game;
    QVERIFY(game.Shown());
    TfrmKOVAM& window = game.Window();
    QTemporaryDir dir;
    window.LoadPuzzle(WriteSet(dir, "small", ScrambledPuzzle(3, 16)));
    const std::vector<TZoom> steps = window.ZoomSteps();
    QVERIFY(steps.size() > 2);
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QCOMPARE(preferences.cboZoom->count(), static_cast<int>(steps.size()));
      QCOMPARE(preferences.cboZoom->currentText(), QStringLiteral("1倍"));
      QCOMPARE(preferences.cboZoom->itemText(2), QStringLiteral("3倍"));
      QCOMPARE(preferences.cboZoom->accessibleName(), QStringLiteral("盤の倍率"));
      preferences.cboZoom->setCurrentIndex(1);
      Q_EMIT preferences.cboZoom->activated(1);
      QCOMPARE(window.Zoom(), steps[1]);
      Choose(preferences, "en");
      QTRY_COMPARE(preferences.cboZoom->currentText(), QStringLiteral("2×"));
    });
    QCOMPARE(window.Client()->size(), QSize(3 * 16, 3 * 16) * 2);
    QCOMPARE(ReadZoomSetting(), steps[1]);
    // The zoom keys are the window's shortcuts, which need it to have the keyboard back, as the
    // window manager gives it on a desktop.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window.Zoom(), TZoom{});
    InPreferences(window, [&](TfrmPreferences& preferences) {
      QCOMPARE(preferences.cboZoom->currentIndex(), 0);
    });
  }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"

// The preferences window on the real game: Ctrl+, opens it, a language chosen there reaches every
// open window at once and is kept, and its sound row is the switch of M.
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "core/messages.h"
#include "forms/kovaabt.h"
#include "forms/preferences.h"
#include "forms/records.h"
#include "forms/soundswitch.h"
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

void Choose(TfrmPreferences& preferences, int index) {
  preferences.cboLanguage->setCurrentIndex(index);
  Q_EMIT preferences.cboLanguage->activated(index);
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
      Choose(preferences, 2);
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
      QCOMPARE(preferences.cboLanguage->currentIndex(), 2);
      Choose(preferences, 1);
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
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"

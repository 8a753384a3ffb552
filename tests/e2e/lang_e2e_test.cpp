// The real game on an English desktop, read through the accessibility bus as a screen reader reads
// it: the menu, a load error and the help in English; 日本語 chosen in the preferences gives the
// original's texts back at once.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "tests/e2e/desktopgame.h"

namespace kova::e2e {

namespace {

constexpr int kSettleMs = 10000;
constexpr int kPollMs = 200;
const QString kEnglishTitle = QStringLiteral("Puzzle “KOVA100” zerorovav");
// The same for xdotool, whose patterns do not take the quotation marks under the C locale.
const QString kEnglishWindow = QStringLiteral("^Puzzle .*KOVA100.* zerorovav$");

QJsonArray Item(const char* role, const QString& name) {
  return QJsonArray({QString::fromLatin1(role), name});
}

}  // namespace

class LanguageEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void theMenuIsEnglish();
  void aLoadErrorIsEnglish();
  void theHelpIsEnglish();
  void japaneseInThePreferencesGivesTheOriginalBack();

 private:
  // What the accessibility bus shows of the game's windows now.
  QJsonObject Windows() const;
  // Waits until the window of this name holds these items; gives what it held last.
  QJsonArray WaitForItems(const QString& window, const QList<QJsonArray>& items) const;
  void Keys(const QString& window, const QStringList& keys);

  const TDesktop& Desktop() const { return session_.Desktop(); }

  TDesktopGame session_;
};

void LanguageEndToEndTest::initTestCase() {
  QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
           "run under a private session bus (dbus-run-session)");
  session_.SetUp();
  if (QTest::currentTestFailed()) return;
  QProcessEnvironment english;
  english.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  english.insert(QStringLiteral("LC_ALL"), QString());
  english.insert(QStringLiteral("LC_MESSAGES"), QString());
  english.insert(QStringLiteral("LANGUAGE"), QString());
  english.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  session_.StartGame({}, QStringLiteral("home"), english, kEnglishWindow);
}

void LanguageEndToEndTest::cleanupTestCase() { session_.TearDown(); }

QJsonObject LanguageEndToEndTest::Windows() const {
  QProcess probe;
  probe.setProcessEnvironment(Desktop().Environment());
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  probe.start(QStringLiteral(KOVA_ATSPI_PROBE), {});
  if (!probe.waitForFinished(kSettleMs) || probe.exitCode() != 0) return {};
  return QJsonDocument::fromJson(probe.readAllStandardOutput())
      .object()
      .value(QStringLiteral("windows"))
      .toObject();
}

QJsonArray LanguageEndToEndTest::WaitForItems(const QString& window,
                                              const QList<QJsonArray>& items) const {
  QJsonArray held;
  for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
    held = Windows().value(window).toArray();
    if (std::all_of(items.begin(), items.end(),
                    [&](const QJsonArray& item) { return held.contains(item); })) {
      return held;
    }
    QTest::qWait(kPollMs);
  }
  return held;
}

void LanguageEndToEndTest::Keys(const QString& window, const QStringList& keys) {
  Desktop().XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
  Desktop().XDoTool(
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
}

void LanguageEndToEndTest::theMenuIsEnglish() {
  const QList<QJsonArray> menu = {Item("menu item", QStringLiteral("Menu")),
                                  Item("menu item", QStringLiteral("Load Puzzle File…")),
                                  Item("menu item", QStringLiteral("Exit")),
                                  Item("menu item", QStringLiteral("About")),
                                  Item("menu item", QStringLiteral("Help"))};
  const QJsonArray held = WaitForItems(kEnglishTitle, menu);
  for (const QJsonArray& item : menu)
    QVERIFY2(held.contains(item), QJsonDocument(held).toJson().constData());
}

// A puzzle that is not there, through the menu's open dialog: the report names it in English.
void LanguageEndToEndTest::aLoadErrorIsEnglish() {
  QVERIFY2(Desktop().LoadThroughMenu(session_.Window(), session_.WorkPath("gone.kod"),
                                     QStringLiteral("Load a Puzzle File")),
           "the open dialog did not come in English");
  const QJsonArray held =
      WaitForItems(kEnglishTitle, {Item("label", QStringLiteral("File not found."))});
  QVERIFY2(held.contains(Item("label", QStringLiteral("File not found."))),
           QJsonDocument(held).toJson().constData());
  Desktop().XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  QTRY_VERIFY_WITH_TIMEOUT(
      !Windows().value(kEnglishTitle).toArray().contains(Item("label", "File not found.")),
      kSettleMs);
}

void LanguageEndToEndTest::theHelpIsEnglish() {
  Keys(session_.Window(), {QStringLiteral("F1")});
  const QString help = Desktop().WaitForWindow(QStringLiteral("KOVA100 Help"));
  QVERIFY2(!help.isEmpty(), "no help window titled in English");
  QTRY_VERIFY_WITH_TIMEOUT(Windows().contains(QStringLiteral("KOVA100 Help")), kSettleMs);
  Keys(help, {QStringLiteral("Escape")});
  QTRY_VERIFY_WITH_TIMEOUT(Desktop().WaitForWindow(QStringLiteral("KOVA100 Help"), 0).isEmpty(),
                           kSettleMs);
}

// The preferences by Ctrl+, and their language row by its key; a step down the list is 日本語.
void LanguageEndToEndTest::japaneseInThePreferencesGivesTheOriginalBack() {
  Keys(session_.Window(), {QStringLiteral("ctrl+comma")});
  const QString preferences = Desktop().WaitForWindow(QStringLiteral("Preferences"));
  QVERIFY2(!preferences.isEmpty(), "the preferences did not open in English");
  QVERIFY(Desktop().WaitForActive(preferences));
  Keys(preferences, {QStringLiteral("alt+l"), QStringLiteral("Down")});
  // Read from the bus: without the desktop's locale installed, Xlib cannot write a changed title's
  // WM_NAME, by which xdotool searches.
  QTRY_VERIFY_WITH_TIMEOUT(Windows().contains(QStringLiteral("設定")), kSettleMs);
  const QList<QJsonArray> menu = {Item("menu item", QStringLiteral("メニュー(M)")),
                                  Item("menu item", QStringLiteral("ﾊﾟｽﾞﾙLoad(F)")),
                                  Item("menu item", QStringLiteral("終　　了(X)")),
                                  Item("menu item", QStringLiteral("About(T)")),
                                  Item("menu item", QStringLiteral("ヘルプ(H)"))};
  const QJsonArray held = WaitForItems(kMainTitle, menu);
  for (const QJsonArray& item : menu)
    QVERIFY2(held.contains(item), QJsonDocument(held).toJson().constData());

  QFile settings(session_.WorkPath("home/config/kova100/kova100.conf"));
  QVERIFY(settings.open(QIODevice::ReadOnly));
  QVERIFY2(settings.readAll().contains("[Language]\nUse=ja\n"), "the choice was not kept");
}

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::LanguageEndToEndTest)
#include "lang_e2e_test.moc"

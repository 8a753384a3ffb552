// The game's languages: which one a desktop gets among the translations it carries (here a test's
// French beside English), Qt's own texts in each, and every text of the catalogue in English.
#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/messages.h"
#include "platform/catalogue.h"
#include "platform/language.h"
#include "platform/translation.h"

using namespace kova;

namespace {

// Run as a child with one of these and a preference's word, the program prints the language its
// environment chooses, or Qt's own text for a dialog's Cancel button in that language.
constexpr char kPrintLanguage[] = "--print-language";
constexpr char kPrintQtText[] = "--print-qt-text";

// The texts whose English is the Japanese source itself: the command line's texts were always
// English, and these few are the same in both.
const QSet<QString> kSameInEnglish = {
    "kShelfBoard",
    "kOkButtonText",
    "kVersion",
    "kCopyright",
    "kGameDescription",
    "kPuzzleArgumentHelp",
    "kPuzzleArgumentSyntax",
    "kSampleOptionHelp",
    "kContinueOptionHelp",
    "kWindowSystemOptionHelp",
    "kMakeFailure",
    "kMakeTryHelp",
    "kMakeParserError",
    "kMakeNotANumber",
    "kMakeDryRunAlone",
    "kMakeNoPicture",
    "kMakeOnePicture",
    "kMakeNoOutput",
    "kMakeFixNamesAlone",
    "kMakePartsNumRange",
    "kMakePartsStepRange",
    "kMakeEmptyPicture",
    "kMakeNoSuchPicture",
    "kMakeUnreadablePicture",
    "kMakeNoSuchFile",
    "kMakeNotARegularFile",
    "kMakeCannotOpenFile",
    "kMakeCannotReadFile",
    "kMakeCannotWriteFile",
    "kMakeTextLineNotCp932",
    "kMakeTextLineTooLong",
    "kMakeTextEndsEarly",
    "kMakeTextNoLineFeed",
    "kMakeTextTooManyLines",
    "kMakeEventNameRefused",
    "kMakeEventNameTooLong",
    "kMakeTextIsItsCopy",
    "kMakeEventCopiesClash",
    "kMakeSoundUnplayable",
    "kMakeSetExists",
    "kMakeSetFileExists",
    "kSetNotWritten",
    "kSetNotPlaced",
    "kOldSetFileLeft",
    "kSetFolderNotFlushed",
    "kSetFolderNotMade",
    "kMakeSetMade",
    "kNameRenamed",
    "kNameWouldRename",
    "kNameTaken",
    "kNameNotRenamed",
    "kNameUndecodable",
    "kNoCp932Names",
    "kFolderUnreadable",
    "kLinkRelinked",
    "kLinkWouldRelink",
    "kLinkNotRelinked",
    "kLinkLeftDangling",
    "kSampleSoundNotWritten",
    "kMakeOptionHelp",
    // Each language is named in its own words.
    "kPreferencesJapanese",
    "kPreferencesEnglish",
};

// Which arguments a text shows, whatever its placeholders' form: each argument given as a mark.
QString ArgumentsShown(std::string_view text) {
  const std::vector<std::string> marks = {"<1>", "<2>", "<3>", "<4>", "<5>", "<6>"};
  const QString filled = QString::fromStdString(msg::FillIn(text, marks));
  QStringList shown;
  for (const auto& match : QRegularExpression(QStringLiteral("<\\d>")).globalMatch(filled))
    shown << match.captured(0);
  shown.sort();
  shown.removeDuplicates();
  return shown.join(QLatin1Char(' '));
}

// What a child of this program prints, run with the argument in the environment, the settings of
// locales taken from it.
QString InChild(const char* argument, const QStringList& environment, const QString& preference) {
  QProcessEnvironment child_environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    child_environment.remove(QString::fromLatin1(name));
  for (const QString& setting : environment)
    child_environment.insert(setting.section(QLatin1Char('='), 0, 0),
                             setting.section(QLatin1Char('='), 1));
  QProcess child;
  child.setProcessEnvironment(child_environment);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argument), preference});
  if (!child.waitForFinished()) return QStringLiteral("(no answer)");
  return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

const TLanguage kFrench{QStringLiteral("fr")};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { UseLanguage(TLanguage::kJapanese); }

  // The real environment, read by Qt in a child of this program.
  void languageForEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QString>("language");
    const QStringList ja = {"LANG=ja_JP.UTF-8"};
    const QStringList c = {"LANG=C.UTF-8"};
    const QStringList posix = {"LANG=POSIX"};
    const QStringList gb = {"LANG=en_GB.UTF-8"};
    const QStringList de = {"LANG=de_DE.UTF-8"};
    const QStringList en_first = {"LANGUAGE=en:ja", "LANG=ja_JP.UTF-8"};
    // The C library takes no LANGUAGE beside the C locale.
    const QStringList c_with_language = {"LANGUAGE=en", "LANG=C.UTF-8"};
    const QStringList messages_only = {"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"};
    const QStringList all_over_lang = {"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"};
    const QStringList fall_through = {"LANGUAGE=de:ja", "LANG=de_DE.UTF-8"};
    const QStringList fr = {"LANG=fr_FR.UTF-8"};
    const QStringList canada = {"LANG=fr_CA.UTF-8"};
    const QStringList fr_second = {"LANGUAGE=de:fr:ja", "LANG=de_DE.UTF-8"};
    struct Row {
      const char* name;
      QStringList environment;
      const char* preference;
      const char* language;
    };
    for (const Row& row : {
             Row{"ja", ja, "desktop", "ja"},
             {"C.UTF-8", c, "desktop", "ja"},
             {"POSIX", posix, "desktop", "ja"},
             {"nothing set", {}, "desktop", "ja"},
             {"en_GB", gb, "desktop", "en"},
             {"de_DE", de, "desktop", "en"},
             {"LANGUAGE=en:ja", en_first, "desktop", "en"},
             {"LANGUAGE beside C", c_with_language, "desktop", "ja"},
             {"LC_MESSAGES", messages_only, "desktop", "en"},
             {"LC_ALL", all_over_lang, "desktop", "ja"},
             {"LANGUAGE=de:ja", fall_through, "desktop", "ja"},
             {"ja, English chosen", ja, "en", "en"},
             {"C, English chosen", c, "en", "en"},
             {"en_GB, Japanese chosen", gb, "ja", "ja"},
             {"de_DE, Japanese chosen", de, "ja", "ja"},
             {"LANGUAGE=en:ja, Japanese chosen", en_first, "ja", "ja"},
             {"a word naming no language is the desktop's", gb, "xx", "en"},
             {"a language the game lacks is the desktop's", fr, "de", "fr"},
             {"fr_FR", fr, "desktop", "fr"},
             {"fr_CA, French without its country", canada, "desktop", "fr"},
             {"LANGUAGE=de:fr:ja", fr_second, "desktop", "fr"},
             {"fr_FR, Japanese chosen", fr, "ja", "ja"},
             {"fr_FR, English chosen", fr, "en", "en"},
             {"ja, French chosen", ja, "fr", "fr"},
         }) {
      QTest::newRow(row.name) << row.environment << QString::fromLatin1(row.preference)
                              << QString::fromLatin1(row.language);
    }
  }

  void languageForEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, preference);
    QFETCH(QString, language);
    QCOMPARE(InChild(kPrintLanguage, environment, preference), language);
  }

  // The game offers Japanese first, then every translation it finds built in.
  void theLanguagesAreTheTranslationsFound() {
    const QList<TLanguage>& languages = GameLanguages();
    QCOMPARE(languages.first(), TLanguage::kJapanese);
    QVERIFY(languages.contains(TLanguage::kEnglish));
    QVERIFY(languages.contains(kFrench));
    QCOMPARE(languages.count(TLanguage::kJapanese), 1);
  }

  // The words kova100.conf has always held, and a translation's code.
  void preferenceWordsRoundTrip() {
    QCOMPARE(PreferenceWord(std::nullopt), "desktop");
    QCOMPARE(PreferenceWord(TLanguage::kJapanese), "ja");
    QCOMPARE(PreferenceWord(TLanguage::kEnglish), "en");
    for (const TLanguagePreference& preference :
         {TLanguagePreference(), TLanguagePreference(TLanguage::kJapanese),
          TLanguagePreference(TLanguage::kEnglish), TLanguagePreference(kFrench)}) {
      QCOMPARE(PreferenceFromWord(PreferenceWord(preference)), preference);
    }
  }

  // Qt's dialogs and file dialog keep Qt's English in Japanese, as the game always showed them,
  // and in English; another language has Qt's translation.
  void qtTextsForEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QString>("cancel");
    const QStringList ja = {"LANG=ja_JP.UTF-8"};
    const QStringList fr = {"LANG=fr_FR.UTF-8"};
    QTest::newRow("ja") << ja << "desktop"
                        << "Cancel";
    QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << "desktop"
                       << "Cancel";
    QTest::newRow("fr_FR, Japanese chosen") << fr << "ja"
                                            << "Cancel";
    QTest::newRow("en_GB") << QStringList{"LANG=en_GB.UTF-8"} << "desktop"
                           << "Cancel";
    QTest::newRow("ja, English chosen") << ja << "en"
                                        << "Cancel";
    QTest::newRow("fr_FR") << fr << "desktop"
                           << "Annuler";
    QTest::newRow("ja, French chosen") << ja << "fr"
                                       << "Annuler";
  }

  void qtTextsForEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, preference);
    QFETCH(QString, cancel);
    QCOMPARE(InChild(kPrintQtText, environment, preference), cancel);
  }

  // A translation's texts, its locale, and English for a text it lacks.
  void aTranslationFallsBackToEnglish() {
    UseLanguage(kFrench);
    QCOMPARE(LanguageInUse(), kFrench);
    QCOMPARE(QLocale().language(), QLocale::French);
    QCOMPARE(msg::Text(msg::kFileNotFound), std::string_view("Fichier introuvable"));
    QCOMPARE(msg::Text(msg::kExitCaption), std::string_view("E&xit"));
    QCOMPARE(qtTrId("kPreferencesTitle"), QStringLiteral("Préférences"));
    QCOMPARE(qtTrId("kExitCaption"), QStringLiteral("E&xit"));
  }

  void catalogueHoldsEveryIdOnce() {
    QSet<int> ids;
    int last = 0;
    for (const msg::TCatalogueEntry& entry : msg::kCatalogueEntries) {
      QVERIFY2(!ids.contains(static_cast<int>(entry.id)), entry.name);
      ids.insert(static_cast<int>(entry.id));
      last = std::max(last, static_cast<int>(entry.id));
      QVERIFY2(!msg::JapaneseText(entry.id).empty(), entry.name);
    }
    // The ids run from 0 to the last one without a gap.
    QCOMPARE(ids.size(), last + 1);
  }

  // Every id translated, keeping the arguments its Japanese shows, and different from the
  // Japanese but where the two are the same on purpose.
  void everyTextInEnglish() {
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/kova100_en.qm")));
    UseLanguage(TLanguage::kEnglish);
    for (const msg::TCatalogueEntry& entry : msg::kCatalogueEntries) {
      const QString name = QString::fromLatin1(entry.name);
      QVERIFY2(!english.translate(nullptr, entry.name).isEmpty(), entry.name);
      const std::string_view japanese = msg::JapaneseText(entry.id);
      const std::string_view text = msg::Text(entry.id);
      if (kSameInEnglish.contains(name)) {
        QVERIFY2(text == japanese, entry.name);
      } else {
        QVERIFY2(text != japanese, entry.name);
        QVERIFY2(QString::fromUtf8(text).contains(QRegularExpression(QStringLiteral("[A-Za-z.–]"))),
                 entry.name);
      }
      QVERIFY2(ArgumentsShown(text) == ArgumentsShown(japanese), entry.name);
    }
  }

  // Back in Japanese the catalogue gives its own texts, and on a C desktop the locale stays the
  // desktop's: numbers and the like are as they always were.
  void japaneseAgainIsTheOriginal() {
    const QLocale before = QLocale();
    UseLanguage(TLanguage::kEnglish);
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(msg::Text(msg::kFileNotFound), std::string_view("File not found"));
    UseLanguage(TLanguage::kJapanese);
    QCOMPARE(msg::Text(msg::kFileNotFound), msg::JapaneseText(msg::kFileNotFound));
    QCOMPARE(QLocale(), before);
    QCOMPARE(QLocale().language(), QLocale::C);
  }
};

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], kPrintLanguage) == 0) {
    const TLanguage language = ChooseLanguage(DesktopLanguages(), PreferenceFromWord(argv[2]));
    std::puts(qPrintable(language.Code()));
    return 0;
  }
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], kPrintQtText) == 0) {
    UseLanguage(ChooseLanguage(DesktopLanguages(), PreferenceFromWord(argv[2])));
    std::puts(QCoreApplication::translate("QPlatformTheme", "Cancel").toUtf8().constData());
    return 0;
  }
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"

// The game's languages: which one a desktop gets, and every text of the catalogue in English.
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

// Run as a child with this argument, the program prints the language its environment chooses.
constexpr char kPrintLanguage[] = "--print-language";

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
             {"an unknown word is the desktop's", gb, "fr", "en"},
         }) {
      QTest::newRow(row.name) << row.environment << QString::fromLatin1(row.preference)
                              << QString::fromLatin1(row.language);
    }
  }

  void languageForEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, preference);
    QFETCH(QString, language);
    QProcessEnvironment child_environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      child_environment.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
      child_environment.insert(setting.section(QLatin1Char('='), 0, 0),
                               setting.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(child_environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kPrintLanguage), preference});
    QVERIFY(child.waitForFinished());
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), language);
  }

  void preferenceWordsRoundTrip() {
    for (const TLanguagePreference preference :
         {TLanguagePreference::kDesktop, TLanguagePreference::kJapanese,
          TLanguagePreference::kEnglish}) {
      QCOMPARE(PreferenceFromWord(PreferenceWord(preference)), preference);
    }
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
    std::puts(LanguageCode(language));
    return 0;
  }
  QCoreApplication app(argc, argv);
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"

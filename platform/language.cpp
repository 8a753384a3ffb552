// The choice of language: a rule on the desktop's languages, the player's preference and the
// translations the game carries.
#include "platform/language.h"

#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QtGlobal>

namespace kova {

const TLanguage TLanguage::kJapanese{QStringLiteral("ja")};
const TLanguage TLanguage::kEnglish{QStringLiteral("en")};

namespace {

constexpr std::string_view kDesktopWord = "desktop";
const QString kTranslationPrefix = QStringLiteral("kova100_");
const QString kTranslationSuffix = QStringLiteral(".qm");

// The languages of the translations in the resources; a name Qt knows no language for is no
// translation, and Japanese needs none. Names are compared as strings: a wildcard filter would
// compile a regular expression at every start.
QList<TLanguage> Translations() {
  QList<TLanguage> languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name)) {
    if (!file.startsWith(kTranslationPrefix) || !file.endsWith(kTranslationSuffix)) continue;
    const QString code = file.sliced(kTranslationPrefix.size()).chopped(kTranslationSuffix.size());
    if (QLocale(code).language() == QLocale::C || code == TLanguage::kJapanese.Code()) continue;
    languages.append(TLanguage(code));
  }
  return languages;
}

bool InGame(const TLanguage& language) { return GameLanguages().contains(language); }

// The original's language: Japanese, and the C or POSIX locale.
bool OriginalLanguage(const QString& tag) {
  const QLocale::Language language = QLocale(tag).language();
  return language == QLocale::C || language == QLocale::Japanese;
}

// The language the game has for a desktop's language tag, if it has one.
std::optional<TLanguage> OwnLanguage(const QString& tag) {
  if (OriginalLanguage(tag)) return TLanguage::kJapanese;
  for (const QString& code : CodesFor(tag)) {
    if (InGame(TLanguage(code))) return TLanguage(code);
  }
  return std::nullopt;
}

// The locale that messages follow, as the C library finds it.
QByteArray MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray value = qgetenv(name);
    if (!value.isEmpty()) return value;
  }
  return {};
}

bool IsCLocale(const QByteArray& locale) {
  return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

}  // namespace

const QList<TLanguage>& GameLanguages() {
  static const QList<TLanguage> languages = [] {
    QList<TLanguage> all{TLanguage::kJapanese};
    all.append(Translations());
    return all;
  }();
  return languages;
}

TLanguage ChooseLanguage(const QStringList& ui_languages, const TLanguagePreference& preference) {
  if (preference) return *preference;
  if (ui_languages.isEmpty()) return TLanguage::kJapanese;
  for (const QString& tag : ui_languages) {
    if (const std::optional<TLanguage> language = OwnLanguage(tag)) return *language;
  }
  return TLanguage::kEnglish;
}

QStringList DesktopLanguages() {
  // LANGUAGE counts only beside a real locale, as for every program of the C library.
  if (IsCLocale(MessagesLocale())) return {QStringLiteral("C")};
  return QLocale::system().uiLanguages();
}

QStringList CodesFor(const QString& tag) {
  QString code = tag;
  code.replace(u'-', u'_');
  QStringList codes{code};
  for (qsizetype cut = code.lastIndexOf(u'_'); cut > 0; cut = code.lastIndexOf(u'_')) {
    code.truncate(cut);
    codes.append(code);
  }
  return codes;
}

std::string PreferenceWord(const TLanguagePreference& preference) {
  return preference ? preference->Code().toStdString() : std::string(kDesktopWord);
}

TLanguagePreference PreferenceFromWord(std::string_view word) {
  const TLanguage named(QString::fromUtf8(word.data(), qsizetype(word.size())));
  // The usual word needs no look at the translations.
  if (word == kDesktopWord || !InGame(named)) return std::nullopt;
  return named;
}

}  // namespace kova

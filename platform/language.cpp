// The choice of language: a pure rule on the desktop's languages and the player's preference.
#include "platform/language.h"

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

namespace kova {

namespace {

constexpr std::string_view kDesktopWord = "desktop";
constexpr std::string_view kJapaneseWord = "ja";
constexpr std::string_view kEnglishWord = "en";

// The language a desktop's language tag names, if the game has texts in it.
std::optional<TLanguage> OwnLanguage(const QString& tag) {
  switch (QLocale(tag).language()) {
    case QLocale::C:
    case QLocale::Japanese:
      return TLanguage::kJapanese;
    case QLocale::English:
      return TLanguage::kEnglish;
    default:
      return std::nullopt;
  }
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

TLanguage ChooseLanguage(const QStringList& ui_languages, TLanguagePreference preference) {
  if (preference == TLanguagePreference::kJapanese) return TLanguage::kJapanese;
  if (preference == TLanguagePreference::kEnglish) return TLanguage::kEnglish;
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

std::string_view PreferenceWord(TLanguagePreference preference) {
  switch (preference) {
    case TLanguagePreference::kDesktop:
      return kDesktopWord;
    case TLanguagePreference::kJapanese:
      return kJapaneseWord;
    case TLanguagePreference::kEnglish:
      return kEnglishWord;
  }
  return kDesktopWord;
}

TLanguagePreference PreferenceFromWord(std::string_view word) {
  if (word == kJapaneseWord) return TLanguagePreference::kJapanese;
  if (word == kEnglishWord) return TLanguagePreference::kEnglish;
  return TLanguagePreference::kDesktop;
}

const char* LanguageCode(TLanguage language) {
  return language == TLanguage::kEnglish ? "en" : "ja";
}

}  // namespace kova

// Which language the game speaks: the desktop's, unless the player chose one, among Japanese (the
// source of every text) and the translations the game carries.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

// A language by its code, as in the translations' file names ("ja", "en", "pt_BR").
class TLanguage {
 public:
  static const TLanguage kJapanese;
  static const TLanguage kEnglish;

  // Japanese, the original's.
  TLanguage() = default;
  explicit TLanguage(QString code) : code_(std::move(code)) {}

  const QString& Code() const { return code_; }
  friend bool operator==(const TLanguage&, const TLanguage&) = default;

 private:
  QString code_ = QStringLiteral("ja");
};

// The player's choice in the preferences: a language, or none to follow the desktop.
using TLanguagePreference = std::optional<TLanguage>;

// Japanese, then each translation built into the game (":/i18n/kova100_<code>.qm"), by code.
const QList<TLanguage>& GameLanguages();

// The language for the desktop's languages, most preferred first, as QLocale::uiLanguages gives
// them ("en-GB", "ja-JP", "C"): Japanese for Japanese and for the C or POSIX locale (the
// original's), a language the game has a translation for, English for any other; the preference,
// when it names a language, wins.
TLanguage ChooseLanguage(const QStringList& ui_languages, const TLanguagePreference& preference);
// The desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) as Qt reads them.
QStringList DesktopLanguages();

// The codes a translation for a language tag may have, the most particular first, as Qt's own
// translations are looked up: "pt-BR" or "pt_BR" is "pt_BR", then "pt".
QStringList CodesFor(const QString& tag);

// The preference as kept in a settings file ("desktop", "ja", "en", or another language's code);
// a word that names no language of the game is the desktop's.
std::string PreferenceWord(const TLanguagePreference& preference);
TLanguagePreference PreferenceFromWord(std::string_view word);

}  // namespace kova

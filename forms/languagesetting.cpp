// The language key of kova100.conf: "desktop", "ja" or "en".
#include "forms/languagesetting.h"

#include <string>

#include "forms/soundswitch.h"
#include "platform/profile.h"

namespace kova {

namespace {

constexpr char kLanguageSection[] = "Language";
constexpr char kLanguageKey[] = "Use";

}  // namespace

TLanguagePreference ReadLanguagePreference() {
  const std::string word =
      GetPrivateProfileString(kLanguageSection, kLanguageKey,
                              PreferenceWord(TLanguagePreference::kDesktop), OwnSettingsFile());
  return PreferenceFromWord(word);
}

bool KeepLanguagePreference(TLanguagePreference preference) {
  return WritePrivateProfileString(kLanguageSection, kLanguageKey, PreferenceWord(preference),
                                   OwnSettingsFile());
}

TLanguage LanguageFor(TLanguagePreference preference) {
  return ChooseLanguage(DesktopLanguages(), preference);
}

}  // namespace kova

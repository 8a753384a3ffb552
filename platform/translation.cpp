// The translators of the language in use: ours from the build's .qm resources, Qt's own from
// Debian's qtbase translations, and the catalogue's texts read from ours once for core.
#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "platform/catalogue.h"

namespace kova {

namespace {

// A language's translators: the game's texts, English beneath them for a text a translation
// lacks (its reader gets English for any language the game has not), and Qt's own; any may be
// empty.
struct TTranslators {
  std::unique_ptr<QTranslator> own = std::make_unique<QTranslator>();
  std::unique_ptr<QTranslator> english = std::make_unique<QTranslator>();
  std::unique_ptr<QTranslator> qt = std::make_unique<QTranslator>();

  bool HaveTexts() const { return !own->isEmpty() || !english->isEmpty(); }
  // In the order of installation: Qt looks a text up in the last one installed first.
  std::array<QTranslator*, 3> Installed() const { return {qt.get(), english.get(), own.get()}; }
};

// The catalogue's texts in one language, read once, so that any thread may look them up: from
// the first translator that has the id, else the Japanese.
class TQtTranslation final : public msg::TTranslation {
 public:
  explicit TQtTranslation(const TTranslators& translators) {
    for (const msg::TCatalogueEntry& entry : msg::kCatalogueEntries) {
      const auto index = static_cast<std::size_t>(entry.id);
      if (texts_.size() <= index) texts_.resize(index + 1);
      for (const QTranslator* translator : {translators.own.get(), translators.english.get()}) {
        // What qtTrId finds for the id, without needing the application, which --help runs
        // before.
        const QString text = translator->translate(nullptr, entry.name);
        if (text.isEmpty()) continue;
        texts_[index] = text.toStdString();
        break;
      }
    }
  }

  std::string_view Text(msg::TTextId id) const override {
    const auto index = static_cast<std::size_t>(id);
    if (index < texts_.size() && texts_[index]) return *texts_[index];
    return msg::JapaneseText(id);
  }

 private:
  std::vector<std::optional<std::string>> texts_;
};

struct TLanguageState {
  ~TLanguageState() { msg::UseTranslation(nullptr); }

  std::optional<TLanguage> language;
  TTranslators translators;
  bool installed = false;
  // Every translation core was given stays: a text handed out before a switch may still be read.
  std::deque<TQtTranslation> translations;
};

TLanguageState& State() {
  static TLanguageState state;
  return state;
}

// The desktop's locale where it speaks the language, so that numbers and the like stay the
// desktop's (the C locale too, for the original's Japanese); the language's own otherwise.
QLocale LocaleFor(const TLanguage& language) {
  const QLocale desktop = QLocale::system();
  const bool desktop_speaks_it =
      CodesFor(desktop.name()).contains(language.Code()) ||
      (language == TLanguage::kJapanese && desktop.language() == QLocale::C);
  return desktop_speaks_it ? desktop : QLocale(language.Code());
}

bool LoadOwn(QTranslator& translator, const TLanguage& language) {
  return translator.load(QStringLiteral(":/i18n/kova100_%1.qm").arg(language.Code()));
}

TTranslators LoadTranslators(const TLanguage& language) {
  TTranslators translators;
  if (language == TLanguage::kJapanese) return translators;
  (void)LoadOwn(*translators.own, language);
  if (language == TLanguage::kEnglish) return translators;
  (void)LoadOwn(*translators.english, TLanguage::kEnglish);
  // Qt's texts are English at their source, and stay so in Japanese, as the game always showed
  // them.
  (void)translators.qt->load(QStringLiteral("qtbase_") + language.Code(),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return translators;
}

// Each removal and installation tells every window with a LanguageChange event.
void RemoveTranslators(TLanguageState& state) {
  if (!state.installed) return;
  for (QTranslator* translator : state.translators.Installed())
    QCoreApplication::removeTranslator(translator);
  state.installed = false;
}

void InstallTranslators(TLanguageState& state) {
  if (state.installed || !QCoreApplication::instance()) return;
  for (QTranslator* translator : state.translators.Installed()) {
    if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
  }
  state.installed = true;
}

}  // namespace

void UseLanguage(const TLanguage& language) {
  TLanguageState& state = State();
  if (state.language != language) {
    TTranslators translators = LoadTranslators(language);
    // Core and the locale first, so that every LanguageChange event finds them switched.
    msg::UseTranslation(translators.HaveTexts() ? &state.translations.emplace_back(translators)
                                                : nullptr);
    QLocale::setDefault(LocaleFor(language));
    state.language = language;
    RemoveTranslators(state);
    state.translators = std::move(translators);
  }
  InstallTranslators(state);
}

TLanguage LanguageInUse() { return State().language.value_or(TLanguage::kJapanese); }

}  // namespace kova

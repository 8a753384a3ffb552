// The translators of the language in use: ours from the build's .qm resources, Qt's own from
// Debian's qtbase translations, and the catalogue's texts read from ours once for core.
#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "platform/catalogue.h"

namespace kova {

namespace {

// The catalogue's texts in one language, read once, so that any thread may look them up; an id
// the translation lacks keeps its Japanese.
class TQtTranslation final : public msg::TTranslation {
 public:
  explicit TQtTranslation(const QTranslator& translator) {
    for (const msg::TCatalogueEntry& entry : msg::kCatalogueEntries) {
      const auto index = static_cast<std::size_t>(entry.id);
      if (texts_.size() <= index) texts_.resize(index + 1);
      // What qtTrId finds for the id, without needing the application, which --help runs before.
      const QString text = translator.translate(nullptr, entry.name);
      if (!text.isEmpty()) texts_[index] = text.toStdString();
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

// A language's two translators: the game's texts and Qt's own; either may be empty.
struct TTranslators {
  std::unique_ptr<QTranslator> own = std::make_unique<QTranslator>();
  std::unique_ptr<QTranslator> qt = std::make_unique<QTranslator>();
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

// Japanese on a C or POSIX desktop is the original game: Qt's own texts stay as Qt writes them.
bool OriginalGame(TLanguage language) {
  return language == TLanguage::kJapanese && DesktopLanguages() == QStringList{"C"};
}

QLocale::Language QtLanguage(TLanguage language) {
  return language == TLanguage::kEnglish ? QLocale::English : QLocale::Japanese;
}

// The desktop's locale where it speaks the language, so that numbers and the like stay the
// desktop's; the language's own otherwise.
QLocale LocaleFor(TLanguage language) {
  const QLocale desktop = QLocale::system();
  const bool desktop_speaks_it =
      desktop.language() == QtLanguage(language) ||
      (language == TLanguage::kJapanese && desktop.language() == QLocale::C);
  return desktop_speaks_it ? desktop : QLocale(QtLanguage(language));
}

TTranslators LoadTranslators(TLanguage language) {
  TTranslators translators;
  const QString code = QString::fromLatin1(LanguageCode(language));
  (void)translators.own->load(QStringLiteral(":/i18n/kova100_%1.qm").arg(code));
  if (!OriginalGame(language)) {
    (void)translators.qt->load(QStringLiteral("qtbase_") + code,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  return translators;
}

// Each removal and installation tells every window with a LanguageChange event.
void RemoveTranslators(TLanguageState& state) {
  if (!state.installed) return;
  QCoreApplication::removeTranslator(state.translators.qt.get());
  QCoreApplication::removeTranslator(state.translators.own.get());
  state.installed = false;
}

void InstallTranslators(TLanguageState& state) {
  if (state.installed || !QCoreApplication::instance()) return;
  for (QTranslator* translator : {state.translators.qt.get(), state.translators.own.get()}) {
    if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
  }
  state.installed = true;
}

}  // namespace

void UseLanguage(TLanguage language) {
  TLanguageState& state = State();
  if (state.language != language) {
    TTranslators translators = LoadTranslators(language);
    // Core and the locale first, so that every LanguageChange event finds them switched.
    const QTranslator& own = *translators.own;
    msg::UseTranslation(own.isEmpty() ? nullptr : &state.translations.emplace_back(own));
    QLocale::setDefault(LocaleFor(language));
    state.language = language;
    RemoveTranslators(state);
    state.translators = std::move(translators);
  }
  InstallTranslators(state);
}

TLanguage LanguageInUse() { return State().language.value_or(TLanguage::kJapanese); }

}  // namespace kova

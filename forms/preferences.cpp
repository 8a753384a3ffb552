// The preferences window: a form of rows, each a setting the game applies as it changes.
#include "forms/preferences.h"

#include <QFormLayout>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "forms/helpkey.h"
#include "forms/kovam.h"
#include "forms/languagesetting.h"
#include "forms/soundswitch.h"
#include "forms/zoomsetting.h"
#include "platform/modal.h"
#include "platform/toldonce.h"
#include "platform/translation.h"

namespace kova {

namespace {

// Japanese and English as the catalogue names them, each in its own words.
std::optional<msg::TTextId> CatalogueName(const TLanguagePreference& preference) {
  if (!preference) return msg::kPreferencesDesktopLanguage;
  if (*preference == TLanguage::kJapanese) return msg::kPreferencesJapanese;
  if (*preference == TLanguage::kEnglish) return msg::kPreferencesEnglish;
  // No catalogue name: AddLanguageChoice then asks the language's own locale.
  return std::nullopt;
}

// A choice of the list, the preference's word its data; any other language named by its own
// locale ("Deutsch").
void AddLanguageChoice(QComboBox& list, TWindowTexts& texts,
                       const TLanguagePreference& preference) {
  // Taken before addItem, so it is the new item's index: with two items in the list, the third
  // gets 2. The lambda below keeps this number, so items must not be reordered or removed later.
  const int index = list.count();
  list.addItem(QString(), QString::fromStdString(PreferenceWord(preference)));
  if (const std::optional<msg::TTextId> name = CatalogueName(preference)) {
    texts.Add(*name, [&list, index](const QString& text) { list.setItemText(index, text); });
  } else {
    // An empty preference has a catalogue name, so the preference holds a language whenever this
    // branch is reached.
    list.setItemText(index, QLocale(preference->Code()).nativeLanguageName());
  }
}

TToldOnce language_not_kept{msg::kLanguageNotKept};

}  // namespace

TfrmPreferences::TfrmPreferences(TfrmKOVAM& game) : QDialog(&game), game_(game) {
  texts_.AddTitle(*this, msg::kPreferencesTitle);
  auto* form = new QFormLayout;
  // The row methods create the controls, so they must run before ShowSettings fills them in at the
  // end.
  for (const TRow& row : {LanguageRow(), SoundRow(), ZoomRow()}) {
    auto* caption = new QLabel;
    QWidget* control = row.control;
    // The pointers are captured by value because the loop's variables are gone when the language
    // changes and the text is set again.
    texts_.Add(row.caption, [caption, control](const QString& text) {
      caption->setText(text);
      control->setAccessibleName(ControlName(text));
    });
    caption->setBuddy(control);
    form->addRow(caption, control);
  }
  btnClose = new QPushButton;
  texts_.AddText(*btnClose, msg::kPreferencesCloseCaption);
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  AddHelpKey(*this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(btnClose, 0, Qt::AlignRight);
  // The window keeps to its layout's size hint, so it follows longer or shorter texts after a
  // language switch, and the player cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowSettings();
}

TfrmPreferences::TRow TfrmPreferences::LanguageRow() {
  cboLanguage = new QComboBox;
  AddLanguageChoice(*cboLanguage, texts_, std::nullopt);
  for (const TLanguage& language : GameLanguages())
    AddLanguageChoice(*cboLanguage, texts_, language);
  // QComboBox::activated comes only from the player's choice, so setCurrentIndex in ShowSettings
  // does not switch the language.
  connect(cboLanguage, &QComboBox::activated, this, &TfrmPreferences::PickLanguage);
  return {msg::kPreferencesLanguageCaption, cboLanguage};
}

TfrmPreferences::TRow TfrmPreferences::SoundRow() {
  chkSound = new QCheckBox;
  texts_.AddText(*chkSound, msg::kPreferencesSoundOn);
  // Unlike activated, toggled also fires when code changes the box, hence the signal blocker in
  // ShowSettings.
  connect(chkSound, &QCheckBox::toggled, this, &TfrmPreferences::SwitchSoundTo);
  return {msg::kPreferencesSoundCaption, chkSound};
}

TfrmPreferences::TRow TfrmPreferences::ZoomRow() {
  cboZoom = new QComboBox;
  connect(cboZoom, &QComboBox::activated, this, &TfrmPreferences::PickZoom);
  return {msg::kPreferencesZoomCaption, cboZoom};
}

void TfrmPreferences::ShowSettings() {
  const std::string word = PreferenceWord(ReadLanguagePreference());
  // findData gives -1 for a word the list does not hold, which leaves the box with nothing chosen.
  cboLanguage->setCurrentIndex(cboLanguage->findData(QString::fromStdString(word)));
  const QSignalBlocker quiet(chkSound);
  chkSound->setChecked(SoundOn());
  ShowZoomSteps();
}

// Item n of the box stands for zoom_steps_[n], which PickZoom relies on, so both are refilled
// together.
void TfrmPreferences::ShowZoomSteps() {
  zoom_steps_ = game_.ZoomSteps();
  cboZoom->clear();
  for (const TZoom& step : zoom_steps_) {
    cboZoom->addItem(QString::fromStdString(ZoomName(step)));
    // The item just added is the last: after the third step the count is 3 and the index 2. When
    // no step equals the game's zoom, the box stays on its first item, which Qt selects by itself.
    if (step == game_.Zoom()) cboZoom->setCurrentIndex(cboZoom->count() - 1);
  }
}

void TfrmPreferences::PickZoom(int index) {
  if (index < 0 || index >= static_cast<int>(zoom_steps_.size())) return;
  game_.SetZoom(zoom_steps_[static_cast<std::size_t>(index)]);
}

void TfrmPreferences::PickLanguage(int index) {
  if (index < 0 || index >= cboLanguage->count()) return;
  const TLanguagePreference preference =
      PreferenceFromWord(cboLanguage->itemData(index).toString().toStdString());
  // A preference that could not be kept is reported, but the language still changes.
  if (!KeepLanguagePreference(preference)) language_not_kept.Tell();
  UseLanguage(LanguageFor(preference));
}

// The same switch as M, which keeps it.
void TfrmPreferences::SwitchSoundTo(bool on) {
  // SwitchSound takes no wanted state, so it is called only when the box and the setting differ.
  if (on != SoundOn()) SwitchSound();
}

void TfrmPreferences::changeEvent(QEvent* event) {
  texts_.ApplyOn(*event);
  // The zoom names come from ZoomName and are not registered with texts_, so the list is built
  // again in the new language.
  if (event->type() == QEvent::LanguageChange) ShowZoomSteps();
  QDialog::changeEvent(event);
}

void OpenPreferences(TfrmKOVAM& game) {
  // The game owns the window as its parent; QPointer turns null when the window is deleted, so
  // this never dangles.
  static QPointer<TfrmPreferences> made;
  if (made == nullptr || made->parent() != &game) {
    made = new TfrmPreferences(game);
    CentreOverMainWindow(*made);
  } else {
    // Sound or zoom may have changed since the last showing. A new window needs no such call, as
    // its constructor makes it.
    made->ShowSettings();
  }
  ShowModal(*made);
}

}  // namespace kova

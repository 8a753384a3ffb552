// The preferences window: a form of rows, each a setting the game applies as it changes.
#include "forms/preferences.h"

#include <QFormLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <array>

#include "forms/helpkey.h"
#include "forms/languagesetting.h"
#include "forms/soundswitch.h"
#include "platform/modal.h"
#include "platform/toldonce.h"
#include "platform/translation.h"

namespace kova {

namespace {

// The language's choices in the order of the list, each with its text.
struct TLanguageChoice {
  TLanguagePreference preference;
  msg::TTextId text;
};
constexpr std::array kLanguageChoices{
    TLanguageChoice{TLanguagePreference::kDesktop, msg::kPreferencesDesktopLanguage},
    TLanguageChoice{TLanguagePreference::kJapanese, msg::kPreferencesJapanese},
    TLanguageChoice{TLanguagePreference::kEnglish, msg::kPreferencesEnglish},
};

TToldOnce language_not_kept{msg::kLanguageNotKept};

}  // namespace

TfrmPreferences::TfrmPreferences(QWidget* parent) : QDialog(parent) {
  texts_.AddTitle(*this, msg::kPreferencesTitle);
  auto* form = new QFormLayout;
  for (const TRow& row : {LanguageRow(), SoundRow()}) {
    auto* caption = new QLabel;
    QWidget* control = row.control;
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
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowSettings();
}

TfrmPreferences::TRow TfrmPreferences::LanguageRow() {
  cboLanguage = new QComboBox;
  for (const TLanguageChoice& choice : kLanguageChoices) {
    cboLanguage->addItem(QString());
    const int index = cboLanguage->count() - 1;
    texts_.Add(choice.text,
               [this, index](const QString& text) { cboLanguage->setItemText(index, text); });
  }
  connect(cboLanguage, &QComboBox::activated, this, &TfrmPreferences::PickLanguage);
  return {msg::kPreferencesLanguageCaption, cboLanguage};
}

TfrmPreferences::TRow TfrmPreferences::SoundRow() {
  chkSound = new QCheckBox;
  texts_.AddText(*chkSound, msg::kPreferencesSoundOn);
  connect(chkSound, &QCheckBox::toggled, this, &TfrmPreferences::SwitchSoundTo);
  return {msg::kPreferencesSoundCaption, chkSound};
}

void TfrmPreferences::ShowSettings() {
  const TLanguagePreference preference = ReadLanguagePreference();
  for (std::size_t i = 0; i < kLanguageChoices.size(); ++i) {
    if (kLanguageChoices[i].preference == preference) {
      cboLanguage->setCurrentIndex(static_cast<int>(i));
    }
  }
  const QSignalBlocker quiet(chkSound);
  chkSound->setChecked(SoundOn());
}

void TfrmPreferences::PickLanguage(int index) {
  if (index < 0 || index >= static_cast<int>(kLanguageChoices.size())) return;
  const TLanguagePreference preference = kLanguageChoices[index].preference;
  if (!KeepLanguagePreference(preference)) language_not_kept.Tell();
  UseLanguage(LanguageFor(preference));
}

// The same switch as M, which keeps it.
void TfrmPreferences::SwitchSoundTo(bool on) {
  if (on != SoundOn()) SwitchSound();
}

void TfrmPreferences::changeEvent(QEvent* event) {
  texts_.ApplyOn(*event);
  QDialog::changeEvent(event);
}

void OpenPreferences(QWidget& game) {
  static QPointer<TfrmPreferences> made;
  if (made == nullptr || made->parent() != &game) {
    made = new TfrmPreferences(&game);
    CentreOverMainWindow(*made);
  } else {
    made->ShowSettings();
  }
  ShowModal(*made);
}

}  // namespace kova

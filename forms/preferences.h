// The preferences window (Ctrl+,): the language and the sound switch, each applied at once and
// kept in kova100.conf.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "forms/windowtexts.h"

namespace kova {

class TfrmPreferences : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPreferences(QWidget* parent);

  // The controls as the settings stand now, for a new showing.
  void ShowSettings();

  QComboBox* cboLanguage = nullptr;
  QCheckBox* chkSound = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  // Its own texts follow the language it switches, too.
  void changeEvent(QEvent* event) override;

 private:
  // A row: its caption and its control; a new setting is one more of these.
  struct TRow {
    msg::TTextId caption;
    QWidget* control;
  };
  TRow LanguageRow();
  TRow SoundRow();
  void PickLanguage(int index);
  void SwitchSoundTo(bool on);

  TWindowTexts texts_;
};

// Shows the preferences over the game, made once and shown again.
void OpenPreferences(QWidget& game);

}  // namespace kova

// The preferences window (Ctrl+,): the language, the sound switch and the board's zoom, each
// applied at once and kept in kova100.conf.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <vector>

#include "forms/windowtexts.h"
#include "platform/zoom.h"

namespace kova {

class TfrmKOVAM;

class TfrmPreferences : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPreferences(TfrmKOVAM& game);

  // The controls as the settings stand now, for a new showing.
  void ShowSettings();

  QComboBox* cboLanguage = nullptr;
  QCheckBox* chkSound = nullptr;
  QComboBox* cboZoom = nullptr;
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
  TRow ZoomRow();
  void PickLanguage(int index);
  void SwitchSoundTo(bool on);
  // The steps the game's board offers now, by their names in the language in use.
  void ShowZoomSteps();
  void PickZoom(int index);

  TfrmKOVAM& game_;
  std::vector<TZoom> zoom_steps_;
  TWindowTexts texts_;
};

// Shows the preferences over the game, made once and shown again.
void OpenPreferences(TfrmKOVAM& game);

}  // namespace kova

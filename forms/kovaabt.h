// The about box: the program icon, the product line, the version, the maker and a contact line.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <utility>
#include <vector>

#include "forms/dialogform.h"
#include "forms/windowtexts.h"
#include "platform/tpanel.h"

namespace kova {

class TdlgKoAbout : public TDialogForm {
  Q_OBJECT
 public:
  TdlgKoAbout();

  TPanel* Panel1 = nullptr;
  QPushButton* OKButton = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Comments = nullptr;

 protected:
  // The OK button's icon comes from the desktop's icon theme, whose lookup is slow: it is fetched
  // at the first showing rather than at start.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QLabel* MakeLabel(QWidget* parent, const QRect& place, msg::TTextId text);
  // The original's layout, widened by as much as the longest text of another language needs.
  // Measured at a showing, not at start: measuring loads the texts' fonts.
  void FitTexts();

  bool icon_set_ = false;
  bool fitted_ = false;
  // Each label and its place in the original's layout.
  std::vector<std::pair<QLabel*, QRect>> places_;
  TWindowTexts texts_;
};

// The about box of the running game, made hidden at start.
extern TdlgKoAbout* dlgKoAbout;

}  // namespace kova

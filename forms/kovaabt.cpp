// The about box's form.
#include "forms/kovaabt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "core/messages.h"
#include "forms/formlook.h"

namespace kova {

TdlgKoAbout* dlgKoAbout = nullptr;

namespace {
constexpr QSize kClientSize(404, 173);
constexpr QRgb kBackground = qRgb(128, 128, 192);
constexpr QRect kPanelRect(3, 3, 398, 126);
constexpr QRgb kPanelColour = qRgb(164, 200, 240);
constexpr QRect kIconRect(43, 19, 32, 32);
constexpr QRect kProductNameRect(122, 14, 220, 20);
constexpr QRect kVersionRect(202, 39, 86, 20);
constexpr QRect kCopyrightRect(11, 71, 340, 20);
constexpr QRect kCommentsRect(11, 96, 371, 20);
constexpr QRect kOkButtonRect(146, 134, 103, 35);

// The centre of the screen, kept on it at the top and left.
QPoint ScreenCentre(const QSize& outer) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  return QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                std::max(0, (screen.height() - outer.height()) / 2));
}

// Tab reaches each line, in the order they are read, so a screen reader reads every one: on
// opening it passes over short ones.
QLabel* MakeLabel(QWidget* parent, const QRect& place, msg::TTextId text) {
  auto* label = new QLabel(QString::fromUtf8(msg::Text(text)), parent);
  label->setGeometry(place);
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::TabFocus);
  return label;
}
}  // namespace

TdlgKoAbout::TdlgKoAbout() : TDialogForm(kClientSize, kBackground, &ScreenCentre) {
  setWindowTitle(QString::fromUtf8(msg::Text(msg::kAboutBoxCaption)));

  Panel1 = new TPanel(this);
  Panel1->SetBounds(kPanelRect);
  Panel1->SetBevelInner(TPanel::TBevel::Raised);
  Panel1->SetBevelOuter(TPanel::TBevel::Lowered);
  Panel1->SetColor(QColor(kPanelColour));

  OKButton = new QPushButton(QString::fromUtf8(msg::Text(msg::kOkButtonText)), this);
  OKButton->setGeometry(kOkButtonRect);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(kIconRect);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(ProgramIconPixmap());

  ProductName = MakeLabel(Panel1, kProductNameRect, msg::kProductName);
  Version = MakeLabel(Panel1, kVersionRect, msg::kVersion);
  Copyright = MakeLabel(Panel1, kCopyrightRect, msg::kCopyright);
  Comments = MakeLabel(Panel1, kCommentsRect, msg::kComments);
  // The contact line is full: the licence is its tip.
  Comments->setToolTip(QString::fromUtf8(msg::Text(msg::kLicence)));

  OKButton->setFocus();
}

void TdlgKoAbout::showEvent(QShowEvent* event) {
  if (!icon_set_) {
    OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    icon_set_ = true;
  }
  TDialogForm::showEvent(event);
}

}  // namespace kova

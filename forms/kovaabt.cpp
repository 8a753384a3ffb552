// The about box's form.
#include "forms/kovaabt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "forms/formlook.h"

namespace kova {

// Builds the about box with its controls at fixed base places, and puts off text measuring and the
// button's icon lookup until it is shown. Each label is recorded with its base rectangle, and the
// fitting step widens the box from those records; a language change makes the fit stale. The
// pointer starts null and the main window's about command dereferences it, so it must be set
// before that command runs.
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
  // On a 1920 by 1080 screen a 410 by 200 frame goes to (755, 440); one wider than the screen goes
  // to x 0.
  return QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                std::max(0, (screen.height() - outer.height()) / 2));
}
}  // namespace

QLabel* TdlgKoAbout::MakeLabel(QWidget* parent, const QRect& place, msg::TTextId text) {
  auto* label = new QLabel(parent);
  texts_.AddText(*label, text);
  label->setGeometry(place);
  places_.emplace_back(label, place);
  // Tab reaches each line, in the order they are read, so a screen reader reads every one: on
  // opening it passes over short ones.
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  // Set after the interaction flags, because QLabel picks a focus policy of its own when those
  // change.
  label->setFocusPolicy(Qt::TabFocus);
  return label;
}

void TdlgKoAbout::FitTexts() {
  int extra = 0;
  // Measured against the base width, not the present one, so repeated fits don't add up. If only
  // Version overflows, needing 106 pixels for its 86, extra is 20: the client becomes 424 wide,
  // the panel 418, and the button moves right by 10.
  for (const auto& [label, place] : places_)
    extra = std::max(extra, label->minimumSizeHint().width() - place.width());
  for (const auto& [label, place] : places_)
    label->setGeometry(
        place.adjusted(0, 0, std::max(0, label->minimumSizeHint().width() - place.width()), 0));
  setFixedSize(kClientSize + QSize(extra, 0));
  Panel1->SetBounds(kPanelRect.adjusted(0, 0, extra, 0));
  OKButton->setGeometry(kOkButtonRect.translated(extra / 2, 0));
  fitted_ = true;
}

TdlgKoAbout::TdlgKoAbout() : TDialogForm(kClientSize, kBackground, &ScreenCentre) {
  texts_.AddTitle(*this, msg::kAboutBoxCaption);

  Panel1 = new TPanel(this);
  Panel1->SetBounds(kPanelRect);
  Panel1->SetBevelInner(TPanel::TBevel::Raised);
  Panel1->SetBevelOuter(TPanel::TBevel::Lowered);
  Panel1->SetColor(QColor(kPanelColour));

  OKButton = new QPushButton(this);
  texts_.AddText(*OKButton, msg::kOkButtonText);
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
  texts_.Add(msg::kLicence, [this](const QString& text) { Comments->setToolTip(text); });

  OKButton->setFocus();
}

void TdlgKoAbout::showEvent(QShowEvent* event) {
  if (!icon_set_) {
    OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    icon_set_ = true;
  }
  if (!fitted_) FitTexts();
  TDialogForm::showEvent(event);
}

void TdlgKoAbout::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    texts_.Apply();
    // The new texts are already in place, so a visible box can be measured now. A hidden one stays
    // marked stale until its next showing.
    fitted_ = false;
    if (isVisible()) FitTexts();
  }
  TDialogForm::changeEvent(event);
}

}  // namespace kova

// The dialog form.
#include "forms/dialogform.h"

#include <QKeyEvent>
#include <QPalette>

#include "forms/formlook.h"
#include "forms/helpkey.h"

namespace kova {

// Gives every dialog built on it a fixed client size, its colours, font, icon and F1 key. The
// frame's position lives in place_ alone, so the edges can be read and set while hidden too;
// setting one edge passes the other back unchanged.
TDialogForm::TDialogForm(const QSize& client, QRgb background, TFramePlace::TPlaceFn first_place)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      place_(*this, std::move(first_place)) {
  setFixedSize(client);
  setFont(SystemFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(background));
  colours.setColor(QPalette::WindowText, QColor(kWindowText));
  setPalette(colours);
  setAutoFillBackground(true);
  setWindowIcon(ProgramIconPixmap());
  AddHelpKey(*this);
}

int TDialogForm::Left() const { return place_.Corner().x(); }

int TDialogForm::Top() const { return place_.Corner().y(); }

int TDialogForm::Width() const { return frameGeometry().width(); }

void TDialogForm::SetLeft(int left) { place_.MoveTo(QPoint(left, Top())); }

void TDialogForm::SetTop(int top) { place_.MoveTo(QPoint(Left(), top)); }

void TDialogForm::KeepOnScreen() { place_.KeepOnScreen(); }

void TDialogForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // QDialog would reject the dialog on Escape, so the key is left unaccepted and the base class
    // never gets it.
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kova

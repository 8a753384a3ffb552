// The message dialog's form: it shows the text it is given and waits.
#include "forms/kovamem.h"

#include "core/messages.h"
#include "platform/modal.h"

namespace kova {

TdlgMemo* dlgMemo = nullptr;

namespace {
constexpr QSize kClientSize(225, 165);
constexpr QPoint kFirstPlace(256, 80);
constexpr QRgb kBackground = qRgb(0, 128, 192);
constexpr QRect kMemoRect(9, 4, 208, 117);
constexpr QRect kButtonRect(79, 130, 89, 31);
}  // namespace

TdlgMemo::TdlgMemo()
    : TDialogForm(kClientSize, kBackground, [](const QSize&) { return kFirstPlace; }) {
  setWindowTitle(QString::fromUtf8(msg::Text(msg::kStartCaption)));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(kMemoRect);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setPlainText(QString());
  // Tab moves on to the button, as a memo that does not want tabs does.
  Memo1->setTabChangesFocus(true);

  Button1 = new QPushButton(QString::fromUtf8(msg::Text(msg::kStartButtonText)), this);
  Button1->setGeometry(kButtonRect);
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TdlgMemo::Button1Click);

  setTabOrder(Memo1, Button1);
  move(kFirstPlace);
}

void TdlgMemo::Button1Click() { close(); }

void TdlgMemo::SetCaptions(msg::TTextId caption, msg::TTextId button_text) {
  setWindowTitle(QString::fromUtf8(msg::Text(caption)));
  Button1->setText(QString::fromUtf8(msg::Text(button_text)));
}

void TdlgMemo::ShowTextAt(const QString& text, int left) {
  Memo1->setPlainText(text);
  SetLeft(left);
  KeepOnScreen();
  ShowModal(*this);
}

}  // namespace kova

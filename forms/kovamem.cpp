// The message dialog's form.
#include "forms/kovamem.h"

namespace kova {

TdlgMemo* dlgMemo = nullptr;

namespace {
constexpr char kCaption[] = "このパズルについて";
constexpr char kButtonText[] = "ﾊﾟｽﾞﾙ開始";
constexpr QSize kClientSize(225, 165);
constexpr QPoint kFirstPlace(256, 80);
constexpr QRgb kBackground = qRgb(0, 128, 192);
constexpr QRect kMemoRect(9, 4, 208, 117);
constexpr QRect kButtonRect(79, 130, 89, 31);
}  // namespace

TdlgMemo::TdlgMemo()
    : TDialogForm(kClientSize, kBackground, [](const QSize&) { return kFirstPlace; }) {
  setWindowTitle(QString::fromUtf8(kCaption));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(kMemoRect);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setPlainText(QString());

  Button1 = new QPushButton(QString::fromUtf8(kButtonText), this);
  Button1->setGeometry(kButtonRect);
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TdlgMemo::Button1Click);

  setTabOrder(Memo1, Button1);
  move(kFirstPlace);
}

void TdlgMemo::Button1Click() { close(); }

}  // namespace kova

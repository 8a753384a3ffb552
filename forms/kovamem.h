// The message dialog that shows a puzzle's start and finish texts.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "core/messages.h"
#include "forms/dialogform.h"

namespace kova {

class TdlgMemo : public TDialogForm {
  Q_OBJECT
 public:
  TdlgMemo();

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;

  // Ends the modal wait with the cancel result.
  void Button1Click();
  // Both events share the dialog, so its captions are set before every showing.
  void SetCaptions(msg::TTextId caption, msg::TTextId button_text);
  // Shows the text with the left edge here, the top where the player left it, and waits until
  // the dialog is closed.
  void ShowTextAt(const QString& text, int left);
};

// The message dialog of the running game, made hidden at start.
extern TdlgMemo* dlgMemo;

}  // namespace kova

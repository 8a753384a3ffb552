// Modal showing.
#include "platform/modal.h"

#include <QDialog>

#include "platform/capture.h"

namespace kova {

int ShowModal(QDialog& dialog) {
  CancelPointerHold();
  return dialog.exec();
}

}  // namespace kova

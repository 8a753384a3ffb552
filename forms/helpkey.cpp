// The help key, one shortcut per window.
#include "forms/helpkey.h"

#include <QKeySequence>
#include <QShortcut>

#include "forms/kovam.h"

namespace kova {

void AddHelpKey(QWidget& window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  QObject::connect(key, &QShortcut::activated, &window, [] {
    if (frmKOVAM != nullptr) frmKOVAM->mnuHelp->trigger();
  });
}

}  // namespace kova

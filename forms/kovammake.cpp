// The main window's way into the puzzle maker: Ctrl+N, --make, and the new set opened at once.
#include <QAction>
#include <QKeySequence>
#include <QScreen>

#include "forms/kovam.h"
#include "forms/makepuzzle.h"
#include "platform/modal.h"
#include "platform/reporter.h"

namespace kova {

void TfrmKOVAM::CreateMakerKey() {
  // Beside the original's menu, which stays as it was.
  auto* make = new QAction(this);
  make->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  make->setShortcutContext(Qt::WindowShortcut);
  addAction(make);
  connect(make, &QAction::triggered, this, [this] {
    // While a part is carried by keys only the keys of the carry work.
    if (!key_carry_.On()) Guarded([this] { MakePuzzleFrom(); });
  });
}

void TfrmKOVAM::MakePuzzleFrom(const QString& picture) {
  TfrmMakePuzzle maker(
      this,
      [this] {
        return TBoardRoom{frameGeometry().size() - Client()->size(), screen()->availableGeometry()};
      },
      picture);
  CentreOverMainWindow(maker);
  if (ShowModal(maker) != QDialog::Accepted) return;
  LoadPuzzle(maker.MadeDataFile());
}

}  // namespace kova

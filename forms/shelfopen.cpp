// Opening the shelf and acting on what the player chose there.
#include "forms/shelfopen.h"

#include <QPointer>

#include "forms/kovam.h"
#include "forms/shelf.h"
#include "platform/modal.h"

namespace kova {

void OpenShelf(TfrmKOVAM& game) {
  // Made once and shown again, as the About box is, so it comes at once; a child of the game.
  static QPointer<TfrmShelf> made;
  if (made == nullptr || made->parent() != &game) {
    made = new TfrmShelf(&game, CurrentShelfPlaces());
    CentreOverMainWindow(*made);
  } else {
    made->Refill(CurrentShelfPlaces());
  }
  TfrmShelf& shelf = *made;
  if (ShowModal(shelf) != QDialog::Accepted) return;
  const TShelfChoice choice = shelf.Choice();
  switch (choice.what) {
    case TShelfChoice::TWhat::Nothing:
      break;
    case TShelfChoice::TWhat::Puzzle:
      game.LoadPuzzle(choice.file);
      break;
    case TShelfChoice::TWhat::Picture:
      game.MakePuzzleFrom(QString::fromStdString(choice.file.string()));
      break;
    case TShelfChoice::TWhat::OpenDialog:
      game.mnuKOOpenClick();
      break;
  }
}

}  // namespace kova

// Opening the shelf and acting on what the player chose there.
#include "forms/shelfopen.h"

#include "forms/kovam.h"
#include "forms/shelf.h"
#include "platform/modal.h"

namespace kova {

void OpenShelf(TfrmKOVAM& game) {
  TShelfChoice choice;
  {
    TfrmShelf shelf(&game, CurrentShelfPlaces());
    CentreOverMainWindow(shelf);
    if (ShowModal(shelf) != QDialog::Accepted) return;
    choice = shelf.Choice();
  }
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

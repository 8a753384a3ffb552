// The shelf window: a list of the groups' rows with their pictures, and its buttons.
#include "forms/shelf.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "forms/recentfolders.h"
#include "forms/shelfmodel.h"
#include "platform/modal.h"

namespace kova {

namespace {

// Room for a few rows of pictures and a long folder name, within a 1024 x 600 screen.
constexpr QSize kShelfSize(560, 480);
constexpr int kRowSpacing = 4;

}  // namespace

// The button is made without a parent; the layouts adopt it into the dialog, which then deletes
// it.
QPushButton* TfrmShelf::Button(msg::TTextId caption) {
  auto* button = new QPushButton;
  texts_.AddText(*button, caption);
  // Return belongs to the list, where it opens the chosen row.
  button->setAutoDefault(false);
  return button;
}

// The places are kept as well as listed, so AddFolder can change the recent folders alone and fill
// the list again with the rest as they were.
TfrmShelf::TfrmShelf(QWidget* parent, const TShelfPlaces& places)
    : QDialog(parent), places_(places), model_(new TShelfModel(this)) {
  texts_.AddTitle(*this, msg::kShelfTitle);
  texts_.AddAccessibleName(*this, msg::kShelfTitle);
  lstPuzzles = new QListView;
  texts_.AddAccessibleName(*lstPuzzles, msg::kShelfListName);
  lstPuzzles->setModel(model_);
  lstPuzzles->setIconSize({TShelfModel::kIconSide, TShelfModel::kIconSide});
  // One height for every row, so the view measures none but the first and draws only those seen.
  lstPuzzles->setUniformItemSizes(true);
  lstPuzzles->setSpacing(kRowSpacing);
  lstPuzzles->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPuzzles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A heading is enabled though not selectable, so it may be activated too; ChooseRow turns it
  // away.
  connect(lstPuzzles, &QListView::activated, this,
          [this](const QModelIndex& index) { ChooseRow(index.row()); });
  // Called at the end of each fill the model takes, after Fill itself has returned, because the
  // rows arrive through a queued call. Row 0 is a heading whenever there are rows, so the cursor
  // lands on row 1; an empty list leaves it unset.
  model_->filled = [this] {
    // The first puzzle takes the cursor, so arrows and typing work at once.
    for (int row = 0; row < model_->rowCount(); ++row) {
      if (model_->IsHeading(row)) continue;
      lstPuzzles->setCurrentIndex(model_->index(row));
      break;
    }
  };

  btnAddFolder = Button(msg::kShelfAddFolderCaption);
  btnOpenFile = Button(msg::kShelfOpenFileCaption);
  btnFromPicture = Button(msg::kShelfFromPictureCaption);
  btnClose = Button(msg::kShelfCloseCaption);
  connect(btnAddFolder, &QPushButton::clicked, this, &TfrmShelf::AddFolder);
  connect(btnOpenFile, &QPushButton::clicked, this, [this] {
    Close({TShelfChoice::TWhat::OpenDialog, {}});
  });
  connect(btnFromPicture, &QPushButton::clicked, this, &TfrmShelf::ChoosePicture);
  // Rejecting does not touch choice_, so a shelf closed this way still reads Nothing.
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {btnAddFolder, btnOpenFile, btnFromPicture})
    buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstPuzzles);
  layout->addLayout(buttons);
  resize(kShelfSize);
  lstPuzzles->setFocus();
  // This only hands the listing to the loader, so the dialog can open while its list is still
  // empty.
  model_->Fill(places_);
}

TfrmShelf::~TfrmShelf() = default;

void TfrmShelf::changeEvent(QEvent* event) {
  texts_.ApplyOn(*event);
  QDialog::changeEvent(event);
}

void TfrmShelf::Refill(const TShelfPlaces& places) {
  places_ = places;
  // The same dialog is shown again, so without this a rejected shelf would hand over the choice
  // made the time before.
  choice_ = {};
  // A button clicked last time may still hold the focus.
  lstPuzzles->setFocus();
  model_->Fill(places_);
}

void TfrmShelf::ChooseRow(int row) {
  if (row < 0 || row >= model_->rowCount() || model_->IsHeading(row)) return;
  const bool puzzle = model_->KindAt(row) == TShelfKind::Sets;
  Close({puzzle ? TShelfChoice::TWhat::Puzzle : TShelfChoice::TWhat::Picture, model_->FileAt(row)});
}

void TfrmShelf::AddFolder() {
  const QString folder = QFileDialog::getExistingDirectory(
      this, Shown(msg::kShelfFolderDialogTitle), QDir::homePath());
  if (folder.isEmpty()) return;
  // The folder goes through the remembered list and is read back from there, so the shelf shows
  // the list as it is kept. A folder without data files gets no group, and one already listed gets
  // no second.
  RememberFolder(folder.toStdString());
  places_.recent = RecentFolders();
  model_->Fill(places_);
}

void TfrmShelf::ChoosePicture() {
  // The front entry is the player's pictures folder, since CurrentShelfPlaces puts it before the
  // wallpapers.
  const QString start = places_.pictures.empty()
                            ? QDir::homePath()
                            : QString::fromStdString(places_.pictures.front().string());
  const QString filter = QString::fromStdString(
      msg::Text({msg::kMakerPictureFilter, {PicturePatterns().join(u' ').toStdString()}}));
  const QString picture =
      QFileDialog::getOpenFileName(this, Shown(msg::kMakerPictureDialogTitle), start, filter);
  if (!picture.isEmpty()) Close({TShelfChoice::TWhat::Picture, picture.toStdString()});
}

void TfrmShelf::Close(TShelfChoice choice) {
  // The choice is stored before accept(), which tells listeners at once that the dialog has
  // finished; they may read Choice() there.
  choice_ = std::move(choice);
  accept();
}

}  // namespace kova

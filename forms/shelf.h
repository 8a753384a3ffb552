// The shelf of puzzles (Ctrl+O): every puzzle the game knows and the pictures of this computer,
// each with its picture, one step from play.
#pragma once

#include <QDialog>
#include <filesystem>

#include "forms/shelfgroups.h"
#include "forms/windowtexts.h"

class QListView;
class QPushButton;

namespace kova {

class TShelfModel;

// What the player chose on the shelf; the game acts on it once the shelf has closed.
struct TShelfChoice {
  enum class TWhat { Nothing, Puzzle, Picture, OpenDialog };
  TWhat what = TWhat::Nothing;
  std::filesystem::path file;
};

class TfrmShelf : public QDialog {
  Q_OBJECT
 public:
  // Opens on these places, filling in as they are read.
  TfrmShelf(QWidget* parent, const TShelfPlaces& places);
  ~TfrmShelf() override;

  // Shown again on these places: the choice forgotten, the rows read afresh.
  void Refill(const TShelfPlaces& places);

  const TShelfChoice& Choice() const { return choice_; }
  TShelfModel& Model() const { return *model_; }

  QListView* lstPuzzles = nullptr;
  QPushButton* btnAddFolder = nullptr;
  QPushButton* btnOpenFile = nullptr;
  QPushButton* btnFromPicture = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  // Its title and buttons in the language now in use; the rows follow at the next filling.
  void changeEvent(QEvent* event) override;

 private:
  QPushButton* Button(msg::TTextId caption);
  void ChooseRow(int row);
  void AddFolder();
  void ChoosePicture();
  void Close(TShelfChoice choice);

  TShelfPlaces places_;
  TShelfModel* model_ = nullptr;
  TShelfChoice choice_;
  TWindowTexts texts_;
};

}  // namespace kova

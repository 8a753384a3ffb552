// The puzzle-maker window: a puzzle set made from the player's picture, as kova100-make makes it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/messages.h"
#include "forms/spokenwords.h"
#include "tools/puzzlemaker.h"

class QBoxLayout;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace kova {

// Where the board must fit: the main window is `around` larger than its board, within `area`.
// Asked at every check, since a window just shown gets its frame from the window manager later.
struct TBoardRoom {
  QSize around;
  QRect area;
};
using TBoardRoomOf = std::function<TBoardRoom()>;

class TfrmMakePuzzle : public QDialog {
  Q_OBJECT
 public:
  TfrmMakePuzzle(QWidget* parent, TBoardRoomOf room, const QString& picture = {});

  // The data file of the set made; empty until one is.
  const std::filesystem::path& MadeDataFile() const { return made_; }
  // The board the preview shows, whole size, and the seed it was shuffled with.
  const QImage& PreviewImage() const { return puzzle_->scrambled; }
  bool HasPreview() const { return puzzle_.has_value(); }
  uint32_t Seed() const { return seed_; }
  // Why the set cannot be made as it stands; empty when it can.
  QString Refusal() const;

  // The controls, for the keyboard and for tests.
  QLineEdit* PictureEdit = nullptr;
  QSpinBox* PartsNumBox = nullptr;
  QSpinBox* PartsStepBox = nullptr;
  QLabel* BoardSizeLabel = nullptr;
  QPlainTextEdit* StartTextEdit = nullptr;
  QPlainTextEdit* EndTextEdit = nullptr;
  QLineEdit* StartSoundEdit = nullptr;
  QLineEdit* EndSoundEdit = nullptr;
  QLabel* PreviewLabel = nullptr;
  QPushButton* ShuffleButton = nullptr;
  QLineEdit* NameEdit = nullptr;
  QLineEdit* FolderEdit = nullptr;
  QLabel* RefusalLabel = nullptr;
  QPushButton* MakeButton = nullptr;
  QPushButton* CancelButton = nullptr;
  // Everything but the refusal and the buttons, scrolled where the screen is too small for it.
  QScrollArea* FormArea = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // Fits again once the window manager has framed the window, with the frame's real size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // The window as large as its controls ask, within the room's area; the preview goes under the
  // fields where it has no room beside them.
  void FitToScreen();
  // The field with its "選ぶ…" button beside it and after it in the Tab order, both named after
  // the field's caption.
  QWidget* WithChooser(QLineEdit* edit, msg::TTextId caption, void (TfrmMakePuzzle::*choose)());
  void ChoosePicture();
  void ChooseStartSound();
  void ChooseEndSound();
  void ChooseFolder();
  QString ChosenSound(const QString& now) const;
  // Reads the picture named in its field, keeping the last one read when it cannot.
  void PictureChanged();
  void Shuffle();
  // The preview, the board size and the refusal, after any change of the options.
  void Remake();
  void MakeSet();
  QString PictureRefusal() const;
  QString SoundRefusal(const QLineEdit& edit, msg::TTextId moment) const;
  bool HasEvents() const;
  std::filesystem::path Base() const;

  TBoardRoomOf room_;
  QBoxLayout* columns_ = nullptr;
  bool fit_pending_ = false;
  QImage picture_;
  QString picture_refusal_;
  uint32_t seed_;
  std::optional<TMadePuzzle> puzzle_;
  std::filesystem::path made_;
  TSpokenWords spoken_{*this};
};

}  // namespace kova

// The open command: reading a puzzle set, rebuilding its solved picture, showing its board and
// handing it to play.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/board.h"
#include "core/filenames.h"
#include "core/puzzlefiles.h"
#include "core/puzzleset.h"
#include "forms/kovam.h"
#include "forms/recentfolders.h"
#include "forms/settings.h"
#include "imaging/picturebuffers.h"
#include "platform/fileexists.h"
#include "platform/modal.h"
#include "platform/reporter.h"
#include "platform/screenfit.h"
#include "platform/setdigest.h"
#include "platform/tbitmap.h"

namespace kova {

namespace {

// The hourglass over a whole load, put back before a failure is reported.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The buffers of the set the last load replaced, or of a load that failed: the next load builds
// in their memory, already in place, instead of faulting in fresh pages.
TPictureBuffers SpareBuffers;

// Everything a load builds before the game in progress is touched, so a failure leaves it whole.
// It builds in the spare buffers, and whatever buffers it holds at its end become the spare ones.
struct TStagedPuzzle {
  TStagedPuzzle() : buffers(std::move(SpareBuffers)) {}
  ~TStagedPuzzle() { SpareBuffers = std::move(buffers); }
  TStagedPuzzle(const TStagedPuzzle&) = delete;
  TStagedPuzzle& operator=(const TStagedPuzzle&) = delete;

  TBoard board;
  TEventNames names;
  TPictureBuffers buffers;
  TBitmap stored_bmp;
  // Of the data and picture files' bytes as read here.
  std::string digest;
};

void StagePuzzle(const std::filesystem::path& data_file, TStagedPuzzle& staged) {
  staged.board = Board;
  const TSetFiles files = SetFilesOf(data_file);
  TSetDigest digest;
  const auto seen = [&digest](std::string_view bytes) { digest.Add(bytes); };
  ReadDataFile(files.data_file, staged.board, seen);
  digest.EndFile();
  if (FileExists(files.event_file)) ReadEventFile(files.event_file, staged.names);
  const TBoard& board = staged.board;
  staged.buffers.CreateBuffers(board.parts_num, board.parts_step);
  const int side = board.parts_num * board.parts_step;
  staged.stored_bmp.SetSize(side, side);
  staged.stored_bmp.LoadFromFile(files.picture_file, seen);
  digest.EndFile();
  staged.digest = digest.Result();
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    staged.buffers.RebuildCell(staged.stored_bmp, k, board.part_no[k], board.part_dir[k]);
  }
}

// Where the picture has no pixels the board shows blank, as every later redraw of a cell does.
void DrawPicture(TCanvas& board, int side, const QImage& picture) {
  const QRegion uncovered = QRegion(0, 0, side, side) - QRegion(picture.rect());
  if (!uncovered.isEmpty()) {
    QPainter painter(&board.Surface());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : uncovered) painter.fillRect(rect, QColor::fromRgb(kBlankPixel));
    board.Changed(uncovered.boundingRect());
  }
  board.Draw(0, 0, picture);
}

// The data file among what is being dragged onto the window, if any.
std::optional<std::filesystem::path> DroppedDataFile(const QMimeData& dragged) {
  for (const QUrl& url : dragged.urls()) {
    const QString name = url.toLocalFile();
    if (name.endsWith(QLatin1String(kDataFileExt), Qt::CaseInsensitive)) return name.toStdString();
  }
  return std::nullopt;
}

}  // namespace

void TfrmKOVAM::mnuKOOpenClick() {
  dlgKoLoad->setDirectory(QString::fromStdString(Settings.KoDir));
  const int result = ShowModal(*dlgKoLoad);
  // The dialog's name completion can outlive it and would swallow the first click on the board.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // Qt drops the activation that the window system gives back while the completion is still open:
  // the window would have the keyboard but never be active, and say nothing to a screen reader
  // from then on.
  if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this) {
    QApplication::setActiveWindow(this);
  }
  if (result != QDialog::Accepted) return;
  const QStringList chosen = dlgKoLoad->selectedFiles();
  if (chosen.isEmpty()) return;
  LoadPuzzle(chosen.first().toStdString());
}

void TfrmKOVAM::LoadPuzzle(const std::filesystem::path& data_file) {
  if (OpenPuzzle(data_file)) RememberFolder(data_file.parent_path());
}

// Play begins once the hourglass is gone, so the start events' dialog shows without it.
bool TfrmKOVAM::OpenPuzzle(const std::filesystem::path& data_file,
                           const std::function<void(const TBoard&)>& check,
                           std::optional<TCellStates> kept) {
  bool opened = false;
  Guarded([&] {
    TStagedPlay play;
    {
      const TBusyCursor busy;
      const std::string folder = ExtractFilePath(data_file.string(), NameSyntax::Host);
      Settings.KoDir = folder;
      TStagedPuzzle staged;
      StagePuzzle(data_file, staged);
      if (check) check(staged.board);

      // The old buffers stay with the staged set, to be the next load's.
      std::swap(PictureBuffers, staged.buffers);
      const QRect frame_before = Frame();
      ZoomControls(ZoomRoomFor(staged.board).Kept(wanted_zoom_));
      LayoutBoard(staged.board);
      KeepBoardInView(frame_before);
      const int side = staged.board.parts_num * staged.board.parts_step;
      DrawPicture(Image1->Canvas(), side, staged.stored_bmp.Image());
      play = {staged.board, std::move(staged.names),  data_file,
              folder,       std::move(staged.digest), std::move(kept)};
    }
    opened = true;
    Engine().LoadStaged(std::move(play));
  });
  return opened;
}

QRect TfrmKOVAM::Frame() const { return {place_.Corner(), frameGeometry().size()}; }

// A window that stood wholly on its screen is moved as little as shows all of the new board, when
// moving can; one that the player left partly off the screen stays there. Asked again with the
// frame's real size once the window manager has framed a window that is just showing.
void TfrmKOVAM::KeepBoardInView(const QRect& frame_before) {
  const QRect area = AvailableAreaFor(frame_before, screen());
  if (!area.contains(frame_before)) return;
  place_.PlaceBy([corner = frame_before.topLeft(), area](const QSize& outer) {
    const QRect frame(corner, outer);
    const bool fits = outer.width() <= area.width() && outer.height() <= area.height();
    return area.contains(frame) || !fits ? corner : PulledInside(frame, area);
  });
}

void TfrmKOVAM::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedDataFile(*event->mimeData())) event->acceptProposedAction();
}

void TfrmKOVAM::dropEvent(QDropEvent* event) {
  const auto data_file = DroppedDataFile(*event->mimeData());
  if (!data_file) return;
  event->acceptProposedAction();
  LoadPuzzle(*data_file);
}

}  // namespace kova

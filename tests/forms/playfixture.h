// A game to play in a test: the main window and message dialog, puzzle sets made by the maker,
// the board as it stands on the surface, and the modal windows and reports the game shows.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/eventnames.h"
#include "core/movehistory.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "imaging/picturebuffers.h"
#include "platform/reporter.h"
#include "play/eventsrunner.h"
#include "tests/forms/freshconfig.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::test {

// Every pixel differs from its neighbours and from its mirror images, so any wrong turn shows.
inline QImage MarkedPicture(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      picture.setPixel(x, y, qRgb((x * 5) & 0xFF, (y * 3) & 0xFF, (x + 2 * y) & 0xFF));
  }
  return picture;
}

inline TMadePuzzle ScrambledPuzzle(int parts_num, int parts_step, uint32_t seed = 1) {
  return MakePuzzle(MarkedPicture(parts_num * parts_step), {parts_num, parts_step, seed});
}

// A puzzle of this board, its picture file showing it.
inline TMadePuzzle PuzzleOf(const TBoard& board) {
  TMadePuzzle puzzle{
      .board = board, .solved = MarkedPicture(board.parts_num * board.parts_step), .scrambled = {}};
  puzzle.scrambled = RenderScrambled(puzzle.solved, board);
  return puzzle;
}

// Parts all home and upright, but for what the caller changes.
inline TBoard SolvedBoard(std::int16_t parts_num, std::int16_t parts_step) {
  TBoard board;
  board.parts_num = parts_num;
  board.parts_step = parts_step;
  board.parts_total = static_cast<std::int16_t>(parts_num * parts_num);
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    board.part_no[k] = k;
    board.part_dir[k] = 1;
  }
  return board;
}

inline bool SameBoard(const TBoard& a, const TBoard& b) {
  return a.parts_num == b.parts_num && a.parts_step == b.parts_step &&
         a.parts_total == b.parts_total && a.part_no == b.part_no && a.part_dir == b.part_dir &&
         a.cur_cell == b.cur_cell && a.drag_from == b.drag_from && a.drag_on == b.drag_on &&
         a.load_count == b.load_count;
}

// A UTF-8 text file for an event, kept apart from the sets, into which the maker copies it.
inline std::filesystem::path WriteText(const QTemporaryDir& dir, const QString& name,
                                       const QByteArray& text) {
  const QString path = dir.filePath(QStringLiteral("texts/") + name);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
  return path.toStdString();
}

// Writes the set under dir/base, over one a test wrote there before, and gives its data file.
inline std::filesystem::path WriteSet(const QTemporaryDir& dir, const QString& base,
                                      const TMadePuzzle& puzzle, const TEventSources& events = {}) {
  const std::filesystem::path path = dir.filePath(base).toStdString();
  WritePuzzleSet(puzzle, path, events, TExistingSet::Replace);
  return SetFilePath(path, ".kod");
}

// The board's square on the surface: what the client area shows.
inline QImage BoardPixels(TfrmKOVAM& window) {
  const int side = Board.parts_num * Board.parts_step;
  return window.Image1->Canvas().Made().copy(0, 0, side, side);
}

// What the board should show: each cell's part of the solved picture in its turn.
inline QImage Expected(const TMadePuzzle& puzzle) {
  return RenderScrambled(puzzle.solved, Board).convertToFormat(QImage::Format_RGB32);
}

// Closes every modal window the game shows, noting each one's caption.
class TModalCloser {
 public:
  TModalCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      captions.push_back(dialog->windowTitle());
      if (on_shown) on_shown(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    timer_.start(kPollMs);
  }

  std::vector<QString> captions;
  // Runs before the window is closed; may close it itself.
  std::function<void(QDialog&)> on_shown;

 private:
  static constexpr int kPollMs = 5;
  QTimer timer_;
};

struct TReport {
  QString text;
  bool cursor_back;
};

// Collects the reports instead of showing them, noting whether the busy cursor was gone.
inline std::vector<TReport> reports;
inline void RecordReport(const QString&, const QString& text) {
  reports.push_back({text, QGuiApplication::overrideCursor() == nullptr});
}

// The game's windows and program-wide state, fresh for each test.
class TGame {
 public:
  // The game's own settings file holds this text before the window starts, when one is given.
  explicit TGame(const QByteArray& own_settings = {}) {
    if (!own_settings.isEmpty()) config_.SetOwnSettings(own_settings);
    Board = TBoard{};
    MoveHistory.Clear();
    EventNames = TEventNames{};
    PictureBuffers.FreeBuffers();
    end_wav_ready = false;
    EventFolder.clear();
    reports.clear();
    ReportSink = &RecordReport;
    window_.emplace();
    memo_.emplace();
    frmKOVAM = &*window_;
    dlgMemo = &*memo_;
  }
  ~TGame() {
    frmKOVAM = nullptr;
    dlgMemo = nullptr;
    memo_.reset();
    window_.reset();
    PictureBuffers.FreeBuffers();
    ReportSink = &ShowReportBox;
  }
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  TfrmKOVAM& Window() { return *window_; }

  // Shows the window and waits until it can take pointer events.
  bool Shown() {
    window_->show();
    return QTest::qWaitForWindowExposed(&*window_);
  }

 private:
  TFreshConfig config_;
  std::optional<TfrmKOVAM> window_;
  std::optional<TdlgMemo> memo_;
};

// Pointer events as the window system hands them over: to the window, where Qt gives them to the
// control under the pointer or to the one holding it. Places are in client coordinates.
class TPointer {
 public:
  explicit TPointer(TfrmKOVAM& window) : window_(window) {}

  void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(Handle(), button, keys, InWindow(at));
  }
  void Move(QPoint at) { QTest::mouseMove(Handle(), InWindow(at)); }
  void Release(Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(Handle(), button, {}, InWindow(at));
  }
  void Click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(Handle(), button, keys, InWindow(at));
  }
  void DoubleClick(Qt::MouseButton button, QPoint at) {
    QTest::mouseDClick(Handle(), button, {}, InWindow(at));
  }

 private:
  QWindow* Handle() { return window_.windowHandle(); }
  QPoint InWindow(QPoint at) { return window_.Client()->mapTo(&window_, at); }

  TfrmKOVAM& window_;
};

inline QPoint CellOrigin(int cell) {
  return {(cell - 1) % Board.parts_num * Board.parts_step,
          (cell - 1) / Board.parts_num * Board.parts_step};
}
inline QRect CellRect(int cell) {
  return {CellOrigin(cell), QSize(Board.parts_step, Board.parts_step)};
}
inline QPoint CellCentre(int cell) { return CellRect(cell).center(); }

}  // namespace kova::test

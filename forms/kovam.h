// The main window: the board, the floating tile and its marker, the menu, start-up and exit.
#pragma once

#include <QAction>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/board.h"
#include "forms/frameplace.h"
#include "forms/kovamkeys.h"
#include "forms/windowtexts.h"
#include "platform/madeonuse.h"
#include "platform/mediaplayer.h"
#include "platform/timage.h"
#include "platform/tpanel.h"
#include "platform/zoomsteps.h"
#include "play/engine.h"
#include "play/playinput.h"

namespace kova {

class TBoardNotes;
class TGamePlay;
class THintFrame;
class TfrmRecords;
class TKeyCursor;
class TPeekView;

class TfrmKOVAM : public QMainWindow, private TPlayListener {
  Q_OBJECT
 public:
  // Lays the form out, then runs FormCreate.
  TfrmKOVAM();
  ~TfrmKOVAM() override;

  // The board image, the floating tile with its picture, and the marker; children of Client().
  TImage* Image1 = nullptr;
  TPanel* Panel2 = nullptr;
  TImage* Image3 = nullptr;
  TPanel* Panel1 = nullptr;
  TMediaPlayer MediaPlayer1;
  // Made at the first load through it, a child of the window.
  TMadeOnUse<QFileDialog> dlgKoLoad{[this] { CreateOpenDialog(); }};
  // Keyboard play: the cursor frame over the board (under the marker), and the solved picture
  // over everything while peeking.
  TKeyCursor* KeyCursor = nullptr;
  TPeekView* PeekView = nullptr;
  // The mark of a hint, over the cursor frame.
  THintFrame* HintFrame = nullptr;
  // The records window, made when first opened, a window of its own beside this one.
  TMadeOnUse<TfrmRecords> frmRecords{[this] { CreateRecordsWindow(); }};

  QMenu* mnuMenu = nullptr;
  QAction* mnuKOOpen = nullptr;
  QAction* N1 = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuHelp = nullptr;

  // The client area: the window's inside under the menu bar.
  QWidget* Client() const { return client_; }
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  // The outer frame's corner and width.
  int Left() const;
  int Top() const;
  int Width() const;

  // Sizes the client area to the board at its zoom and parks both panels, one cell in size, right
  // of it.
  void LayoutBoard(const TBoard& board = Board);

  // The board's zoom, the window's alone: the step shown, and the steps offered for the board in
  // play on the window's screen (1× alone before a puzzle shows).
  TZoom Zoom() const { return zoom_; }
  std::vector<TZoom> ZoomSteps() const;
  // The player's choice of step, remembered across runs: shown at once when a board is in play,
  // as the nearest step that fits when it is not offered, and kept through loads.
  void SetZoom(const TZoom& zoom);

  // Loads the puzzle set of this data file, as the open command does after its dialog. A load
  // that fails reports why and leaves the game in progress as it was.
  void LoadPuzzle(const std::filesystem::path& data_file);
  // Reopens the game the state file holds, every cell as it was, without the start events. When
  // there is none, or it or its puzzle set is not as it was, reports why and changes nothing.
  void ContinueLastGame();
  // Shows the puzzle-maker window, with this picture chosen when one is given, and opens the set
  // made there as a load does, start events included.
  void MakePuzzleFrom(const QString& picture = {});

  // The board's pointer handlers; positions are in the sending control's own coordinates.
  void Image1MouseDown(Qt::MouseButton button, int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(Qt::MouseButton button, int x, int y);
  void Panel2MouseDown(Qt::MouseButton button, int x, int y);
  void Panel2MouseUp(Qt::MouseButton button, int x, int y);
  void FormMouseMove(int x, int y);

  // A move of play asked for directly, played by the engine as any input's move is. A turn is
  // this many quarters counter-clockwise in one move.
  void PlayMove(const TPlayMove& move);
  void TurnPart(std::int16_t cell, int quarters = 1) { PlayMove(TTurn{cell, quarters}); }
  void SwapParts(std::int16_t from, std::int16_t to) { PlayMove(TSwap{from, to}); }
  // The square of a cell of the loaded board, in client coordinates.
  static QRect CellRect(std::int16_t cell);

  void mnuKOOpenClick();
  void mnuExitClick();
  void mnuAboutClick();
  void mnuHelpClick();

 protected:
  // Hands the client area's own pointer moves to FormMouseMove.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A data file dropped onto the window is loaded as if chosen in the open dialog.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The keys of play on the board; every other key goes on to the menu.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Its title, menu and open dialog in the language now in use.
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenu();
  void CreateControls();
  void CreateOpenDialog();
  void FormCreate();
  void Bind(QAction* item, void (TfrmKOVAM::*handler)());
  void BindMouse();
  TPlayEngine& Engine();
  // The state of play beside the board: the cursor, the carry, the peek.
  const TPlayUi& PlayUi() const;

  // A position in the client area as the board position the board image and the floating tile
  // share.
  TBoardPoint BoardPoint(int x, int y) const;

  // Shows what an input did, first of all the engine's listeners: a puzzle put in play shows, a
  // part picked up is drawn on the floating tile, the controls over the board follow the state of
  // play, and what the input asks of the windows is done: the sound switched (the events runner,
  // hearing later, follows it), the records window shown or hidden, the help opened.
  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;
  // The marker, the floating tile, the cursor frame and the peek as the state of play says.
  void ShowPlay();
  // A carry by keys shows the tile and the cursor frame over the marker, so the player sees what
  // is carried from the pick-up on; a drag by the mouse keeps the marker on top.
  void StackForCarry(bool by_keys);
  void CreateKeyControls();
  void CreateRecordsWindow();
  // Ctrl+N, the maker window's key.
  void CreateMakerKey();
  // Ctrl+= and Ctrl++ in, Ctrl+- out, Ctrl+0 back to 1×; not while a part is carried or the
  // menu has the keyboard.
  void CreateZoomKeys();
  void ZoomKey(const TZoom& step);
  // The room the window's screen leaves this board.
  TZoomRoom ZoomRoomFor(const TBoard& board) const;
  // Everything over the board drawn at this zoom, without laying the window out.
  void ZoomControls(const TZoom& zoom);
  // The board in play shown at this zoom, the window resized and kept on the screen, the new step
  // spoken.
  void ShowZoom(const TZoom& zoom);
  // The load's reading and showing, then play begun on it; any failure is reported. A check
  // given may refuse the staged board by throwing, before anything of the game changes; a
  // continued game gives the cells it kept. True once the puzzle is in play.
  bool OpenPuzzle(const std::filesystem::path& data_file,
                  const std::function<void(const TBoard&)>& check = {},
                  std::optional<TCellStates> kept = std::nullopt);
  // The outer frame where it stands, or will open while hidden.
  QRect Frame() const;
  // After a load's layout: brings the whole board into view when it grew past the screen's edge.
  void KeepBoardInView(const QRect& frame_before);

  QWidget* client_ = nullptr;
  TWindowTexts texts_;
  TFramePlace place_;
  // The engine and its listeners, made with the board image, whose surface the board view
  // draws on.
  std::unique_ptr<TGamePlay> play_;
  // What the board says to assistive technologies; a child of the board image.
  TBoardNotes* board_notes_ = nullptr;
  bool tile_over_marker_ = false;
  // The step shown, and the one the player chose.
  TZoom zoom_;
  TZoom wanted_zoom_;
  TKeyCarry key_carry_{[this] { Engine().CarryTaken(); }};
};

// The main window of the running game.
extern TfrmKOVAM* frmKOVAM;

}  // namespace kova

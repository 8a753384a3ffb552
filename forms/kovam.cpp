// The main window's form, its creation, its layout for a board, and its menu commands.
#include "forms/kovam.h"

#include <QGuiApplication>
#include <QLayout>

#include "core/board.h"
#include "core/messages.h"
#include "forms/boardaccess.h"
#include "forms/formlook.h"
#include "forms/gameplay.h"
#include "forms/kovaabt.h"
#include "forms/openplaces.h"
#include "forms/settings.h"
#include "forms/soundswitch.h"
#include "forms/zoomsetting.h"
#include "imaging/picturebuffers.h"
#include "platform/helpwindow.h"
#include "platform/modal.h"
#include "platform/reporter.h"
#include "platform/tmenubar.h"

namespace kova {

TfrmKOVAM* frmKOVAM = nullptr;

namespace {
constexpr int kFirstClientSide = 240;
constexpr int kFloatingTileBorder = 2;
constexpr int kMarkerBevelWidth = 2;
constexpr int kMarkerBorderWidth = 2;
constexpr QRgb kMaroon = qRgb(128, 0, 0);

constexpr int16_t kDefaultCurCell = 1;
constexpr int16_t kDefaultPartsStep = 48;
constexpr int16_t kDefaultPartsTotal = 36;
constexpr int16_t kDefaultPartsNum = 6;

// Wayland keeps a window's place from the program: there the stored place is kept as read.
bool PlaceReadable() {
  return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}
}  // namespace

TfrmKOVAM::TfrmKOVAM()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      place_(*this) {
  texts_.AddTitle(*this, msg::kApplicationTitle);
  setWindowIcon(ProgramIconPixmap());
  // The frame follows the client area and cannot be dragged to another size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  client_ = new QWidget(this);
  client_->setAutoFillBackground(true);
  QPalette colours = client_->palette();
  colours.setColor(QPalette::Window, QColor(kBtnFace));
  client_->setPalette(colours);
  setCentralWidget(client_);
  CreateMenu();
  CreateControls();
  CreateKeyControls();
  CreateMakerKey();
  CreateZoomKeys();
  BindMouse();
  if (!Application.MainForm) Application.MainForm = this;
  setAcceptDrops(true);
  FormCreate();
}

TfrmKOVAM::~TfrmKOVAM() = default;

void TfrmKOVAM::Bind(QAction* item, void (TfrmKOVAM::*handler)()) {
  connect(item, &QAction::triggered, this,
          [this, handler] { Guarded([&] { (this->*handler)(); }); });
}

void TfrmKOVAM::CreateMenu() {
  auto* bar = new TMenuBar(this);
  setMenuBar(bar);
  mnuMenu = bar->addMenu(QString());
  mnuKOOpen = mnuMenu->addAction(QString());
  N1 = mnuMenu->addSeparator();
  mnuExit = mnuMenu->addAction(QString());
  mnuAbout = bar->addAction(QString());
  mnuHelp = bar->addAction(QString());
  texts_.Add(msg::kMenuCaption, [this](const QString& text) { mnuMenu->setTitle(text); });
  for (const auto& [item, caption] : {std::pair{mnuKOOpen, msg::kOpenCaption},
                                      {mnuExit, msg::kExitCaption},
                                      {mnuAbout, msg::kAboutCaption},
                                      {mnuHelp, msg::kHelpCaption}}) {
    texts_.Add(caption, [item](const QString& text) { item->setText(text); });
  }
  Bind(mnuKOOpen, &TfrmKOVAM::mnuKOOpenClick);
  Bind(mnuExit, &TfrmKOVAM::mnuExitClick);
  Bind(mnuAbout, &TfrmKOVAM::mnuAboutClick);
  Bind(mnuHelp, &TfrmKOVAM::mnuHelpClick);
}

// Made in stacking order: the marker lies above the floating tile, which lies above the board.
void TfrmKOVAM::CreateControls() {
  Image1 = new TImage(client_, TImage::SurfaceSize::Fixed);
  // Its surface covers it whenever it shows, so the client's background under it is never painted:
  // on a zoomed board that would cost as much again as the board.
  Image1->setAttribute(Qt::WA_OpaquePaintEvent);
  Image1->hide();
  board_notes_ = new TBoardNotes(*Image1);
  play_ = std::make_unique<TGamePlay>(TPlayPieces{
      .window = *this,
      .board_surface = Image1->Canvas(),
      .notes = *board_notes_,
      .player = MediaPlayer1,
      .main_window = *this,
  });

  Panel2 = new TPanel(client_);
  Panel2->SetBorderWidth(kFloatingTileBorder);
  Panel2->hide();
  Image3 = new TImage(Panel2, TImage::SurfaceSize::FollowsControl);
  Panel2->AlignClient(*Image3);
  Image3->hide();

  Panel1 = new TPanel(client_);
  Panel1->SetBevelOuter(TPanel::TBevel::Lowered);
  Panel1->SetBevelWidth(kMarkerBevelWidth);
  Panel1->SetBorderWidth(kMarkerBorderWidth);
  Panel1->SetBorderStyle(TPanel::TBorderStyle::Single);
  Panel1->SetColor(QColor(kMaroon));
  Panel1->hide();
  LeaveOutOfAccess(*Panel2);
  LeaveOutOfAccess(*Panel1);
}

void TfrmKOVAM::CreateOpenDialog() {
  QFileDialog* dialog = new QFileDialog(this);
  dlgKoLoad = dialog;
  texts_.AddTitle(*dialog, msg::kOpenTitle);
  texts_.Add(msg::kOpenFilter, [dialog](const QString& text) { dialog->setNameFilter(text); });
  // Qt's own dialog behaves the same on every desktop.
  dlgKoLoad->setOption(QFileDialog::DontUseNativeDialog);
  dlgKoLoad->setAcceptMode(QFileDialog::AcceptOpen);
  // A typed name of a file that does not exist is accepted; the load reports it.
  dlgKoLoad->setFileMode(QFileDialog::AnyFile);
  OfferPlayerPlaces(*dlgKoLoad);
  FitOpenDialog(*dlgKoLoad);
}

void TfrmKOVAM::changeEvent(QEvent* event) {
  texts_.ApplyOn(*event);
  QMainWindow::changeEvent(event);
}

void TfrmKOVAM::FormCreate() {
  ReadSettings();
  ReadSoundSwitch();
  wanted_zoom_ = ReadZoomSetting();
  Board.cur_cell = kDefaultCurCell;
  Board.parts_step = kDefaultPartsStep;
  Board.parts_total = kDefaultPartsTotal;
  Board.parts_num = kDefaultPartsNum;
  Board.load_count = 0;
  place_.MoveTo(QPoint(Settings.Locx, Settings.Locy));
  SetClientWidth(kFirstClientSide);
  SetClientHeight(kFirstClientSide);
  Image1->hide();
  Image3->hide();
  Panel2->hide();
}

int TfrmKOVAM::ClientWidth() const { return client_->width(); }

int TfrmKOVAM::ClientHeight() const { return client_->height(); }

// The frame takes the new size at once, so its outer width is right before the next event.
void TfrmKOVAM::SetClientWidth(int width) {
  client_->setFixedWidth(width);
  layout()->activate();
}

void TfrmKOVAM::SetClientHeight(int height) {
  client_->setFixedHeight(height);
  layout()->activate();
}

int TfrmKOVAM::Left() const { return place_.Corner().x(); }

int TfrmKOVAM::Top() const { return place_.Corner().y(); }

int TfrmKOVAM::Width() const { return frameGeometry().width(); }

void TfrmKOVAM::LayoutBoard(const TBoard& board) {
  const int n = board.parts_num;
  const int s = board.parts_step;
  SetClientWidth(zoom_.Scaled(n * s));
  SetClientHeight(zoom_.Scaled(n * s));
  Image1->setGeometry(zoom_.Scaled(QRect(0, 0, kBoardSurfaceSize, kBoardSurfaceSize)));
  const QRect parked = zoom_.Scaled(QRect(s / 2 + s * n, s / 2 + s, s, s));
  Panel2->SetBounds(parked);
  Panel1->SetBounds(parked);
}

void TfrmKOVAM::mnuExitClick() {
  if (PlaceReadable()) {
    WriteSettings(Left(), Top());
  } else {
    WriteSettings(Settings.Locx, Settings.Locy);
  }
  if (Board.load_count > 0) PictureBuffers.FreeBuffers();
  close();
}

void TfrmKOVAM::mnuAboutClick() { ShowModal(*dlgKoAbout); }

void TfrmKOVAM::mnuHelpClick() {
  Application.HelpFile = kGameHelpFile;
  // Help that cannot be shown is not reported.
  Application.HelpCommand(HELP_CONTENTS, 0);
}

}  // namespace kova

// The records window's form and its figures.
#include "forms/records.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#include "core/board.h"
#include "core/messages.h"
#include "forms/helpkey.h"
#include "forms/playkey.h"
#include "forms/recordkeeper.h"
#include "platform/screenfit.h"

namespace kova {

namespace {

// The widest figure a label is sized for, so the window neither grows as figures do nor cuts off
// its title.
constexpr char kWidestFigure[] = "00:00:00";
// Times are shown in whole seconds, so a faster tick would change nothing on screen.
constexpr int kTickMs = 1000;
constexpr int kGapBesideGame = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kMsPerSecond = 1000;

// The unit follows the number directly, so any space between them has to come from the unit's own
// text.
QString Count(qint64 count, msg::TTextId unit) { return QString::number(count) + Shown(unit); }

QString Best(const QString& figure, bool hinted) {
  return hinted ? figure + Shown(msg::kRecordsHinted) : figure;
}

// Right of the game when there is room, else left of it; with room on neither side, at the area's
// right edge over the game's corner. Level with the game's top, inside the area.
QPoint PlaceBeside(const QRect& game, const QSize& outer, const QRect& area) {
  const int right = game.right() + 1 + kGapBesideGame;
  const int left = game.left() - kGapBesideGame - outer.width();
  int x = right;
  if (right + outer.width() > area.right() + 1) x = left >= area.left() ? left : right;
  return PulledInside(QRect(QPoint(x, game.top()), outer), area);
}

}  // namespace

QLabel* TfrmRecords::AddRow(QFormLayout& form, msg::TTextId caption) {
  auto* figure = new QLabel;
  texts_.Add(msg::kRecordsHinted, [figure](const QString& hinted) {
    figure->setMinimumWidth(
        figure->fontMetrics().horizontalAdvance(QString::fromUtf8(kWidestFigure) + hinted));
  });
  figure->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // Tab goes from figure to figure, so a screen reader reads each with its caption.
  figure->setFocusPolicy(Qt::StrongFocus);
  auto* label = new QLabel;
  texts_.AddText(*label, caption);
  label->setBuddy(figure);
  form.addRow(label, figure);
  return figure;
}

// Part seconds are dropped, not rounded: 59999 ms gives "0:59". For 3725999 ms there are 3725
// seconds, so 1 hour, 125 / 60 = 2 minutes and 5 seconds left, shown as "1:02:05".
QString PlayedTimeText(qint64 ms) {
  const qint64 seconds = ms / kMsPerSecond;
  const qint64 hours = seconds / kSecondsPerHour;
  const qint64 minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const QString rest = QStringLiteral("%1").arg(seconds % kSecondsPerMinute, 2, 10, QChar('0'));
  if (hours == 0) return QStringLiteral("%1:%2").arg(minutes).arg(rest);
  return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QChar('0')).arg(rest);
}

TfrmRecords::TfrmRecords(QWidget* game)
    : QWidget(game, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      game_(game),
      place_(*this) {
  texts_.AddTitle(*this, msg::kRecordsTitle);
  auto* game_box = new QGroupBox;
  texts_.Add(msg::kRecordsGameGroup, [game_box](const QString& text) { game_box->setTitle(text); });
  auto* game_form = new QFormLayout(game_box);
  lblMoves = AddRow(*game_form, msg::kRecordsMovesCaption);
  lblTime = AddRow(*game_form, msg::kRecordsTimeCaption);
  lblHints = AddRow(*game_form, msg::kRecordsHintsCaption);
  auto* puzzle_box = new QGroupBox;
  texts_.Add(msg::kRecordsPuzzleGroup,
             [puzzle_box](const QString& text) { puzzle_box->setTitle(text); });
  auto* puzzle_form = new QFormLayout(puzzle_box);
  lblSolved = AddRow(*puzzle_form, msg::kRecordsSolvedCaption);
  lblFewest = AddRow(*puzzle_form, msg::kRecordsFewestCaption);
  lblShortest = AddRow(*puzzle_form, msg::kRecordsShortestCaption);
  AddHelpKey(*this);
  btnClose = new QPushButton;
  texts_.AddText(*btnClose, msg::kRecordsCloseCaption);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(game_box);
  layout->addWidget(puzzle_box);
  layout->addWidget(btnClose, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ticks_.setInterval(kTickMs);
  connect(&ticks_, &QTimer::timeout, this, &TfrmRecords::Refresh);
  OnRecordsChanged([this] {
    if (isVisible()) Refresh();
  });
  Refresh();
}

// The record keeper's callback captures this window and would otherwise be called on a destroyed
// object.
TfrmRecords::~TfrmRecords() { OnRecordsChanged({}); }

void TfrmRecords::Refresh() {
  const TPuzzleRecords records = CurrentRecords();
  lblMoves->setText(Count(records.game.moves, msg::kRecordsMovesUnit));
  lblTime->setText(PlayedTimeText(records.game.played_ms));
  lblHints->setText(Count(records.game.hints, msg::kRecordsTimesUnit));
  // No puzzle, no records of it.
  lblSolved->setText(Board.load_count > 0 ? Count(records.solved, msg::kRecordsTimesUnit)
                                          : Shown(msg::kRecordsNoSolve));
  const bool solved = records.solved > 0;
  lblFewest->setText(
      solved ? Best(Count(records.fewest_moves, msg::kRecordsMovesUnit), records.fewest_hinted)
             : Shown(msg::kRecordsNoSolve));
  lblShortest->setText(solved ? Best(PlayedTimeText(records.shortest_ms), records.shortest_hinted)
                              : Shown(msg::kRecordsNoSolve));
}

void TfrmRecords::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    texts_.Apply();
    Refresh();
  }
  QWidget::changeEvent(event);
}

void TfrmRecords::Toggle() {
  if (isVisible()) {
    hide();
    return;
  }
  Refresh();
  adjustSize();
  PlaceBesideGame();
  show();
  // Its figures are read with the keyboard, on every window system alike.
  raise();
  activateWindow();
}

// Asked again once the window manager has framed the window, whose frame is only then known.
void TfrmRecords::PlaceBesideGame() {
  place_.PlaceBy([this](const QSize& outer) {
    const QRect game = game_->frameGeometry();
    return PlaceBeside(game, outer, AvailableAreaFor(game, game_->screen()));
  });
}

void TfrmRecords::keyPressEvent(QKeyEvent* event) {
  const TKeyPress press = PlayKeyOf(*event);
  const std::optional<TKeyRow> row = KeyRowOf(press.key, press.mods);
  if (event->key() == Qt::Key_Escape || (row && row->action == TKeyAction::Records)) {
    hide();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfrmRecords::showEvent(QShowEvent* event) {
  ticks_.start();
  QWidget::showEvent(event);
}

void TfrmRecords::hideEvent(QHideEvent* event) {
  ticks_.stop();
  // The keyboard goes back to the game, not to whichever window the window system picks.
  if (QGuiApplication::focusWindow() == windowHandle()) game_->activateWindow();
  QWidget::hideEvent(event);
}

}  // namespace kova

// The records window's form and its figures.
#include "forms/records.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/recordkeeper.h"

namespace kova {

namespace {

constexpr char kTitle[] = "記録";
constexpr char kGameBox[] = "このゲーム";
constexpr char kPuzzleBox[] = "このパズル";
constexpr char kMovesLabel[] = "手数";
constexpr char kTimeLabel[] = "時間";
constexpr char kHintsLabel[] = "ヒント";
constexpr char kSolvedLabel[] = "完成回数";
constexpr char kFewestLabel[] = "最少手数";
constexpr char kShortestLabel[] = "最短時間";
constexpr char kCloseCaption[] = "閉じる(&C)";
constexpr char kMovesUnit[] = "手";
constexpr char kTimesUnit[] = "回";
constexpr char kHinted[] = "（ヒントあり）";
constexpr char kNoSolve[] = "－";
// The widest figure a label is sized for, so the window neither grows as figures do nor cuts off
// its title.
constexpr char kWidestFigure[] = "00:00:00（ヒントあり）";
constexpr int kTickMs = 1000;
constexpr int kGapBesideGame = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kMsPerSecond = 1000;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString Count(qint64 count, const char* unit) { return QString::number(count) + Text(unit); }

QString Best(const QString& figure, bool hinted) {
  return hinted ? figure + Text(kHinted) : figure;
}

QLabel* AddRow(QFormLayout& form, const char* caption) {
  auto* figure = new QLabel;
  figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance(Text(kWidestFigure)));
  figure->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  auto* label = new QLabel(Text(caption));
  label->setBuddy(figure);
  form.addRow(label, figure);
  return figure;
}

}  // namespace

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
      game_(game) {
  setWindowTitle(Text(kTitle));
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* game_box = new QGroupBox(Text(kGameBox));
  auto* game_form = new QFormLayout(game_box);
  lblMoves = AddRow(*game_form, kMovesLabel);
  lblTime = AddRow(*game_form, kTimeLabel);
  lblHints = AddRow(*game_form, kHintsLabel);
  auto* puzzle_box = new QGroupBox(Text(kPuzzleBox));
  auto* puzzle_form = new QFormLayout(puzzle_box);
  lblSolved = AddRow(*puzzle_form, kSolvedLabel);
  lblFewest = AddRow(*puzzle_form, kFewestLabel);
  lblShortest = AddRow(*puzzle_form, kShortestLabel);
  btnClose = new QPushButton(Text(kCloseCaption));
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

TfrmRecords::~TfrmRecords() { OnRecordsChanged({}); }

void TfrmRecords::Refresh() {
  const TPuzzleRecords records = CurrentRecords();
  lblMoves->setText(Count(records.game.moves, kMovesUnit));
  lblTime->setText(PlayedTimeText(records.game.played_ms));
  lblHints->setText(Count(records.game.hints, kTimesUnit));
  lblSolved->setText(Count(records.solved, kTimesUnit));
  const bool solved = records.solved > 0;
  lblFewest->setText(solved ? Best(Count(records.fewest_moves, kMovesUnit), records.fewest_hinted)
                            : Text(kNoSolve));
  lblShortest->setText(solved ? Best(PlayedTimeText(records.shortest_ms), records.shortest_hinted)
                              : Text(kNoSolve));
}

void TfrmRecords::Toggle() {
  if (isVisible()) {
    hide();
    ticks_.stop();
    return;
  }
  Refresh();
  adjustSize();
  PlaceBesideGame();
  show();
  // Where the window system activates a new window anyway, the game takes the keyboard back.
  game_->activateWindow();
  ticks_.start();
}

void TfrmRecords::PlaceBesideGame() {
  const QRect game = game_->frameGeometry();
  const QRect area = game_->screen()->availableGeometry();
  const QSize size = frameGeometry().size();
  const int right = game.right() + 1 + kGapBesideGame;
  const int left = game.left() - kGapBesideGame - size.width();
  int x = right;
  if (right + size.width() > area.right() + 1 && left >= area.left()) x = left;
  const int y =
      std::clamp(game.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  move(x, y);
}

void TfrmRecords::keyPressEvent(QKeyEvent* event) {
  const bool ctrl_h = event->key() == Qt::Key_H && event->modifiers() == Qt::ControlModifier;
  if (event->key() == Qt::Key_Escape || ctrl_h) {
    hide();
    ticks_.stop();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kova

// The board as assistive technologies see it, made by one factory: the table of the board image and
// its cells, and the client area without the controls left out of it.
#include "forms/boardaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <array>
#include <utility>

#include "core/board.h"
#include "play/boardwords.h"

namespace kova {

namespace {

// Answers Qt's accessibility queries about the board and reports what changes on it. BoardFactory
// picks the interface for a widget: a trimmed one if it is marked as leaving children out, a table
// if a TBoardNotes is its direct child. The table makes its cells on demand, and both read the
// global Board when asked, while description, cursor and zoom come from the notes. Heard and
// CursorAt store the new state in the notes first and then send events, so a client that queries
// in response finds it. Speech waits while the window is inactive.
class TBoardTable;

// One cell of the board; it has no object of its own, and reads the board when asked.
class TBoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Cells count from 1, row by row, while accessible child indexes count from 0: child 0 is cell
  // 1.
  TBoardCell(TBoardTable& table, std::int16_t cell) : table_(table), cell_(cell) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromStdString(CellName(Board, cell_)) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      // The cast to the second base must come before the conversion to void*, which loses the type
      // and could not adjust the pointer later.
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // On a board with 4 parts to a side, cell 7 gives column 6 % 4 = 2 and row 6 / 4 = 1, both
  // counted from 0.
  int columnIndex() const override { return (cell_ - 1) % Board.parts_num; }
  int rowIndex() const override { return (cell_ - 1) / Board.parts_num; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  TBoardTable& table_;
  std::int16_t cell_;
};

// Until the first puzzle shows, the table has no cells.
int BoardCells() { return Board.load_count > 0 ? Board.parts_total : 0; }
int BoardSide() { return Board.load_count > 0 ? Board.parts_num : 0; }

class TBoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TBoardTable(QWidget& board, const TBoardNotes& notes)
      : QAccessibleWidget(&board, QAccessible::Table), notes_(&notes) {}
  ~TBoardTable() override {
    // The cells refer back to this table, so they must not outlive it. An id of 0 is a cell nobody
    // asked for.
    for (const QAccessible::Id id : cell_ids_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }
  TBoardTable(const TBoardTable&) = delete;
  TBoardTable& operator=(const TBoardTable&) = delete;

  // The notes pointer turns null when the notes are destroyed; a later query then gets no
  // description, no cursor and the default zoom.
  QString Description() const { return notes_ ? notes_->Description() : QString(); }
  std::optional<std::int16_t> Cursor() const { return notes_ ? notes_->Cursor() : std::nullopt; }
  TZoom Zoom() const { return notes_ ? notes_->Zoom() : TZoom{}; }
  QWidget& BoardImage() const { return *widget(); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(BoardName(Board));
    if (t == QAccessible::Description) return Description();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return BoardCells(); }
  // Makes a cell at its first request and registers it, so later requests get the same interface.
  // The bounds follow the current board: ids made for a larger one stay in the array, out of
  // reach, until a board has that many cells again.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= BoardCells()) return nullptr;
    QAccessible::Id& id = cell_ids_[index];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new TBoardCell(const_cast<TBoardTable&>(*this), static_cast<std::int16_t>(index + 1)));
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Looks only at cells already made, as an interface handed in as a child must have come from
    // child(); searching makes no new ones.
    for (int index = 0; index < BoardCells(); ++index) {
      if (cell_ids_[index] != 0 && QAccessible::accessibleInterface(cell_ids_[index]) == child) {
        return index;
      }
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (BoardCells() == 0) return nullptr;
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const int side = Board.parts_num * Board.parts_step;
    if (at.x() < 0 || at.y() < 0 || at.x() >= side || at.y() >= side) return nullptr;
    return child(
        Board.CellAt(static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y())) - 1);
  }
  QAccessibleInterface* focusChild() const override {
    const auto cell = Cursor();
    return cell ? child(*cell - 1) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    // The base class still answers for the other interfaces a widget has, such as its actions.
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const int side = BoardSide();
    // The column needs its own check: on a side of 4, row 0 and column 4 would give index 4, which
    // is the first cell of row 1.
    if (row < 0 || column < 0 || row >= side || column >= side) return nullptr;
    return child(row * side + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return BoardSide(); }
  int rowCount() const override { return BoardSide(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The cells read the board when asked, so a new board needs nothing here.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Registration ids by child index, 0 until the cell is made. Mutable because child() is const in
  // Qt's interface but fills it.
  mutable std::array<QAccessible::Id, kBoardEntries> cell_ids_{};
  // The notes go with the board image's children, before the image's interfaces.
  QPointer<const TBoardNotes> notes_;
};

// After a change from 36 cells to 16, a client may still hold cell 30: it reports itself invalid,
// yet stays registered for the next larger board.
bool TBoardCell::isValid() const { return cell_ <= BoardCells(); }

QAccessibleInterface* TBoardCell::parent() const {
  return QAccessible::queryAccessibleInterface(&table_.BoardImage());
}

QRect TBoardCell::rect() const {
  const TCellSquare square = Board.CellSquare(cell_);
  // Scaling comes before mapping to the screen, since the square is in the board's own unscaled
  // pixels; the other way round the window's position would be scaled too.
  const QRect shown =
      table_.Zoom().Scaled(QRect(square.left, square.top, square.side, square.side));
  return {table_.BoardImage().mapToGlobal(shown.topLeft()), shown.size()};
}

QAccessible::State TBoardCell::state() const {
  QAccessible::State state;
  state.focusable = true;
  // Compares an optional with a number: while no cursor shows, no cell is equal to it and none is
  // focused.
  state.focused = table_.Cursor() == cell_;
  state.invisible = table_.BoardImage().isHidden();
  return state;
}

// Names of dynamic properties, the first set on the control and the second on its parent. As the
// marks live on the widgets, they need no list here and go with them.
constexpr char kLeftOut[] = "kovaLeftOutOfAccess";
constexpr char kLeavesOut[] = "kovaLeavesOutOfAccess";

// An interface without an object can carry no mark and so is kept; a property never set reads as
// false.
bool LeftOut(const QAccessibleInterface* control) {
  return control != nullptr && control->object() != nullptr &&
         control->object()->property(kLeftOut).toBool();
}

// A widget whose accessible children are its child widgets but those left out.
class TTrimmedWidget : public QAccessibleWidget {
 public:
  explicit TTrimmedWidget(QWidget& widget) : QAccessibleWidget(&widget) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }
  // An index outside the list yields a null pointer, as value() falls back to a default.
  QAccessibleInterface* child(int index) const override { return Shown().value(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Shown().indexOf(child));
  }

 private:
  // Count, child and index are all taken from this one list, so their numbering agrees: with the
  // second of three children left out, index 1 is the third. The calls name the base class,
  // because the overrides here would call Shown again without end.
  QList<QAccessibleInterface*> Shown() const {
    QList<QAccessibleInterface*> shown;
    for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
      QAccessibleInterface* control = QAccessibleWidget::child(index);
      if (control != nullptr && !LeftOut(control)) shown.push_back(control);
    }
    return shown;
  }
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  // The mark is tested before the notes, so a widget with both gets the trimmed interface. A null
  // result leaves the object to Qt's other factories.
  if (object->property(kLeavesOut).toBool()) {
    return new TTrimmedWidget(*static_cast<QWidget*>(object));
  }
  // Only direct children count; a deeper search would turn every widget around the board image
  // into a table as well.
  const auto* notes = object->findChild<TBoardNotes*>(QString(), Qt::FindDirectChildrenOnly);
  if (notes == nullptr) return nullptr;
  return new TBoardTable(*static_cast<QWidget*>(object), *notes);
}

void InstallFactory() {
  // Both the notes and LeaveOutOfAccess call this, in whatever order; the static's initializer
  // runs once, so the factory is installed once.
  static const bool installed = [] {
    QAccessible::installFactory(&BoardFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

TBoardNotes::TBoardNotes(QWidget& board) : QObject(&board), board_(board), spoken_(board) {
  InstallFactory();
  // After the window's own activation has reached the screen reader, which then follows the window.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (focus == nullptr || focus != board_.window()->windowHandle()) return;
    // The cursor is captured now, because it may move before the queued call runs; Activated
    // compares the two.
    QMetaObject::invokeMethod(
        this, [this, cell = cursor_] { Activated(cell); }, Qt::QueuedConnection);
  });
}

void LeaveOutOfAccess(QWidget& control) {
  InstallFactory();
  control.setProperty(kLeftOut, true);
  // Both marks are needed: this one makes the factory choose the trimmed interface, the control's
  // own tells that interface what to drop.
  if (QWidget* parent = control.parentWidget()) parent->setProperty(kLeavesOut, true);
}

void TBoardNotes::Loaded(const QString& puzzle, const TBoard& board) {
  // Cleared even while nothing listens, as a client that starts later reads the same notes.
  description_.clear();
  cursor_.reset();
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent reset(&board_, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
  Tell(QAccessible::NameChanged);
  Tell(QAccessible::DescriptionChanged);
  Say(QString::fromStdString(LoadedSaid(puzzle.toStdString(), board)));
}

void TBoardNotes::Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) {
  // The load goes first: Loaded clears the description, which a move in the same outcome then
  // sets.
  if (outcome.shown) {
    Loaded(QFile::decodeName(outcome.shown->data_file.stem().c_str()), engine.Board());
  }
  if (outcome.move) {
    description_ = QString::fromStdString(outcome.sentence);
    for (const std::int16_t cell : outcome.changed) Tell(QAccessible::NameChanged, cell);
    Tell(QAccessible::DescriptionChanged);
  }
  Say(QString::fromStdString(outcome.said));
}

void TBoardNotes::CursorAt(std::optional<std::int16_t> cell) {
  // A repeated report sends no second focus event. Hiding the cursor is stored silently, so
  // showing it again on the same cell does send one.
  if (cell == cursor_) return;
  cursor_ = cell;
  if (cell) Tell(QAccessible::Focus, cell);
}

void TBoardNotes::Say(const QString& words) {
  // With no listener the words are dropped, not queued, so a screen reader started later is not
  // given old messages.
  if (!QAccessible::isActive() || words.isEmpty()) return;
  if (!board_.window()->isActiveWindow()) {
    unsaid_ << words;
    return;
  }
  spoken_.Speak(words);
}

void TBoardNotes::Activated(std::optional<std::int16_t> cell) {
  // A cursor moved since has told its focus already.
  if (cell && cell == cursor_) Tell(QAccessible::Focus, cell);
  // The queue is emptied before speaking, so words are spoken once, in the order they came and
  // after the focus event.
  const QStringList unsaid = std::exchange(unsaid_, {});
  for (const QString& words : unsaid) spoken_.Speak(words);
}

bool TBoardNotes::event(QEvent* event) {
  // The event arrives because QWidget passes a language change on to its children. Names are
  // composed at each query, so telling clients is enough.
  if (event->type() == QEvent::LanguageChange) {
    Tell(QAccessible::NameChanged);
    for (int cell = 1; cell <= BoardCells(); ++cell)
      Tell(QAccessible::NameChanged, static_cast<std::int16_t>(cell));
  }
  return QObject::event(event);
}

// Nothing is sent while no assistive technology listens.
void TBoardNotes::Tell(QAccessible::Event type, std::optional<std::int16_t> cell) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&board_, type);
  // A cell has no object to send from, so it goes out as a child index of the board image: cell 7
  // as child 6. Without an index the event is about the table itself.
  if (cell) event.setChild(*cell - 1);
  QAccessible::updateAccessibility(&event);
}

}  // namespace kova

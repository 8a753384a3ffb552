// The accessible board on the real window: the table and its cells' names, focus following the
// keyboard cursor, and the description saying what each move did, as an update handler sees them.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QTest>

#include "forms/keyviews.h"
#include "platform/translation.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

// Parts along one side, so the board has 16 cells. The board's own arrays count cells from 1,
// while accessible children count from 0: cell 11 is child 10, at row index 2 and column index 2,
// and is read out as 3行3列.
constexpr int kParts = 4;
constexpr int kStep = 32;

// What an assistive technology would have read at each event the board sent.
struct TSeen {
  QAccessible::Event type;
  int child;
  QString text;
  QAccessible::Role role = QAccessible::NoRole;
};
// Qt takes the update handler as a plain function pointer with no context argument, so what it
// collects has to live outside the test object. Tests empty it part way through to drop the events
// of their own preparation.
std::vector<TSeen> seen;

// Reads the words while the event is being delivered, so a later move or change of language cannot
// alter what was stored. For an event that names a child, Qt hands back that child's interface, so
// the text and role are the cell's and not the table's. Without an interface the event is still
// stored, with empty text and NoRole.
void Record(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  QString text;
  QAccessible::Role role = QAccessible::NoRole;
  if (iface != nullptr) {
    text = iface->text(event->type() == QAccessible::DescriptionChanged ? QAccessible::Description
                                                                        : QAccessible::Name);
    role = iface->role();
  }
  seen.push_back({event->type(), event->child(), text, role});
}

// The words of every notification shown, in order.
QStringList Spoken() {
  QStringList spoken;
  for (const TSeen& each : seen) {
    // Other objects may send ObjectShow as they appear, so the role is what marks a spoken
    // sentence.
    if (each.type == QAccessible::ObjectShow && each.role == QAccessible::Notification) {
      spoken << each.text;
    }
  }
  return spoken;
}

// Returns copies, so a list taken before seen grows or is cleared stays as it was.
std::vector<TSeen> Seen(QAccessible::Event type) {
  std::vector<TSeen> of_type;
  for (const TSeen& each : seen) {
    if (each.type == type) of_type.push_back(each);
  }
  return of_type;
}

// Parts 2 and 5 exchanged, the one now in cell 2 turned a quarter; cells 11 and 16 home but
// turned.
TBoard KnownBoard() {
  TBoard board = SolvedBoard(kParts, kStep);
  board.SwapCells(2, 5);
  // Turn codes as the names in these tests read them: 1 upright, 2 a quarter to the left, 3 a half
  // turn, 4 a quarter to the right. The index is the cell, not the part, so this line turns part
  // 5, which the swap has just put in cell 2.
  board.part_dir[2] = 2;
  board.part_dir[11] = 3;
  board.part_dir[16] = 4;
  return board;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Qt Test runs initTestCase once, then init, a test function and cleanup for each test or data
// row. So a test starts with a new window, loads its own board through Load, and compares either
// the live interfaces or the events gathered in seen.
class AccessTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt hands events to the handler only while accessibility is on, which no public call turns on
  // where no assistive technology is listening, as offscreen.
  void initTestCase() {
    // One handler serves the whole run: cleanup empties what it gathered and leaves it installed.
    QAccessible::installUpdateHandler(&Record);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform != nullptr);
    platform->setActive(true);
  }

  void init() {
    game_.emplace();
    QVERIFY(game_->Shown());
    closer_.emplace();
  }

  void cleanup() {
    // A failed check returns from its test at once, so the language test can end with English
    // still in use. The Japanese sentences expected elsewhere depend on this line.
    UseLanguage(TLanguage::kJapanese);
    // Taken down in the reverse of the order in init. The list is emptied last, so events sent
    // while the window goes away are not counted in the next test.
    closer_.reset();
    game_.reset();
    seen.clear();
  }

  void theBoardIsATableOfNamedCells() {
    // Taken before a puzzle is loaded and used again after it, so the same interface has to go
    // from no children to 16.
    QAccessibleInterface* table = Table();
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->childCount(), 0);

    Load(KnownBoard());
    QCOMPARE(table->text(QAccessible::Name), Utf8("パズル盤 4×4"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), kParts);
    QCOMPARE(cells->columnCount(), kParts);
    QCOMPARE(table->childCount(), kParts * kParts);
    for (int index = 0; index < kParts * kParts; ++index) {
      QAccessibleInterface* child = table->child(index);
      QVERIFY(child != nullptr);
      // Pointers are compared, so asking for a cell by index and by row and column must give one
      // and the same interface, not two equal ones. Index 6, for example, is row 1, column 2.
      QCOMPARE(cells->cellAt(index / kParts, index % kParts), child);
      QCOMPARE(child->role(), QAccessible::Cell);
      QCOMPARE(child->parent(), table);
      QCOMPARE(table->indexOfChild(child), index);
      QCOMPARE(child->tableCellInterface()->rowIndex(), index / kParts);
      QCOMPARE(child->tableCellInterface()->columnIndex(), index % kParts);
      QCOMPARE(child->rect().size(), QSize(kStep, kStep));
    }
    // One past the last row, then one before the first column: the row and the column are each out
    // of range once, and both must give null.
    QCOMPARE(cells->cellAt(kParts, 0), nullptr);
    QCOMPARE(cells->cellAt(0, -1), nullptr);

    // A name holds the place, whether the part belongs there, and its turn. Cell 2 holds part 5
    // with code 2, hence 違う位置 and 左に90度; cell 11 holds its own part with code 3, hence 正しい位置 and
    // 180度.
    const std::vector<std::pair<int, const char*>> names{
        {1, "1行1列、正しい位置、上向き"},    {2, "1行2列、違う位置、左に90度"},
        {5, "2行1列、違う位置、上向き"},      {11, "3行3列、正しい位置、180度"},
        {16, "4行4列、正しい位置、右に90度"},
    };
    for (const auto& [cell, name] : names) {
      QCOMPARE(table->child(cell - 1)->text(QAccessible::Name), Utf8(name));
    }
    // childAt takes screen coordinates, so the point inside the board is mapped to the screen
    // first.
    const QPoint centre = window().Image1->mapToGlobal(CellCentre(11));
    QCOMPARE(table->childAt(centre.x(), centre.y()), table->child(10));
  }

  // A smaller board next keeps no cell of the larger one.
  void aNewBoardResizesTheTable() {
    Load(KnownBoard());
    Load(SolvedBoard(2, kStep));
    QAccessibleInterface* table = Table();
    QCOMPARE(table->childCount(), 4);
    QCOMPARE(table->tableInterface()->rowCount(), 2);
    // Index 4 was a cell of the 4×4 board and is one past the end of the 2×2 one, so an interface
    // kept from the first board would show up here.
    QCOMPARE(table->child(4), nullptr);
    QCOMPARE(table->child(3)->text(QAccessible::Name), Utf8("2行2列、正しい位置、上向き"));
    QVERIFY(!Seen(QAccessible::TableModelChanged).empty());
    // No move has been made on this board, so there is nothing to describe yet.
    QCOMPARE(table->text(QAccessible::Description), QString());
  }

  void focusFollowsTheKeyboardCursor() {
    Load(KnownBoard());
    // Eight keys give six focus events, because the second Left is stopped at the edge and Space
    // lifts the part without moving the cursor. Down adds 4 to the child index, so 1 becomes 5.
    // The names repeat unchanged during the carry: the cells are renamed by the drop, not by the
    // lift.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                              Qt::Key_Left, Qt::Key_Up, Qt::Key_Space, Qt::Key_Right}) {
      QTest::keyClick(window().windowHandle(), key);
    }
    // The first key shows the cursor on cell 1; the left edge stops it; a carry moves it too.
    const std::vector<std::pair<int, const char*>> expected{
        {0, "1行1列、正しい位置、上向き"}, {1, "1行2列、違う位置、左に90度"},
        {5, "2行2列、正しい位置、上向き"}, {4, "2行1列、違う位置、上向き"},
        {0, "1行1列、正しい位置、上向き"}, {1, "1行2列、違う位置、左に90度"},
    };
    const std::vector<TSeen> focus = Seen(QAccessible::Focus);
    QCOMPARE(focus.size(), expected.size());
    for (std::size_t k = 0; k < focus.size(); ++k) {
      QCOMPARE(focus[k].child, expected[k].first);
      QCOMPARE(focus[k].text, Utf8(expected[k].second));
    }
    QVERIFY(Table()->child(1)->state().focused);
    QVERIFY(!Table()->child(0)->state().focused);
    QCOMPARE(Table()->focusChild(), Table()->child(1));
  }

  // The keys column holds key and modifiers combined in one int, renamed holds child indices
  // counted from 0, and first_name is the name of the first of those after all the keys. Cell 2
  // starts at code 2, so a left turn gives 3 (180度) and a right turn gives 1 (上向き).
  void eachMoveIsSaidAndItsCellsRenamed_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QList<int>>("renamed");
    QTest::addColumn<QString>("first_name");
    // From the cursor on cell 2 (1行2列).
    QTest::newRow("turn left") << QList<int>{Qt::Key_R} << Utf8("1行2列を左に90度回しました")
                               << QList<int>{1} << Utf8("1行2列、違う位置、180度");
    QTest::newRow("turn right") << QList<int>{(Qt::SHIFT | Qt::Key_R).toCombined()}
                                << Utf8("1行2列を右に90度回しました") << QList<int>{1}
                                << Utf8("1行2列、違う位置、上向き");
    // Down and Left carry the part from cell 2 by way of cell 6 to cell 5, child 4. The exchange
    // sends part 2 home to cell 2, upright, which is the name expected for child 1.
    QTest::newRow("swap") << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space}
                          << Utf8("1行2列と2行1列を入れ替えました") << QList<int>{1, 4}
                          << Utf8("1行2列、正しい位置、上向き");
    QTest::newRow("undo") << QList<int>{Qt::Key_R, (Qt::CTRL | Qt::Key_Z).toCombined()}
                          << Utf8("1行2列を元に戻しました") << QList<int>{1}
                          << Utf8("1行2列、違う位置、左に90度");
    QTest::newRow("redo") << QList<int>{Qt::Key_R, (Qt::CTRL | Qt::Key_Z).toCombined(),
                                        (Qt::CTRL | Qt::Key_Y).toCombined()}
                          << Utf8("1行2列をやり直しました") << QList<int>{1}
                          << Utf8("1行2列、違う位置、180度");
  }

  void eachMoveIsSaidAndItsCellsRenamed() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, sentence);
    QFETCH(QList<int>, renamed);
    QFETCH(QString, first_name);
    Load(KnownBoard());
    // The first Right shows the cursor on cell 1 and the second moves it to cell 2. The events of
    // the load and of these two keys are then dropped.
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    seen.clear();
    for (const int key : keys) Press(key);

    QCOMPARE(Table()->text(QAccessible::Description), sentence);
    const std::vector<TSeen> said = Seen(QAccessible::DescriptionChanged);
    QVERIFY(!said.empty());
    QCOMPARE(said.back().text, sentence);
    // The cells of the last move are renamed before it is said.
    QList<int> named;
    for (const TSeen& each : seen) {
      if (each.type == QAccessible::DescriptionChanged && each.text == sentence) break;
      // An earlier move's description closes that move, so its names are thrown away. In the undo
      // row R renames child 1 and is described, which clears the list; the undo renames child 1
      // again and its sentence ends the loop, leaving {1} and not {1, 1}.
      if (each.type == QAccessible::DescriptionChanged) named.clear();
      if (each.type == QAccessible::NameChanged) named.push_back(each.child);
    }
    QCOMPARE(named, renamed);
    QCOMPARE(Table()->child(renamed.first())->text(QAccessible::Name), first_name);
  }

  // A screen reader is told that the table and every cell have new names.
  void aChangeOfLanguageRenamesTheBoard() {
    Load(KnownBoard());
    seen.clear();
    UseLanguage(TLanguage::kEnglish);
    // Other widgets may change their names with the language too, so the events are narrowed down
    // to the table and its cells.
    const auto board_renamed = [] {
      std::vector<TSeen> renamed;
      for (const TSeen& each : Seen(QAccessible::NameChanged)) {
        if (each.role == QAccessible::Table || each.role == QAccessible::Cell)
          renamed.push_back(each);
      }
      return renamed;
    };
    // Waits for at least 17 renames, the table and 16 cells. The exact count is compared
    // afterwards, so a cell renamed twice by then fails the test instead of leaving the wait to
    // time out.
    QTRY_VERIFY(static_cast<int>(board_renamed().size()) >= kParts * kParts + 1);
    // Copied before the language goes back, so renames caused by that second switch are not
    // counted. The switch itself comes before the comparisons, since a failed one would skip it.
    const std::vector<TSeen> renamed = board_renamed();
    UseLanguage(TLanguage::kJapanese);
    QCOMPARE(static_cast<int>(renamed.size()), kParts * kParts + 1);
    QCOMPARE(renamed.front().text, Utf8("Puzzle board 4×4"));
    // The table is renamed first and the cells follow in order, so child 0 is at position 1.
    for (int index = 0; index < kParts * kParts; ++index) QCOMPARE(renamed[index + 1].child, index);
    QCOMPARE(renamed[1].text, Utf8("row 1, column 1, in place, upright"));
    QCOMPARE(Table()->child(0)->text(QAccessible::Name), Utf8("1行1列、正しい位置、上向き"));
  }

  void aSolveIsSaid() {
    TBoard board = SolvedBoard(kParts, kStep);
    // Code 4 is a quarter to the right, so the single left turn by R brings cell 1 to code 1 and
    // solves the board. The word 完成 then ends the same sentence and is not an event of its own.
    board.part_dir[1] = 4;
    Load(board);
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    QTest::keyClick(window().windowHandle(), Qt::Key_R);
    QVERIFY(Board.IsSolved());
    const std::vector<TSeen> said = Seen(QAccessible::DescriptionChanged);
    QVERIFY(!said.empty());
    QCOMPARE(said.back().text, Utf8("1行1列を左に90度回しました。完成"));
  }

  // During a carry by keys the marker, the floating tile and the cursor frame show over the board,
  // but only the board and the peek are there to be read.
  void onlyTheBoardAndThePeekAreSeenOverTheBoard() {
    Load(KnownBoard());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right}) {
      QTest::keyClick(window().windowHandle(), key);
    }
    // A precondition: if these were hidden, their absence from the children below would prove
    // nothing.
    QVERIFY(window().Panel1->isVisible() && window().Panel2->isVisible() &&
            window().KeyCursor->isVisible());
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window().Client());
    QList<QObject*> seen_controls;
    for (int index = 0; index < client->childCount(); ++index) {
      QAccessibleInterface* control = client->child(index);
      QVERIFY(control != nullptr);
      QCOMPARE(client->indexOfChild(control), index);
      seen_controls.push_back(control->object());
    }
    // Compares the order as well as the members, which is why the peek can be taken as child 1 on
    // the next line.
    QCOMPARE(seen_controls, (QList<QObject*>{window().Image1, window().PeekView}));
    QCOMPARE(client->child(1)->text(QAccessible::Name), Utf8("完成図"));
  }

  // Each action of play is spoken once, as a notification of its own, in order.
  void eachActionIsSpokenOnce_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("spoken");
    // Lets a row mix bare keys with keys that carry modifiers. They are stored as ints to fit the
    // column, and Press takes them apart again.
    const auto keys = [](std::initializer_list<QKeyCombination> each) {
      QList<int> combined;
      for (const QKeyCombination key : each) combined << key.toCombined();
      return combined;
    };
    // From the cursor on cell 2 (1行2列), whose part 5 is turned a quarter.
    QTest::newRow("turn") << keys({Qt::Key_R})
                          << QStringList{
                                 Utf8("1行2列を左に90度回しました。1行2列、違う位置、180度")};
    // After the drop the cell under the cursor is read, here 2行1列, where part 5 is now home but
    // still a quarter to the left. Moving the cursor during the carry adds no sentence.
    QTest::newRow("carry and swap")
        << keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space})
        << QStringList{Utf8("1行2列を持ち上げました"),
                       Utf8("1行2列と2行1列を入れ替えました。2行1列、正しい位置、左に90度")};
    // Escape puts the part back in cell 2 but leaves the cursor on cell 1, so the first Return
    // lifts cell 1. The second Return drops that part where it came from, which is worded as
    // putting it back and not as a swap.
    QTest::newRow("put back, and dropped on its own cell")
        << keys({Qt::Key_Space, Qt::Key_Left, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return})
        << QStringList{Utf8("1行2列を持ち上げました"), Utf8("1行2列に戻しました"),
                       Utf8("1行1列を持ち上げました"), Utf8("1行1列に戻しました")};
    // Cell 2 goes through codes 3, 2, 3 and 2. The restart undoes the one change still standing
    // and names its cell.
    QTest::newRow("undo, redo, restart")
        << keys({Qt::Key_R, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::Key_F5})
        << QStringList{Utf8("1行2列を左に90度回しました。1行2列、違う位置、180度"),
                       Utf8("1行2列を元に戻しました。1行2列、違う位置、左に90度"),
                       Utf8("1行2列をやり直しました。1行2列、違う位置、180度"),
                       Utf8("1行2列を置き直しました。1行2列、違う位置、左に90度")};
    // One click gives two sentences, since keyClick sends a press and then a release.
    QTest::newRow("peek") << keys({Qt::Key_P})
                          << QStringList{Utf8("完成図を表示しています"),
                                         Utf8("完成図を閉じました")};
    QTest::newRow("zoom in, out and back")
        << keys({Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Minus,
                 Qt::CTRL | Qt::Key_0})
        << QStringList{Utf8("盤の倍率：2倍"), Utf8("盤の倍率：3倍"), Utf8("盤の倍率：2倍"),
                       Utf8("盤の倍率：1倍")};
    // Cell 2 holds part 5, whose home is 2行1列, so the hint names that cell. Playing it leaves the
    // cursor on cell 2, so 1行2列 is read afterwards, unlike after the carry above.
    QTest::newRow("hint, then its move")
        << keys({Qt::Key_H, Qt::SHIFT | Qt::Key_H})
        << QStringList{Utf8("ヒント：1行2列の部品は2行1列へ"),
                       Utf8("1行2列と2行1列を入れ替えました。1行2列、正しい位置、上向き")};
  }

  void eachActionIsSpokenOnce() {
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, spoken);
    Load(KnownBoard());
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    // The sentence for the load waits for the window to be active. It has to be out before seen is
    // cleared, or it would be counted among the words of the keys.
    QTRY_VERIFY(window().isActiveWindow());
    QCoreApplication::processEvents();
    seen.clear();
    for (const int key : keys) Press(key);
    QCOMPARE(Spoken(), spoken);
  }

  // A hint where none exists, and a solve, which ends the move's words.
  void noHintAndTheSolveAreSpoken() {
    TBoard board = SolvedBoard(kParts, kStep);
    board.part_dir[1] = 4;
    Load(board);
    QTRY_VERIFY(window().isActiveWindow());
    QCoreApplication::processEvents();
    seen.clear();
    // Shift+H plays the hinted move, which is the one turn left and solves the board. H then asks
    // for a hint on a solved board. The order matters: asked first, H would have a move to name.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::SHIFT | Qt::Key_H), QKeyCombination(Qt::Key_H)}) {
      QTest::keyClick(window().windowHandle(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(Spoken(),
             (QStringList{Utf8("1行1列を左に90度回しました。完成"), Utf8("ヒントはありません")}));
  }

  // A puzzle shown is spoken by its name and board, once the window has the keyboard.
  void aLoadIsSpokenOnceTheWindowIsActive() {
    // The window must have been active before another one takes over; otherwise it could become
    // active late, during the load, and speak too early.
    QTRY_VERIFY(window().isActiveWindow());
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    Load(KnownBoard());
    // Nothing is said yet, and activating the window below brings the sentence out: it is held
    // back, not dropped.
    QCOMPARE(Spoken(), QStringList());
    window().activateWindow();
    QTRY_COMPARE(Spoken(), QStringList{Utf8("accessを読み込みました。パズル盤 4×4")});
  }

  void aMouseMoveIsSaidToo() {
    Load(KnownBoard());
    TPointer pointer(window());
    // Cell 5 is 2行1列. The turn is described just as one made by key, but no focus event is sent
    // because the keyboard cursor was not used.
    pointer.Click(Qt::RightButton, CellCentre(5));
    QCOMPARE(Table()->text(QAccessible::Description), Utf8("2行1列を左に90度回しました"));
    QVERIFY(Seen(QAccessible::Focus).empty());
  }

 private:
  TfrmKOVAM& window() { return game_->Window(); }
  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(window().Image1); }

  // Writes the board out as a set of files and loads it the way a player's puzzle is loaded, again
  // under the same name when called twice. A failed check in here returns from Load alone: the
  // test is marked as failed, but its remaining lines still run.
  void Load(const TBoard& board) {
    window().LoadPuzzle(WriteSet(dir_, "access", PuzzleOf(board)));
    QVERIFY(reports.empty());
  }

  void Press(int combined) {
    const QKeyCombination key = QKeyCombination::fromCombined(combined);
    QTest::keyClick(window().windowHandle(), key.key(), key.keyboardModifiers());
  }

  QTemporaryDir dir_;
  // Optional, because the test object lives for the whole run while the window must be built and
  // destroyed around each test.
  std::optional<TGame> game_;
  std::optional<TModalCloser> closer_;
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"

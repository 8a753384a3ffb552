// The menu bar on every board width: items that do not fit wrap onto more lines, every item can be
// clicked, and the client area stays the board's size. By keys: while the bar has the keyboard no
// key plays, and once it lets go the board has every key back.
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "forms/keyviews.h"
#include "forms/kovaabt.h"
#include "platform/helpwindow.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {
// A lone tap of Alt, which puts the bar in its key mode.
constexpr QKeyCombination kAltTap(Qt::Key_Alt);
}  // namespace

class MenuBarTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    about_.emplace();
    dlgKoAbout = &*about_;
    QVERIFY(game_->Shown());
  }

  void cleanup() {
    if (QWidget* help = HelpWindow()) help->close();
    dlgKoAbout = nullptr;
    about_.reset();
    game_.reset();
  }

  // Boards of 48 px and more; 0 parts: the first start's empty 240 x 240.
  void everyItemShowsAndAnswers_data() {
    QTest::addColumn<int>("parts_num");
    QTest::addColumn<int>("parts_step");
    QTest::addColumn<int>("lines");
    QTest::newRow("3 x 16: one item a line") << 3 << 16 << 3;
    QTest::newRow("first start: one line") << 0 << 0 << 1;
    QTest::newRow("10 x 100: one line") << 10 << 100 << 1;
  }

  void everyItemShowsAndAnswers() {
    QFETCH(int, parts_num);
    QFETCH(int, parts_step);
    QFETCH(int, lines);
    const int side = parts_num == 0 ? 240 : parts_num * parts_step;
    if (parts_num != 0)
      window().LoadPuzzle(WriteSet(dir_, "set", ScrambledPuzzle(parts_num, parts_step)));
    QVERIFY(reports.empty());
    QCOMPARE(window().Client()->size(), QSize(side, side));
    QMenuBar& bar = *window().menuBar();
    QCOMPARE(bar.width(), side);
    const QList<QAction*> items = bar.actions();
    const int line = bar.actionGeometry(items.first()).height();
    QCOMPARE(bar.height(), bar.QMenuBar::heightForWidth(side) + (lines - 1) * line);
    QCOMPARE(window().geometry().height(), bar.height() + side);
    for (const QToolButton* button : bar.findChildren<QToolButton*>())
      QVERIFY(!button->isVisible());

    // Each item where the lines put it: one a line, or all on the first as the one-line bar has.
    const QRect first = bar.actionGeometry(items.first());
    for (qsizetype i = 0; i < items.size(); ++i) {
      const QPoint at =
          lines == 1 ? bar.actionGeometry(items.at(i)).center()
                     : first.center() + QPoint(4 - first.width() / 2, static_cast<int>(i) * line);
      QVERIFY(bar.rect().contains(at));
      ExpectAnswers(items.at(i), bar.mapTo(&window(), at));
    }
  }

  // The menu used by keys and left: Escape then puts a part carried by keys back.
  void boardHasTheKeysBackOnceTheMenuLetsGo_data() {
    QTest::addColumn<QList<QKeyCombination>>("menu_keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("drop-down opened and closed by Escape")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_M, Qt::Key_Escape, Qt::Key_Escape} << "";
    QTest::newRow("along to About, then Escape")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_M, Qt::Key_Right, Qt::Key_Escape} << "";
    QTest::newRow("Alt tap, then Escape") << QList<QKeyCombination>{kAltTap, Qt::Key_Escape} << "";
    QTest::newRow("About run from the bar's key mode")
        << QList<QKeyCombination>{kAltTap, Qt::Key_Right, Qt::Key_Return} << "バージョン情報";
    QTest::newRow("About by its access key")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_T} << "バージョン情報";
  }

  void boardHasTheKeysBackOnceTheMenuLetsGo() {
    QFETCH(QList<QKeyCombination>, menu_keys);
    QFETCH(QString, shown);
    LoadBoard();
    TModalCloser closer;
    KeyClicks(menu_keys);
    QCOMPARE(closer.captions, shown.isEmpty() ? std::vector<QString>{} : std::vector{shown});
    QVERIFY(!window().mnuMenu->isVisible());
    QTRY_VERIFY(window().menuBar()->activeAction() == nullptr);

    KeyClicks({Qt::Key_Right, Qt::Key_Space});
    QVERIFY(Board.drag_on);
    KeyClicks({Qt::Key_Escape});
    QVERIFY(!Board.drag_on);
    QVERIFY(window().Panel1->isHidden());
  }

  // Keys of play that the bar in key mode, or its open drop-down, does not take for itself.
  void noKeyPlaysWhileTheMenuHasTheKeyboard_data() {
    QTest::addColumn<QList<QKeyCombination>>("menu_keys");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("escapes");
    const QList<QKeyCombination> about{Qt::ALT | Qt::Key_M, Qt::Key_Right};
    const QList<QKeyCombination> drop_down{Qt::ALT | Qt::Key_M};
    QTest::newRow("R, About highlighted") << about << QKeyCombination(Qt::Key_R) << 1;
    QTest::newRow("Shift+R, About highlighted") << about << (Qt::SHIFT | Qt::Key_R) << 1;
    QTest::newRow("Ctrl+Z, About highlighted") << about << (Qt::CTRL | Qt::Key_Z) << 1;
    QTest::newRow("P, About highlighted") << about << QKeyCombination(Qt::Key_P) << 1;
    QTest::newRow("R, drop-down open") << drop_down << QKeyCombination(Qt::Key_R) << 2;
    QTest::newRow("Ctrl+Z, drop-down open") << drop_down << (Qt::CTRL | Qt::Key_Z) << 2;
  }

  void noKeyPlaysWhileTheMenuHasTheKeyboard() {
    QFETCH(QList<QKeyCombination>, menu_keys);
    QFETCH(QKeyCombination, key);
    QFETCH(int, escapes);
    LoadBoard();
    // A move to take back, and the cursor shown.
    KeyClicks({Qt::Key_Right, Qt::Key_R});
    const TBoard before = Board;
    const QImage pixels = BoardPixels(window());
    KeyClicks(menu_keys);
    QAction* const item = window().menuBar()->activeAction();
    QVERIFY(item != nullptr);
    QTest::keyPress(window().windowHandle(), key.key(), key.keyboardModifiers());
    QVERIFY(SameBoard(Board, before));
    QCOMPARE(BoardPixels(window()), pixels);
    QVERIFY(window().PeekView->isHidden());
    QTest::keyRelease(window().windowHandle(), key.key(), key.keyboardModifiers());
    // Still in the menu, on the same item.
    QCOMPARE(window().menuBar()->activeAction(), item);

    // Out of the menu, the same key plays.
    KeyClicks(QList<QKeyCombination>(escapes, Qt::Key_Escape));
    QTRY_VERIFY(window().menuBar()->activeAction() == nullptr);
    QTest::keyPress(window().windowHandle(), key.key(), key.keyboardModifiers());
    QVERIFY(!SameBoard(Board, before) || window().PeekView->isVisible());
    QTest::keyRelease(window().windowHandle(), key.key(), key.keyboardModifiers());
  }

  // With no drop-down open, the item the keys chose is the one that shows chosen. The first
  // start's bar has its items on one line.
  void theItemTheKeysChoseShows() {
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QMenuBar& bar = *window().menuBar();
    const auto looks = [&](QAction* item) { return bar.grab(bar.actionGeometry(item)).toImage(); };
    const QImage menu = looks(window().mnuMenu->menuAction());
    const QImage about = looks(window().mnuAbout);
    KeyClicks({Qt::ALT | Qt::Key_M, Qt::Key_Escape});
    QCOMPARE(bar.activeAction(), window().mnuMenu->menuAction());
    QVERIFY(looks(window().mnuMenu->menuAction()) != menu);
    QCOMPARE(looks(window().mnuAbout), about);
    KeyClicks({Qt::Key_Right});
    QCOMPARE(looks(window().mnuMenu->menuAction()), menu);
    QVERIFY(looks(window().mnuAbout) != about);
    KeyClicks({Qt::Key_Escape});
    QCOMPARE(looks(window().mnuAbout), about);
  }

  // A click on the board leaves the menu used by keys, and the keys play again.
  void aClickElsewhereLeavesTheMenu() {
    LoadBoard();
    KeyClicks({Qt::ALT | Qt::Key_M, Qt::Key_Escape});
    QVERIFY(window().menuBar()->activeAction() != nullptr);
    TPointer pointer(window());
    pointer.Click(Qt::LeftButton, CellCentre(6));
    QVERIFY(window().menuBar()->activeAction() == nullptr);
    const TBoard before = Board;
    KeyClicks({Qt::Key_R});
    QVERIFY(!SameBoard(Board, before));
  }

 private:
  void LoadBoard() {
    window().LoadPuzzle(WriteSet(dir_, "keys", ScrambledPuzzle(4, 32)));
    QVERIFY(reports.empty());
    QVERIFY(QTest::qWaitForWindowActive(&window()));
  }

  // Keys through the window, as the window system hands them over.
  void KeyClicks(const QList<QKeyCombination>& keys) {
    for (const QKeyCombination key : keys) {
      if (key == kAltTap) {
        QTest::keyPress(window().windowHandle(), Qt::Key_Alt);
        QTest::keyRelease(window().windowHandle(), Qt::Key_Alt, Qt::AltModifier);
      } else {
        QTest::keyClick(window().windowHandle(), key.key(), key.keyboardModifiers());
      }
    }
  }

  // A click at this point of the window opens the item's drop-down or runs its command.
  void ExpectAnswers(QAction* item, QPoint at) {
    TModalCloser closer;
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, at);
    if (item == window().mnuAbout) {
      QTRY_COMPARE(closer.captions, std::vector<QString>{"バージョン情報"});
    } else if (item == window().mnuHelp) {
      QTRY_VERIFY(HelpWindow() != nullptr && HelpWindow()->isVisible());
      HelpWindow()->close();
    } else {
      QTRY_VERIFY(window().mnuMenu->isVisible());
      // Its drop-down opens under it.
      QVERIFY(window().mnuMenu->geometry().top() >= window().mapToGlobal(at).y());
      window().mnuMenu->close();
    }
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
  }

  TfrmKOVAM& window() { return game_->Window(); }

  QTemporaryDir dir_;
  std::optional<TGame> game_;
  std::optional<TdlgKoAbout> about_;
};

QTEST_MAIN(MenuBarTest)
#include "menubar_test.moc"

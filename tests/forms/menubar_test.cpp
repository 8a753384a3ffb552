// The menu bar on every board width: items that do not fit wrap onto more lines, every item can be
// clicked, and the client area stays the board's size.
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "forms/kovaabt.h"
#include "platform/helpwindow.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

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

 private:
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

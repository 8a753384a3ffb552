// The help window beside the modal windows: they block the main window only, so the help can be
// read and closed (Escape, Ctrl+W) while one is open.
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "forms/kovaabt.h"
#include "platform/helpwindow.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr QSize kSmallHelp(240, 160);

}  // namespace

class HelpModalTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    about_.emplace();
    dlgKoAbout = &*about_;
    QVERIFY(game_->Shown());
    window().LoadPuzzle(WriteSet(dir_, "play", ScrambledPuzzle(3, 32)));
    QVERIFY(reports.empty());
  }

  void cleanup() {
    dlgKoAbout = nullptr;
    about_.reset();
    game_.reset();
  }

  void helpStaysUsableWhileAModalWindowIsOpen_data() {
    QTest::addColumn<bool>("about_box");  // else the message dialog, as a start text shows it
    QTest::addColumn<QKeySequence>("close_keys");
    QTest::newRow("about box, Escape") << true << QKeySequence(Qt::Key_Escape);
    QTest::newRow("message dialog, Ctrl+W") << false << QKeySequence(Qt::CTRL | Qt::Key_W);
  }

  void helpStaysUsableWhileAModalWindowIsOpen() {
    QFETCH(bool, about_box);
    QFETCH(QKeySequence, close_keys);
    window().mnuHelp->trigger();
    auto* help = qobject_cast<QTextBrowser*>(HelpWindow());
    QVERIFY(help != nullptr && help->isVisible());
    help->resize(kSmallHelp);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(help->verticalScrollBar()->maximum() > 0);

    const TBoard before = Board;
    bool scrolled = false;
    bool closed = false;
    TModalCloser closer;
    closer.on_shown = [&](QDialog&) {
      // The main window still waits: a right click on the board turns nothing.
      QTest::mouseClick(window().windowHandle(), Qt::RightButton, {},
                        window().Client()->mapTo(&window(), CellCentre(1)));
      // The player brings the help to the front and reads on.
      help->activateWindow();
      if (!QTest::qWaitForWindowActive(help)) return;
      QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
      scrolled = help->verticalScrollBar()->value() > 0;
      const QKeyCombination keys = close_keys[0];
      QTest::keyClick(help->windowHandle(), keys.key(), keys.keyboardModifiers());
      closed = !help->isVisible();
    };
    if (about_box) {
      window().mnuAbout->trigger();
    } else {
      const std::filesystem::path text = WriteText(dir_, "start.txt", "hello");
      window().LoadPuzzle(WriteSet(dir_, "text", ScrambledPuzzle(3, 32), {.start_txt = text}));
    }
    QCOMPARE(closer.captions.size(), 1u);
    QVERIFY(scrolled);
    QVERIFY(closed);
    if (about_box) QCOMPARE(Board.part_dir, before.part_dir);
  }

 private:
  TfrmKOVAM& window() { return game_->Window(); }

  QTemporaryDir dir_;
  std::optional<TGame> game_;
  std::optional<TdlgKoAbout> about_;
};

QTEST_MAIN(HelpModalTest)
#include "helpmodal_test.moc"

// F1 in each of the game's own windows opens the help, as the help command does.
#include <QTest>

#include "forms/kovaabt.h"
#include "forms/records.h"
#include "platform/helpwindow.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

enum class TWindow { Main, Records, Maker, MessageDialog, AboutBox };

// The window has the keyboard. A window standing over the main window counts as active while the
// main window is, so its activation is not waited on.
bool HasKeyboard(const QWidget& window) {
  return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

bool HelpShown() { return HelpWindow() != nullptr && HelpWindow()->isVisible(); }

void PressF1(QWidget& window) { QTest::keyClick(window.windowHandle(), Qt::Key_F1); }

}  // namespace

Q_DECLARE_METATYPE(TWindow)

class HelpKeyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    about_.emplace();
    dlgKoAbout = &*about_;
    QVERIFY(game_->Shown());
    // Its activation, which the window system may hand over late, is not to take the keyboard
    // from a window opened after it.
    QVERIFY(HasKeyboard(window()));
    window().LoadPuzzle(WriteSet(dir_, "play", ScrambledPuzzle(3, 32)));
    QVERIFY(reports.empty());
    if (HelpWindow() != nullptr) HelpWindow()->hide();
  }

  void cleanup() {
    dlgKoAbout = nullptr;
    about_.reset();
    game_.reset();
  }

  void f1OpensTheHelp_data() {
    QTest::addColumn<TWindow>("in");
    QTest::newRow("main window") << TWindow::Main;
    QTest::newRow("records window") << TWindow::Records;
    QTest::newRow("maker window") << TWindow::Maker;
    QTest::newRow("message dialog") << TWindow::MessageDialog;
    QTest::newRow("about box") << TWindow::AboutBox;
  }
  void f1OpensTheHelp() {
    QFETCH(TWindow, in);
    QVERIFY(!HelpShown());
    switch (in) {
      case TWindow::Main:
        PressF1(window());
        QVERIFY(HelpShown());
        return;
      case TWindow::Records: {
        QTest::keyClick(window().windowHandle(), Qt::Key_H, Qt::ControlModifier);
        TfrmRecords& records = *window().frmRecords;
        records.activateWindow();
        QVERIFY(HasKeyboard(records));
        PressF1(records);
        QVERIFY(HelpShown());
        return;
      }
      case TWindow::Maker:
      case TWindow::MessageDialog:
      case TWindow::AboutBox:
        break;
    }
    // A modal window: F1 in it while it waits for the player.
    bool shown_from_it = false;
    TModalCloser closer;
    closer.on_shown = [&](QDialog& dialog) {
      if (!HasKeyboard(dialog)) return;
      PressF1(dialog);
      shown_from_it = HelpShown();
    };
    if (in == TWindow::Maker) {
      window().MakePuzzleFrom();
    } else if (in == TWindow::AboutBox) {
      window().mnuAbout->trigger();
    } else {
      const std::filesystem::path text = WriteText(dir_, "start.txt", "hello");
      window().LoadPuzzle(WriteSet(dir_, "text", ScrambledPuzzle(3, 32), {.start_txt = text}));
    }
    QCOMPARE(closer.captions.size(), 1u);
    QVERIFY(shown_from_it);
  }

 private:
  TfrmKOVAM& window() { return game_->Window(); }

  QTemporaryDir dir_;
  std::optional<TGame> game_;
  std::optional<TdlgKoAbout> about_;
};

QTEST_MAIN(HelpKeyTest)
#include "helpkey_test.moc"

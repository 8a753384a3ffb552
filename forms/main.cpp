// Program start: the three forms in their order, then the event loop until the main window closes.
#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include "forms/formlook.h"
#include "forms/gamekeeper.h"
#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"

namespace {

// Qt can place windows only under X11: on a Wayland desktop the game asks for XWayland, unless the
// user chose a platform.
void PreferXWayland() {
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
  }
}

// The data file named on the command line, if any: the desktop opens puzzles this way. A named
// puzzle goes before --continue.
QString PuzzleArgument(const QApplication& app, bool& continuing) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("KOVA100, a picture-tile puzzle"));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("puzzle"),
                               QStringLiteral("a puzzle data file (.kod) to open"),
                               QStringLiteral("[puzzle.kod]"));
  const QCommandLineOption continue_option(QStringLiteral("continue"),
                                           QStringLiteral("continue the last game where it ended"));
  parser.addOption(continue_option);
  parser.process(app);
  continuing = parser.isSet(continue_option);
  const QStringList arguments = parser.positionalArguments();
  return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
}

}  // namespace

int main(int argc, char* argv[]) {
  PreferXWayland();
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  bool continuing = false;
  const QString puzzle = PuzzleArgument(app, continuing);
  app.setWindowIcon(kova::ProgramIconPixmap());

  kova::TfrmKOVAM main_window;
  kova::frmKOVAM = &main_window;
  kova::TdlgKoAbout about_box;
  kova::dlgKoAbout = &about_box;
  kova::TdlgMemo message_dialog;
  kova::dlgMemo = &message_dialog;

  main_window.show();
  kova::KeepGameState();
  if (!puzzle.isEmpty()) {
    // Once the loop runs, so the start events find the window on the screen.
    QTimer::singleShot(0, &main_window,
                       [&main_window, &puzzle] { main_window.LoadPuzzle(puzzle.toStdString()); });
  } else if (continuing) {
    QTimer::singleShot(0, &main_window, [&main_window] { main_window.ContinueLastGame(); });
  }
  return QApplication::exec();
}

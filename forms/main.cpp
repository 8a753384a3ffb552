// Program start: the three forms in their order, then the event loop until the main window closes.
#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QTimer>
#include <filesystem>

#include "core/messages.h"
#include "core/utf8.h"
#include "forms/formlook.h"
#include "forms/gamekeeper.h"
#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"

namespace {

namespace msg = kova::msg;

// Qt can place windows only under X11: on a Wayland desktop the game asks for XWayland, unless the
// user chose a platform.
void PreferXWayland() {
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
  }
}

// The arguments as text that keeps their bytes: a name that is no UTF-8 (CP932 from an old
// archive) must reach the file system as it was given.
QStringList ArgumentsAsGiven(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromStdU16String(kova::ArgumentText(argv[i]));
  return arguments;
}

// The data file named on the command line, if any: the desktop opens puzzles this way. A named
// puzzle goes before --continue.
std::filesystem::path PuzzleArgument(int argc, char* argv[], bool& continuing) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(msg::Text(msg::kGameDescription)));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("puzzle"),
                               QString::fromUtf8(msg::Text(msg::kPuzzleArgumentHelp)),
                               QString::fromUtf8(msg::Text(msg::kPuzzleArgumentSyntax)));
  const QCommandLineOption continue_option(QStringLiteral("continue"),
                                           QString::fromUtf8(msg::Text(msg::kContinueOptionHelp)));
  parser.addOption(continue_option);
  parser.process(ArgumentsAsGiven(argc, argv));
  continuing = parser.isSet(continue_option);
  const QStringList arguments = parser.positionalArguments();
  if (arguments.isEmpty()) return {};
  const std::string bytes = kova::ArgumentBytes(arguments.first().toStdU16String());
  return std::filesystem::absolute(bytes).lexically_normal();
}

}  // namespace

int main(int argc, char* argv[]) {
  PreferXWayland();
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  // After QApplication has taken its own options out of argv.
  bool continuing = false;
  const std::filesystem::path puzzle = PuzzleArgument(argc, argv, continuing);
  app.setWindowIcon(kova::ProgramIconPixmap());

  kova::TfrmKOVAM main_window;
  kova::frmKOVAM = &main_window;
  kova::TdlgKoAbout about_box;
  kova::dlgKoAbout = &about_box;
  kova::TdlgMemo message_dialog;
  kova::dlgMemo = &message_dialog;

  main_window.show();
  kova::KeepGameState();
  if (!puzzle.empty()) {
    // Once the loop runs, so the start events find the window on the screen.
    QTimer::singleShot(0, &main_window,
                       [&main_window, &puzzle] { main_window.LoadPuzzle(puzzle); });
  } else if (continuing) {
    QTimer::singleShot(0, &main_window, [&main_window] { main_window.ContinueLastGame(); });
  }
  return QApplication::exec();
}

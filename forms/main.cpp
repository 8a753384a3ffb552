// Program start: the three forms in their order, then the event loop until the main window closes.
#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <filesystem>

#include "core/messages.h"
#include "core/utf8.h"
#include "forms/formlook.h"
#include "forms/gamekeeper.h"
#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "forms/openplaces.h"
#include "forms/recordkeeper.h"

namespace {

namespace msg = kova::msg;

// The bundled puzzle that --sample opens, the menu entry's action.
constexpr char kSamplePuzzle[] = "sunset.kod";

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

// The bundled puzzle, found from the program's folder in any install layout and under any prefix.
// Where no sample folder is found, the load names the missing file as for any other puzzle.
std::filesystem::path SamplePuzzle() {
  QString folder = kova::SampleFolder(QCoreApplication::applicationDirPath());
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  return QDir(folder).filePath(QString::fromUtf8(kSamplePuzzle)).toStdString();
}

// What the command line asks for at start: a puzzle to open (the desktop opens puzzles this way)
// or the last game to go on with, or the maker window. --make goes first; a named puzzle goes
// before --sample, and both before --continue.
struct TStartRequest {
  std::filesystem::path puzzle;
  bool continuing = false;
  // --make: the maker window at start, with the picture given, if any.
  bool making = false;
  QString picture;
};

TStartRequest StartRequest(int argc, char* argv[]) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(msg::Text(msg::kGameDescription)));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("puzzle"),
                               QString::fromUtf8(msg::Text(msg::kPuzzleArgumentHelp)),
                               QString::fromUtf8(msg::Text(msg::kPuzzleArgumentSyntax)));
  const QCommandLineOption sample_option(QStringLiteral("sample"),
                                         QString::fromUtf8(msg::Text(msg::kSampleOptionHelp)));
  const QCommandLineOption continue_option(QStringLiteral("continue"),
                                           QString::fromUtf8(msg::Text(msg::kContinueOptionHelp)));
  const QCommandLineOption make_option(QStringLiteral("make"),
                                       QString::fromUtf8(msg::Text(msg::kMakeOptionHelp)));
  parser.addOptions({sample_option, continue_option, make_option});
  parser.process(ArgumentsAsGiven(argc, argv));
  TStartRequest request;
  request.continuing = parser.isSet(continue_option);
  request.making = parser.isSet(make_option);
  const QStringList arguments = parser.positionalArguments();
  if (request.making) {
    if (!arguments.isEmpty()) request.picture = QDir(arguments.first()).absolutePath();
  } else if (!arguments.isEmpty()) {
    const std::string bytes = kova::ArgumentBytes(arguments.first().toStdU16String());
    request.puzzle = std::filesystem::absolute(bytes).lexically_normal();
  } else if (parser.isSet(sample_option)) {
    request.puzzle = SamplePuzzle();
  }
  return request;
}

}  // namespace

int main(int argc, char* argv[]) {
  PreferXWayland();
  // The app id a Wayland compositor matches with the menu entry, for the dock's icon and pinning.
  QGuiApplication::setDesktopFileName(QStringLiteral(KOVA_APP_ID));
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  // After QApplication has taken its own options out of argv.
  const TStartRequest request = StartRequest(argc, argv);
  app.setWindowIcon(kova::ProgramIconPixmap());

  kova::TfrmKOVAM main_window;
  kova::frmKOVAM = &main_window;
  kova::TdlgKoAbout about_box;
  kova::dlgKoAbout = &about_box;
  kova::TdlgMemo message_dialog;
  kova::dlgMemo = &message_dialog;

  main_window.show();
  kova::KeepGameState();
  kova::KeepRecords();
  if (request.making) {
    QTimer::singleShot(0, &main_window,
                       [&main_window, &request] { main_window.MakePuzzleFrom(request.picture); });
  } else if (!request.puzzle.empty()) {
    // Once the loop runs, so the start events find the window on the screen.
    QTimer::singleShot(0, &main_window,
                       [&main_window, &request] { main_window.LoadPuzzle(request.puzzle); });
  } else if (request.continuing) {
    QTimer::singleShot(0, &main_window, [&main_window] { main_window.ContinueLastGame(); });
  }
  return QApplication::exec();
}

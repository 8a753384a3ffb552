// Program start: the three forms in their order, then the event loop until the main window closes.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "core/messages.h"
#include "core/utf8.h"
#include "forms/formlook.h"
#include "forms/gamekeeper.h"
#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "forms/languagesetting.h"
#include "forms/openplaces.h"
#include "forms/recordkeeper.h"
#include "forms/startoptions.h"
#include "platform/translation.h"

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

TStartRequest StartRequest(const kova::TStartOptions& options) {
  TStartRequest request;
  request.continuing = options.Continuing();
  request.making = options.Making();
  const QStringList arguments = options.Positional();
  if (request.making) {
    if (!arguments.isEmpty()) request.picture = QDir(arguments.first()).absolutePath();
  } else if (!arguments.isEmpty()) {
    const std::string bytes = kova::ArgumentBytes(arguments.first().toStdU16String());
    request.puzzle = std::filesystem::absolute(bytes).lexically_normal();
  } else if (options.Sample()) {
    request.puzzle = SamplePuzzle();
  }
  return request;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before any text: the command line's answers speak the game's language too.
  kova::UseLanguage(kova::LanguageFor(kova::ReadLanguagePreference()));
  // Before the window system: --help, --version and a bad option need no display.
  kova::TStartOptions options;
  if (const std::optional<int> exit_code = options.Answer(argc, argv)) return *exit_code;
  PreferXWayland();
  // The app id a Wayland compositor matches with the menu entry, for the dock's icon and pinning.
  QGuiApplication::setDesktopFileName(QStringLiteral(KOVA_APP_ID));
  QApplication app(argc, argv);
  // Qt's own texts in the same language, now that there is an application to give them to.
  kova::UseLanguage(kova::LanguageInUse());
  QApplication::setApplicationVersion(QString::fromLatin1(kova::kGameVersion));
  const TStartRequest request = StartRequest(options);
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

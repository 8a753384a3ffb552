// Program start: the three forms in their order, then the event loop until the main window closes.
#include <QApplication>
#include <QByteArray>

#include "forms/formlook.h"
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

}  // namespace

int main(int argc, char* argv[]) {
  PreferXWayland();
  QApplication app(argc, argv);
  app.setWindowIcon(kova::ProgramIconPixmap());

  kova::TfrmKOVAM main_window;
  kova::frmKOVAM = &main_window;
  kova::TdlgKoAbout about_box;
  kova::dlgKoAbout = &about_box;
  kova::TdlgMemo message_dialog;
  kova::dlgMemo = &message_dialog;

  main_window.show();
  return QApplication::exec();
}

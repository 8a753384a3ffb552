// The toolkit's floor for start-up: a bare Qt window with the game's title and menu, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {
constexpr char kTitle[] = "パズル 『KOVA100』 zerorovav";
constexpr int kClientSide = 240;
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8(kTitle));
  QMenuBar* bar = window.menuBar();
  bar->setNativeMenuBar(false);
  QMenu* menu = bar->addMenu(QString::fromUtf8("メニュー(&M)"));
  menu->addAction(QString::fromUtf8("ﾊﾟｽﾞﾙLoad(&F)"));
  menu->addSeparator();
  menu->addAction(QString::fromUtf8("終　　了(&X)"));
  bar->addAction(QString::fromUtf8("About(&T)"));
  bar->addAction(QString::fromUtf8("ヘルプ(&H)"));
  auto* client = new QWidget(&window);
  client->setFixedSize(kClientSide, kClientSide);
  window.setCentralWidget(client);
  window.show();
  return QApplication::exec();
}

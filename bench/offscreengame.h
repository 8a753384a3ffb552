// A benchmark program that drives the game's window: offscreen, with its settings and game state in
// a folder of the run's own.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace kova::bench {

// The offscreen platform's screens as its JSON configuration gives them, when one is given.
template <typename Run>
int RunOffscreen(int argc, char** argv, Run run, const QByteArray& screens = {}) {
  const QTemporaryDir folder;
  QByteArray platform = "offscreen";
  if (!screens.isEmpty()) {
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly) && file.write(screens) == screens.size()) {
      platform += ":configfile=" + config.toUtf8();
    }
  }
  qputenv("QT_QPA_PLATFORM", platform);
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  qputenv("XDG_STATE_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  run(argc, argv);
  return 0;
}

}  // namespace kova::bench

// A benchmark program that drives the game's window: offscreen, with its settings and game state in
// a folder of the run's own.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

namespace kova::bench {

template <typename Run>
int RunOffscreen(int argc, char** argv, Run run) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  qputenv("XDG_STATE_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  run(argc, argv);
  return 0;
}

}  // namespace kova::bench

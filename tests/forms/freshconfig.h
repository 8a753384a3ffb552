// A settings folder of the test's own, so no test sees another's KOVAE.INI or the user's.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class TFreshConfig {
 public:
  TFreshConfig() { qputenv("XDG_CONFIG_HOME", root_.path().toUtf8()); }

  QString WindowsDir() const { return root_.path() + QStringLiteral("/kova100"); }
  QString IniPath() const { return WindowsDir() + QStringLiteral("/KOVAE.INI"); }

  QByteArray Ini() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void SetIni(const QByteArray& text) const {
    QDir().mkpath(WindowsDir());
    QFile file(IniPath());
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }

 private:
  QTemporaryDir root_;
};

// A settings folder of the test's own, so no test sees another's KOVAE.INI or the user's.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the whole process's XDG_CONFIG_HOME at a temporary folder that is deleted with the
// object, so it must be constructed before the code under test looks up its settings.
class TFreshConfig {
 public:
  TFreshConfig() { qputenv("XDG_CONFIG_HOME", root_.path().toUtf8()); }

  QString WindowsDir() const { return root_.path() + QStringLiteral("/kova100"); }
  QString IniPath() const { return WindowsDir() + QStringLiteral("/KOVAE.INI"); }
  QString OwnSettingsPath() const { return WindowsDir() + QStringLiteral("/kova100.conf"); }

  // A missing file gives the same empty result as an empty one.
  QByteArray Ini() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void SetIni(const QByteArray& text) const { Write(IniPath(), text); }
  void SetOwnSettings(const QByteArray& text) const { Write(OwnSettingsPath(), text); }

 private:
  void Write(const QString& path, const QByteArray& text) const {
    // QFile creates no folders, so this must come before the open.
    QDir().mkpath(WindowsDir());
    QFile file(path);
    // WriteOnly truncates, so the text replaces the whole file.
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }

  QTemporaryDir root_;
};

// The state file under the XDG state folder, and the digest that ties it to a puzzle set's bytes.
#include "platform/statefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdlib>

namespace kova {

namespace {

constexpr char kAppFolder[] = "kova100";
constexpr char kStateFileName[] = "game.state";
constexpr char kDefaultStateFolder[] = ".local/state";
// What a file that is not there adds to the digest; no length line can look like it.
constexpr char kAbsentMark[] = "absent\n";

QString QtName(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

}  // namespace

std::filesystem::path GameStateFile() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // The base directory rules ignore a relative XDG_STATE_HOME.
  const std::filesystem::path base =
      (state != nullptr && *state == '/')
          ? std::filesystem::path(state)
          : std::filesystem::path(QDir::homePath().toStdString()) / kDefaultStateFolder;
  return base / kAppFolder / kStateFileName;
}

TStateBytes ReadStateFile(const std::filesystem::path& file) {
  QFile in(QtName(file));
  if (!in.exists()) return {};
  if (!in.open(QIODevice::ReadOnly)) return {TStateBytes::TKind::Unreadable, {}};
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return {TStateBytes::TKind::Unreadable, {}};
  return {TStateBytes::TKind::Read, bytes.toStdString()};
}

bool WriteStateFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  QSaveFile out(QtName(file));
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return out.commit();
}

std::string FilesDigest(const std::vector<std::filesystem::path>& files) {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  for (const std::filesystem::path& name : files) {
    QFile file(QtName(name));
    if (!file.open(QIODevice::ReadOnly)) {
      digest.addData(QByteArrayView(kAbsentMark));
      continue;
    }
    // The length first, so bytes cannot move from one file to the next unnoticed.
    digest.addData(QByteArray::number(file.size()) + '\n');
    digest.addData(&file);
  }
  return digest.result().toHex().toStdString();
}

}  // namespace kova

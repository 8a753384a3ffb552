// The module is looked for where it is installed relative to the program, then beside the program
// as the build tree has it; it stays loaded until the program ends.
#include "platform/soundloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <mutex>

namespace kova {

namespace {

constexpr char kBuildTreeFolder[] = ".";

// A library QLibrary has loaded stays loaded when the QLibrary goes, until the program ends: the
// sink's threads and Qt's own objects outlive any one sound.
const TSoundModule* LoadFrom(const QString& folder) {
  QLibrary library(QDir(folder).filePath(QStringLiteral(KOVA_SOUND_MODULE_FILE)));
  using TEntry = const TSoundModule* (*)();
  const auto entry = reinterpret_cast<TEntry>(library.resolve(kSoundModuleEntry));
  const TSoundModule* module = entry ? entry() : nullptr;
  if (module && module->version == kSoundModuleVersion) return module;
  library.unload();
  return nullptr;
}

const TSoundModule* FindAndLoad() {
  const QDir program_folder(QCoreApplication::applicationDirPath());
  for (const char* relative : {KOVA_SOUND_MODULE_FROM_BINDIR, kBuildTreeFolder}) {
    const QString folder = program_folder.filePath(QString::fromUtf8(relative));
    if (const TSoundModule* module = LoadFrom(folder)) return module;
  }
  return nullptr;
}

}  // namespace

const TSoundModule* LoadSoundModule() {
  static std::once_flag once;
  static const TSoundModule* module = nullptr;
  std::call_once(once, [] { module = FindAndLoad(); });
  return module;
}

}  // namespace kova

// The module is looked for where it is installed relative to the program, then beside the program
// as the build tree has it; it stays loaded until the program ends.
#include "platform/soundloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <cstdint>
#include <mutex>
#include <string>

#include "host/hostfile.h"
#include "platform/elfwhole.h"

namespace kova {

namespace {

constexpr char kBuildTreeFolder[] = ".";
// Far past the size of the module, which is about a mebibyte.
constexpr std::uint64_t kMaxModuleBytes = std::uint64_t{256} << 20;

// A library QLibrary has loaded stays loaded when the QLibrary goes, until the program ends: the
// sink's threads and Qt's own objects outlive any one sound.
const TSoundModule* LoadFrom(const QString& folder) {
  const QString file = QDir(folder).filePath(QStringLiteral(KOVA_SOUND_MODULE_FILE));
  // The name's bytes as QLibrary hands them to the loader.
  const std::string name = QFile::encodeName(file).toStdString();
  if (!IsWholeElfModule(ReadHostFile(name, kMaxModuleBytes).bytes)) return nullptr;
  QLibrary library(file);
  using TEntry = const TSoundModule* (*)();
  const auto entry = reinterpret_cast<TEntry>(library.resolve(kSoundModuleEntry));
  const TSoundModule* module = entry ? entry() : nullptr;
  if (module && module->version == kSoundModuleVersion) return module;
  library.unload();
  return nullptr;
}

}  // namespace

const TSoundModule* FindSoundModule(const QString& program_folder) {
  const QDir program(program_folder);
  for (const char* relative : {KOVA_SOUND_MODULE_FROM_BINDIR, kBuildTreeFolder}) {
    if (const TSoundModule* module = LoadFrom(program.filePath(QString::fromUtf8(relative)))) {
      return module;
    }
  }
  return nullptr;
}

const TSoundModule* LoadSoundModule() {
  static std::once_flag once;
  static const TSoundModule* module = nullptr;
  std::call_once(once, [] { module = FindSoundModule(QCoreApplication::applicationDirPath()); });
  return module;
}

}  // namespace kova

// kova100-make: makes a puzzle set from a picture; runs without a display.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "core/utf8.h"
#include "platform/translation.h"
#include "tools/makeargs.h"
#include "tools/makeerrors.h"
#include "tools/namefix.h"
#include "tools/pictureread.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace {

namespace msg = kova::msg;

// Runs one command from argument list to exit code. Run parses the arguments, then prints help or
// the version, repairs names, or reads a picture, makes the puzzle and writes its set. Failures
// travel as exceptions to main, which prints them on stderr and returns 2 for bad arguments and 1
// for other EKovaError failures. FixNames reports its failures line by line and returns the code
// itself.
constexpr int kExitBadArguments = 2;
constexpr int kExitFileError = 1;
constexpr char kProgramName[] = "kova100-make";

void PrintOut(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

void PrintLine(std::FILE* stream, const msg::TMessage& message) {
  // The text goes in as an argument, not as the format, so a percent sign in a file name prints as
  // it is.
  std::fprintf(stream, "%s\n", msg::Text(message).c_str());
}

void PrintFailure(const kova::EKovaError& error) {
  PrintLine(stderr, {msg::kMakeFailure, {kProgramName, msg::Text(error.Message())}});
}

// Paths keep their bytes: a folder named in CP932 is what --fix-names is for.
QStringList ArgumentsAsGiven(int argc, char* argv[]) {
  QStringList arguments;
  // Starts at 0, so the program's own name stays first in the list.
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromStdU16String(kova::ArgumentText(argv[i]));
  return arguments;
}

// A line for each name that is not UTF-8 and each link to one; fails when any is left that
// could have been renamed or relinked.
int FixNames(const std::filesystem::path& folder, bool dry_run) {
  const std::vector<kova::TNameFix> fixes = kova::FixCp932Names(folder, dry_run);
  bool all_done = true;
  for (const kova::TNameFix& fix : fixes) {
    std::printf("%s\n", kova::NameFixLine(fix).c_str());
    using Outcome = kova::TNameFix::Outcome;
    // Once false it stays false: Renamed, Refused, Renamed gives true, false, false, and the exit
    // code is 1 although two names were repaired.
    all_done =
        all_done && (fix.outcome == Outcome::Renamed || fix.outcome == Outcome::WouldRename ||
                     fix.outcome == Outcome::Relinked || fix.outcome == Outcome::WouldRelink);
  }
  if (fixes.empty()) {
    PrintLine(stdout, {msg::kNoCp932Names, {kova::PrintableName(folder.string())}});
  }
  return all_done ? 0 : kExitFileError;
}

int Run(int argc, char* argv[]) {
  // The cast keeps the low 32 bits of the milliseconds, so 4294967296 becomes 0 and 4294967297
  // becomes 1.
  const auto clock_seed = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
  const kova::TMakeRequest request =
      kova::ParseMakeArguments(ArgumentsAsGiven(argc, argv), clock_seed);
  if (request.show_help) {
    PrintOut(kova::MakeHelpText());
    return 0;
  }
  if (request.show_version) {
    PrintOut(QStringLiteral("%1 %2\n").arg(kProgramName, QCoreApplication::applicationVersion()));
    return 0;
  }
  // An empty path means no repair was asked for; otherwise the run ends here and no picture is
  // read.
  if (!request.fix_names.empty()) return FixNames(request.fix_names, request.dry_run);
  // The picture is read and the puzzle made in memory before WritePuzzleSet is called, so a
  // failure in either leaves an existing set untouched.
  const kova::TMadePuzzle puzzle =
      kova::MakePuzzle(kova::ReadPicture(request.picture), request.options);
  kova::WritePuzzleSet(puzzle, request.base, request.events, request.existing);
  const msg::TMessage made{
      msg::kMakeSetMade,
      {kova::SetFilePath(request.base, kova::kDataFileExt).string(),
       std::to_string(request.options.parts_num), std::to_string(request.options.parts_step),
       std::to_string(request.options.seed)}};
  PrintOut(QString::fromStdString(msg::Text(made)) + QLatin1Char('\n'));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QCoreApplication::setApplicationVersion(QStringLiteral(KOVA_VERSION));
  // The command has no preferences of its own: the desktop's language.
  kova::UseLanguage(kova::ChooseLanguage(kova::DesktopLanguages(), std::nullopt));
  try {
    return Run(argc, argv);
  } catch (const kova::EMakeArgumentError& error) {
    PrintFailure(error);
    PrintLine(stderr, {msg::kMakeTryHelp, {kProgramName}});
    return kExitBadArguments;
  } catch (const kova::EKovaError& error) {
    PrintFailure(error);
    return kExitFileError;
  }
}

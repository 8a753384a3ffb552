// The options of the game, and its answers on the console.
#include "forms/startoptions.h"

#include <QCoreApplication>
#include <cstdio>

#include "core/messages.h"
#include "core/utf8.h"

namespace kova {

namespace {

constexpr int kExitBadArguments = 2;

// Qt's options of the window system and the widgets, with a value and without.
constexpr const char* kWindowSystemOptionsWithValue[] = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "qwindowicon",
                                                         "qwindowtitle",
                                                         "session",
                                                         "display",
                                                         "geometry",
                                                         "title",
                                                         "icon",
                                                         "name",
                                                         "style",
                                                         "stylesheet"};
constexpr const char* kWindowSystemFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

QString Shown(msg::TTextId id) { return QString::fromUtf8(msg::Text(id)); }

// The arguments as text that keeps their bytes: a name that is no UTF-8 (CP932 from an old
// archive) must reach the file system as it was given.
QStringList ArgumentsAsGiven(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromStdU16String(ArgumentText(argv[i]));
  return arguments;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

TStartOptions::TStartOptions(QCommandLineOption::Flags window_system)
    : sample_(QStringLiteral("sample"), Shown(msg::kSampleOptionHelp)),
      continue_(QStringLiteral("continue"), Shown(msg::kContinueOptionHelp)),
      make_(QStringLiteral("make"), Shown(msg::kMakeOptionHelp)) {
  // Qt's own options are single-dash words; none of ours is a cluster of letters.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser_.setApplicationDescription(Shown(msg::kGameDescription));
  parser_.addHelpOption();
  parser_.addVersionOption();
  parser_.addPositionalArgument(QStringLiteral("puzzle"), Shown(msg::kPuzzleArgumentHelp),
                                Shown(msg::kPuzzleArgumentSyntax));
  parser_.addOptions({sample_, continue_, make_});
  AddWindowSystemOptions(window_system);
}

void TStartOptions::AddWindowSystemOptions(QCommandLineOption::Flags flags) {
  const auto add = [this, flags](const char* name, const QString& value_name) {
    QCommandLineOption option(QString::fromLatin1(name), Shown(msg::kWindowSystemOptionHelp),
                              value_name);
    option.setFlags(flags);
    parser_.addOption(option);
  };
  for (const char* name : kWindowSystemOptionsWithValue) add(name, QStringLiteral("value"));
  for (const char* name : kWindowSystemFlags) add(name, QString());
}

// A console application of Qt's gives the program's name and the help's usage line, with no
// window system behind it.
std::optional<int> TStartOptions::Answer(int argc, char* argv[]) {
  const bool parsed = parser_.parse(ArgumentsAsGiven(argc, argv));
  const bool help = parsed && parser_.isSet(QStringLiteral("help"));
  const bool help_all = parsed && parser_.isSet(QStringLiteral("help-all"));
  const bool version = parsed && parser_.isSet(QStringLiteral("version"));
  if (parsed && !help && !help_all && !version) return std::nullopt;
  const QCoreApplication console(argc, argv);
  const std::string program = QCoreApplication::applicationName().toStdString();
  if (help_all) {
    Print(stdout, TStartOptions(QCommandLineOption::Flags{}).parser_.helpText());
  } else if (help) {
    Print(stdout, parser_.helpText());
  } else if (version) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QString::fromLatin1(kGameVersion)));
  } else {
    Print(stderr, QString::fromStdString(
                      msg::Text({msg::kMakeFailure, {program, parser_.errorText().toStdString()}}) +
                      "\n" + msg::Text({msg::kMakeTryHelp, {program}}) + "\n"));
    return kExitBadArguments;
  }
  return 0;
}

}  // namespace kova

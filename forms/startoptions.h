// The game's command line, read before the window system is opened.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace kova {

inline constexpr char kGameVersion[] = "1.00";

// What the command line asks of the game. The window system's own options (-platform, -display,
// -style, ...) are let through for the window system, which takes them out of the arguments.
class TStartOptions {
 public:
  TStartOptions() : TStartOptions(QCommandLineOption::HiddenFromHelp) {}

  // Reads the arguments. When they ask for the help or the version, or are wrong, the answer goes
  // to the text console, as no display is needed for it, and the program's exit code comes back;
  // nothing when the game is to start.
  std::optional<int> Answer(int argc, char* argv[]);

  bool Sample() const { return parser_.isSet(sample_); }
  bool Continuing() const { return parser_.isSet(continue_); }
  bool Making() const { return parser_.isSet(make_); }
  // As given: a name that is no UTF-8 keeps its bytes (see ArgumentBytes).
  QStringList Positional() const { return parser_.positionalArguments(); }

 private:
  // --help-all shows the window system's options too.
  explicit TStartOptions(QCommandLineOption::Flags window_system);
  void AddWindowSystemOptions(QCommandLineOption::Flags flags);

  QCommandLineParser parser_;
  const QCommandLineOption sample_;
  const QCommandLineOption continue_;
  const QCommandLineOption make_;
};

}  // namespace kova

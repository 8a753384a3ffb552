// Parses the options with QCommandLineParser, keeping our own exit codes for its errors.
#include "tools/makeargs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <charconv>
#include <string>

#include "core/messages.h"
#include "core/utf8.h"
#include "tools/makeerrors.h"

namespace kova {

namespace {

// Turns the command line into a TMakeRequest, with one parser class behind both the reading and
// the help text. The options are const members that the constructor registers and Parse later
// looks up. Parse settles the mode first: help or version returns at once, name fixing goes to
// FixNamesRequest, and what remains is read as an order for a set. Problems found here are thrown
// as EMakeArgumentError. The defaults come from TPuzzleOptions, so the help shows the same numbers
// that parsing falls back to.
constexpr int kDefaultPartsNum = TPuzzleOptions{}.parts_num;
constexpr int kDefaultPartsStep = TPuzzleOptions{}.parts_step;

QString Shown(const msg::TMessage& message) { return QString::fromStdString(msg::Text(message)); }

// Goes through ArgumentBytes, the counterpart of the ArgumentText used on argv, so a path that is
// not UTF-8 still names the same file.
std::filesystem::path HostPath(const QString& name) {
  return std::filesystem::path(ArgumentBytes(name.toStdU16String()));
}

// Takes the whole text or nothing: "12x" stops before the x and is refused, as are an empty text,
// a leading space or plus sign, and a number too large for the type.
template <typename Number>
Number ParseNumber(const QString& text, const QString& option) {
  const std::string digits = text.toStdString();
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw EMakeArgumentError({msg::kMakeNotANumber, {option.toStdString(), digits}});
  }
  return value;
}

// One parser both for reading the arguments and for the help text.
class TMakeParser {
 public:
  // The option members are declared further down but are initialised before this body runs, so
  // they can be registered here.
  TMakeParser() {
    parser_.setApplicationDescription(Shown(msg::kMakeDescription));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOptions({parts_, size_, seed_, output_, start_sound_, start_text_, end_sound_,
                        end_text_, force_, fix_names_, dry_run_});
    parser_.addPositionalArgument(QStringLiteral("picture"), Shown(msg::kMakePictureArgument));
  }

  TMakeRequest Parse(const QStringList& arguments, uint32_t default_seed) {
    // parse() only returns false on an error, where process() would print and end the program
    // itself with its own exit code.
    if (!parser_.parse(arguments))
      throw EMakeArgumentError({msg::kMakeParserError, {parser_.errorText().toStdString()}});
    TMakeRequest request;
    request.show_help = parser_.isSet(QStringLiteral("help"));
    request.show_version = parser_.isSet(QStringLiteral("version"));
    // Leaves before the checks below, so --help works without a picture or an output.
    if (request.show_help || request.show_version) return request;
    if (parser_.isSet(fix_names_)) return FixNamesRequest(request);
    // Reached only without --fix-names, so a lone --dry-run is an error and not silently ignored.
    if (parser_.isSet(dry_run_)) throw EMakeArgumentError(msg::kMakeDryRunAlone);

    request.options.parts_num = NumberValue(parts_, kDefaultPartsNum);
    request.options.parts_step = NumberValue(size_, kDefaultPartsStep);
    // The fallback's type picks the type parsed: uint32_t here, so 4294967295 is the largest seed
    // and a minus sign is refused.
    request.options.seed = NumberValue(seed_, default_seed);
    CheckPuzzleOptions(request.options);

    const QStringList pictures = parser_.positionalArguments();
    if (pictures.isEmpty()) throw EMakeArgumentError(msg::kMakeNoPicture);
    if (pictures.size() > 1) throw EMakeArgumentError(msg::kMakeOnePicture);
    request.picture = pictures.front();
    if (!parser_.isSet(output_)) throw EMakeArgumentError(msg::kMakeNoOutput);
    request.base = HostPath(parser_.value(output_));
    // Filled by position, so the order has to follow the fields of TEventSources.
    request.events = {Path(start_sound_), Path(start_text_), Path(end_sound_), Path(end_text_)};
    // Without --force the request keeps its default, Refuse.
    if (parser_.isSet(force_)) request.existing = TExistingSet::Replace;
    return request;
  }

  QString HelpText() const { return parser_.helpText(); }

 private:
  // Fills in only the folder and the dry-run flag; the fields for a set keep their defaults, and
  // the caller branches off before using them.
  TMakeRequest FixNamesRequest(TMakeRequest request) const {
    if (!parser_.positionalArguments().isEmpty() || parser_.isSet(output_)) {
      throw EMakeArgumentError(msg::kMakeFixNamesAlone);
    }
    request.fix_names = HostPath(parser_.value(fix_names_));
    request.dry_run = parser_.isSet(dry_run_);
    return request;
  }

  template <typename Number>
  Number NumberValue(const QCommandLineOption& option, Number fallback) const {
    if (!parser_.isSet(option)) return fallback;
    // The last name is the long one where an option has two, so an error about -n speaks of
    // "parts".
    return ParseNumber<Number>(parser_.value(option), option.names().back());
  }

  // An option that was not given yields an empty path.
  std::filesystem::path Path(const QCommandLineOption& option) const {
    return parser_.isSet(option) ? HostPath(parser_.value(option)) : std::filesystem::path();
  }

  QCommandLineParser parser_;
  const QCommandLineOption parts_{
      {QStringLiteral("n"), QStringLiteral("parts")},
      Shown({msg::kMakePartsOption, {std::to_string(kDefaultPartsNum)}}),
      QStringLiteral("N")};
  const QCommandLineOption size_{{QStringLiteral("s"), QStringLiteral("size")},
                                 Shown({msg::kMakeSizeOption, {std::to_string(kDefaultPartsStep)}}),
                                 QStringLiteral("S")};
  const QCommandLineOption seed_{QStringLiteral("seed"), Shown(msg::kMakeSeedOption),
                                 QStringLiteral("SEED")};
  const QCommandLineOption output_{{QStringLiteral("o"), QStringLiteral("output")},
                                   Shown(msg::kMakeOutputOption),
                                   QStringLiteral("BASE")};
  const QCommandLineOption start_sound_{QStringLiteral("start-sound"),
                                        Shown(msg::kMakeStartSoundOption), QStringLiteral("FILE")};
  const QCommandLineOption start_text_{QStringLiteral("start-text"),
                                       Shown(msg::kMakeStartTextOption), QStringLiteral("FILE")};
  const QCommandLineOption end_sound_{QStringLiteral("end-sound"), Shown(msg::kMakeEndSoundOption),
                                      QStringLiteral("FILE")};
  const QCommandLineOption end_text_{QStringLiteral("end-text"), Shown(msg::kMakeEndTextOption),
                                     QStringLiteral("FILE")};
  const QCommandLineOption force_{QStringLiteral("force"), Shown(msg::kMakeForceOption)};
  const QCommandLineOption fix_names_{QStringLiteral("fix-names"), Shown(msg::kMakeFixNamesOption),
                                      QStringLiteral("FOLDER")};
  const QCommandLineOption dry_run_{QStringLiteral("dry-run"), Shown(msg::kMakeDryRunOption)};
};

}  // namespace

TMakeRequest ParseMakeArguments(const QStringList& arguments, uint32_t default_seed) {
  return TMakeParser().Parse(arguments, default_seed);
}

// Needs no arguments, since the text comes from the registered options alone.
QString MakeHelpText() { return TMakeParser().HelpText(); }

}  // namespace kova

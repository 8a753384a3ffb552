// Parses the options with QCommandLineParser, keeping our own exit codes for its errors.
#include "tools/makeargs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <charconv>
#include <string>

#include "core/utf8.h"
#include "tools/makeerrors.h"

namespace kova {

namespace {

constexpr int kDefaultPartsNum = TPuzzleOptions{}.parts_num;
constexpr int kDefaultPartsStep = TPuzzleOptions{}.parts_step;

std::filesystem::path HostPath(const QString& name) {
  return std::filesystem::path(ArgumentBytes(name.toStdU16String()));
}

template <typename Number>
Number ParseNumber(const QString& text, const QString& option) {
  const std::string digits = text.toStdString();
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw EMakeArgumentError("--" + option.toStdString() + " needs a whole number, not '" + digits +
                             "'");
  }
  return value;
}

// One parser both for reading the arguments and for the help text.
class TMakeParser {
 public:
  TMakeParser() {
    parser_.setApplicationDescription(QStringLiteral(
        "絵からパズル『KOVA100』のパズルファイル (.kod .kog と、イベントがあれば .koi) "
        "を作ります。\n"
        "Makes a KOVA100 puzzle set (.kod, .kog and, with events, .koi) from a picture."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOptions({parts_, size_, seed_, output_, start_sound_, start_text_, end_sound_,
                        end_text_, force_, fix_names_, dry_run_});
    parser_.addPositionalArgument(
        QStringLiteral("picture"),
        QStringLiteral("絵のファイル (PNG, JPEG, BMP など) / the picture (PNG, JPEG, BMP, ...)"));
  }

  TMakeRequest Parse(const QStringList& arguments, uint32_t default_seed) {
    if (!parser_.parse(arguments)) throw EMakeArgumentError(parser_.errorText().toStdString());
    TMakeRequest request;
    request.show_help = parser_.isSet(QStringLiteral("help"));
    request.show_version = parser_.isSet(QStringLiteral("version"));
    if (request.show_help || request.show_version) return request;
    if (parser_.isSet(fix_names_)) return FixNamesRequest(request);
    if (parser_.isSet(dry_run_)) throw EMakeArgumentError("--dry-run goes with --fix-names");

    request.options.parts_num = NumberValue(parts_, kDefaultPartsNum);
    request.options.parts_step = NumberValue(size_, kDefaultPartsStep);
    request.options.seed = NumberValue(seed_, default_seed);
    CheckPuzzleOptions(request.options);

    const QStringList pictures = parser_.positionalArguments();
    if (pictures.isEmpty()) throw EMakeArgumentError("no picture given");
    if (pictures.size() > 1) throw EMakeArgumentError("give one picture only");
    request.picture = pictures.front();
    if (!parser_.isSet(output_)) throw EMakeArgumentError("no output given: add -o BASE");
    request.base = HostPath(parser_.value(output_));
    request.events = {Path(start_sound_), Path(start_text_), Path(end_sound_), Path(end_text_)};
    if (parser_.isSet(force_)) request.existing = TExistingSet::Replace;
    return request;
  }

  QString HelpText() const { return parser_.helpText(); }

 private:
  TMakeRequest FixNamesRequest(TMakeRequest request) const {
    if (!parser_.positionalArguments().isEmpty() || parser_.isSet(output_)) {
      throw EMakeArgumentError("--fix-names makes no set: give it no picture and no -o");
    }
    request.fix_names = HostPath(parser_.value(fix_names_));
    request.dry_run = parser_.isSet(dry_run_);
    return request;
  }

  template <typename Number>
  Number NumberValue(const QCommandLineOption& option, Number fallback) const {
    if (!parser_.isSet(option)) return fallback;
    return ParseNumber<Number>(parser_.value(option), option.names().back());
  }

  std::filesystem::path Path(const QCommandLineOption& option) const {
    return parser_.isSet(option) ? HostPath(parser_.value(option)) : std::filesystem::path();
  }

  QCommandLineParser parser_;
  const QCommandLineOption parts_{
      {QStringLiteral("n"), QStringLiteral("parts")},
      QStringLiteral("1 辺の分割数 3〜10 (既定 %1) / parts per side, 3 to 10 (default %1)")
          .arg(kDefaultPartsNum),
      QStringLiteral("N")};
  const QCommandLineOption size_{
      {QStringLiteral("s"), QStringLiteral("size")},
      QStringLiteral("1 片の大きさ 16〜100 ピクセル (既定 %1) / part size, 16 to 100 pixels "
                     "(default %1)")
          .arg(kDefaultPartsStep),
      QStringLiteral("S")};
  const QCommandLineOption seed_{
      QStringLiteral("seed"),
      QStringLiteral("並べ方の種 0〜4294967295 (既定は時刻から) / shuffle seed, 0 to 4294967295 "
                     "(default: from the clock)"),
      QStringLiteral("SEED")};
  const QCommandLineOption output_{
      {QStringLiteral("o"), QStringLiteral("output")},
      QStringLiteral("作るファイルの名前 (拡張子なし) / the set's path without extension: "
                     "writes BASE.kod, BASE.kog, BASE.koi"),
      QStringLiteral("BASE")};
  const QCommandLineOption start_sound_{
      QStringLiteral("start-sound"),
      QStringLiteral("開始時に鳴らす WAV / WAV played when the puzzle is loaded"),
      QStringLiteral("FILE")};
  const QCommandLineOption start_text_{
      QStringLiteral("start-text"),
      QStringLiteral("開始時に見せる UTF-8 テキスト / UTF-8 text shown when the puzzle is loaded"),
      QStringLiteral("FILE")};
  const QCommandLineOption end_sound_{
      QStringLiteral("end-sound"),
      QStringLiteral("完成時に鳴らす WAV / WAV played when the puzzle is solved"),
      QStringLiteral("FILE")};
  const QCommandLineOption end_text_{
      QStringLiteral("end-text"),
      QStringLiteral("完成時に見せる UTF-8 テキスト / UTF-8 text shown when the puzzle is solved"),
      QStringLiteral("FILE")};
  const QCommandLineOption force_{
      QStringLiteral("force"),
      QStringLiteral("同じ名前のセットがあっても置き換える / replace a set of the same name that "
                     "is already there")};
  const QCommandLineOption fix_names_{
      QStringLiteral("fix-names"),
      QStringLiteral("セットを作らず、FOLDER の中の Shift-JIS (CP932) のままのファイル名を UTF-8 に"
                     "直し、そのファイルへのリンクも直す / make no set: rename the files in FOLDER "
                     "whose names are CP932 bytes (from an old archive unpacked without converting "
                     "them) to their UTF-8 names, and point links to them at the new names; a name "
                     "already taken is left as it is"),
      QStringLiteral("FOLDER")};
  const QCommandLineOption dry_run_{
      QStringLiteral("dry-run"),
      QStringLiteral("--fix-names で、名前を変えずに変える予定だけを表示する / with --fix-names: "
                     "show what would be renamed, rename nothing")};
};

}  // namespace

TMakeRequest ParseMakeArguments(const QStringList& arguments, uint32_t default_seed) {
  return TMakeParser().Parse(arguments, default_seed);
}

QString MakeHelpText() { return TMakeParser().HelpText(); }

}  // namespace kova

// Which picture each sample set shows, how it is cut and scrambled, and which events it has.
#include "samples/samplesets.h"

#include <QImage>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "samples/chimes.h"
#include "samples/pictures.h"
#include "tools/makeerrors.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Equal temperament, A4 = 440 Hz.
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kE5 = 659.26;
constexpr double kG5 = 783.99;
constexpr double kC6 = 1046.50;

// A rising major triad as the puzzle opens, and a fanfare that lands on the high C.
constexpr std::array kWelcomeChime{TNote{kC5, 0.2}, TNote{kE5, 0.2}, TNote{kG5, 0.2}};
constexpr std::array kFinishFanfare{TNote{kG4, 0.15}, TNote{kC5, 0.15}, TNote{kE5, 0.15},
                                    TNote{kG5, 0.25}, TNote{kC6, 0.5}};

struct TSampleSet {
  std::string_view name;
  TPuzzleOptions options;
  QImage (*draw)(int side);
  // An empty tune or text name means the set has no such event.
  std::span<const TNote> start_sound;
  std::string_view start_text;
  std::span<const TNote> end_sound;
  std::string_view end_text;
};

// The mosaic is the easy first puzzle, without events; the house only congratulates.
const std::array kSampleSets{
    TSampleSet{"sunset",
               {4, 80, 20240615},
               DrawSunset,
               kWelcomeChime,
               "sunset-start.txt",
               kFinishFanfare,
               "sunset-end.txt"},
    TSampleSet{"mosaic", {3, 96, 31415}, DrawMosaic, {}, {}, {}, {}},
    TSampleSet{"house", {5, 64, 27182}, DrawHouse, {}, {}, {}, "house-end.txt"},
};

fs::path SoundFile(const fs::path& output, const TSampleSet& set, std::span<const TNote> tune,
                   std::string_view moment) {
  if (tune.empty()) return {};
  const fs::path path = output / (std::string(set.name) + "-" + std::string(moment) + ".wav");
  WriteChime(path, tune);
  return path;
}

fs::path TextFile(const fs::path& texts, std::string_view name) {
  return name.empty() ? fs::path() : texts / name;
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw EMakeFileError({msg::kSetFolderNotMade, {folder.string(), error.message()}});
  }
}

}  // namespace

void MakeSampleSets(const fs::path& output, const fs::path& texts) {
  // The sounds are written straight into the output, where the set's writer leaves them be.
  MakeFolder(output);
  for (const TSampleSet& set : kSampleSets) {
    const int side = set.options.parts_num * set.options.parts_step;
    const TMadePuzzle puzzle = MakePuzzle(set.draw(side), set.options);
    const TEventSources events{
        .start_wav = SoundFile(output, set, set.start_sound, "start"),
        .start_txt = TextFile(texts, set.start_text),
        .end_wav = SoundFile(output, set, set.end_sound, "end"),
        .end_txt = TextFile(texts, set.end_text),
    };
    // Each build writes the sets anew over the last build's.
    WritePuzzleSet(puzzle, output / set.name, events, TExistingSet::Replace);
  }
}

}  // namespace kova

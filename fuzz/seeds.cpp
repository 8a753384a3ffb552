// Writes the seed inputs of every fuzz target: files of each kind its reader takes and a few near
// misses, so each run starts deep inside its reader.
#include <QImage>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/eventnames.h"
#include "core/gamestate.h"
#include "core/puzzlefiles.h"
#include "play/records.h"
#include "tests/imaging/bmpfiles.h"
#include "tools/bmpfile.h"
#include "tools/filebytes.h"
#include "tools/puzzlemaker.h"

namespace kova::fuzz {

namespace {

// A seed's file name and its bytes.
using TSeeds = std::vector<std::pair<std::string, std::string>>;

// "パズル" and "表" (whose second byte is the code of "\") in CP932, and half-width "ｶﾝﾊﾟｲ".
constexpr std::string_view kPuzzleWord = "\x83\x70\x83\x59\x83\x8B";
constexpr std::string_view kTableWord = "\x95\x5C";
constexpr std::string_view kHalfWidthWord = "\xB6\xDD\xCA\xDF\xB2";
constexpr std::size_t kLongLineBytes = 300;
// Past the memo's limit of bytes without a line feed.
constexpr std::size_t kEndlessLineBytes = 5000;
constexpr int kPictureSide = 64;
// An odd width makes every row of a picture file need its padding.
constexpr int kOddWidth = 13;
constexpr int kOddHeight = 7;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::int32_t kDeclaredSide = 4096;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

std::string Bytes(const QByteArray& bytes) { return bytes.toStdString(); }

TMadePuzzle Puzzle(int parts_num, int parts_step) {
  return MakePuzzle(test::FewColours(kPictureSide, kPictureSide),
                    TPuzzleOptions{parts_num, parts_step, static_cast<uint32_t>(parts_num)});
}

TSeeds DataFileSeeds() {
  const std::string small = DataFileText(Puzzle(3, 32).board);
  return {
      {"3x32.kod", small},
      {"4x16.kod", DataFileText(Puzzle(4, 16).board)},
      {"10x100.kod", DataFileText(Puzzle(10, 100).board)},
      {"cr-only.kod", ReplaceAll(small, "\r\n", "\r")},
      {"lf-only.kod", ReplaceAll(small, "\r\n", "\n")},
      // A solved 3 x 3 board in the spellings a number line may take.
      {"spelled.kod",
       "  +3\r\n$20\r\n 1\r\n+1\r\n$2\r\n$01\r\n+3\r\n-0\r\n4\r\n+$1\r\n$5\r\n1\r\n6\r\n1\r\n"
       "7\r\n1\r\n8\r\n1\r\n$9\r\n1\r\n"},
      {"one-short.kod", small.substr(0, small.rfind("\r\n", small.size() - 3) + 2)},
      {"ctrl-z.kod", small + "\x1A" + "7\r\n"},
      {"refused.kod", "11\r\n100\r\n"},
  };
}

TSeeds EventFileSeeds() {
  const std::string puzzle_name = std::string(kPuzzleWord) + ".wav";
  const std::string folder_name = std::string(kTableWord) + "\\end.txt";
  return {
      {"all.koi", EventFileText({"start.wav", "start.txt", "end.wav", "end.txt"})},
      {"cp932.koi", EventFileText({puzzle_name, "", folder_name, ""})},
      {"none.koi", EventFileText({})},
      {"three-lines.koi", "*\r\n\r\na.txt"},
      {"marks.koi", "*start.wav\r\n *\r\n end.wav \rend.txt\r\n"},
      {"long.koi", std::string(kLongLineBytes, 'a') + "\r\n"},
  };
}

TSeeds IntConvSeeds() {
  const std::vector<std::string> lines = {
      "12",        " 12",        "+3",     "$1F", "-0",  "65542", "-2147483648",
      "$FFFFFFFF", "2147483648", "-$8000", "12 ", "1.0", "\t5",   "",
  };
  TSeeds seeds;
  for (std::size_t i = 0; i < lines.size(); ++i) seeds.emplace_back(std::to_string(i), lines[i]);
  return seeds;
}

TSeeds BitmapSeeds() {
  using test::TPixelLayout;
  const QImage picture = test::FewColours(kOddWidth, kOddHeight);
  const auto layout = [&](std::uint32_t info_size, TPixelLayout pixels) {
    return Bytes(test::BmpFile(picture, test::TBmpLayout{info_size, pixels}));
  };
  return {
      {"maker.kog", Bytes(BmpBytes(Puzzle(3, 16).scrambled))},
      {"24bit.kog", layout(kInfoHeaderSize, TPixelLayout::k24Bit)},
      {"8bit.kog", layout(kInfoHeaderSize, TPixelLayout::k8Bit)},
      {"rle8.kog", layout(kInfoHeaderSize, TPixelLayout::kRle8)},
      {"core-8bit.kog", layout(kCoreHeaderSize, TPixelLayout::k8Bit)},
      {"core-24bit.kog", layout(kCoreHeaderSize, TPixelLayout::k24Bit)},
      {"declared-only.kog",
       Bytes(test::DeclaredOnly(kDeclaredSide, kDeclaredSide, TPixelLayout::k24Bit))},
  };
}

TSeeds ProfileSeeds() {
  const std::string folder = "/home/player/" + std::string(kPuzzleWord);
  return {
      {"written.ini",
       "[Setting]\r\nLocx=20\r\nLocy=20\r\nBmpDir=/home/player/.config/kova100\r\nKoDir=" + folder +
           "\r\n"},
      {"others.ini",
       "; kept\n[Other]\nLocx=1\n\n[setting]\n locx = -5 \nKODIR=/tmp/a b\n\n[Last]\nk=v\n"},
      {"bom-missing.ini", "\xEF\xBB\xBF[Setting]\nBmpDir=\n"},
      // A text editor's CR CR LF leaves a CR, and a blank before it, at the ends of values.
      {"cr-cr-lf.ini", "[Setting]\nLocx=20\r\r\nKoDir=/tmp/a\t\r\r\n"},
      {"empty.ini", ""},
  };
}

TSeeds MemoSeeds() {
  const std::string text = std::string(kPuzzleWord) + " " + std::string(kHalfWidthWord);
  return {
      {"crlf.txt", text + "\r\n" + text + "\r\n"},
      {"lf-cr.txt", text + "\n" + text + "\r" + text},
      {"ctrl-z.txt", text + "\r\n\x1A" + text},
      {"nul.txt", text + std::string(1, '\0') + text},
      {"long.txt", std::string(kLongLineBytes, 'b') + "\r\n"},
      {"endless.txt", std::string(kEndlessLineBytes, 'c')},
  };
}

// The maker's texts are UTF-8: Japanese lines under every kind of line end, a line as long as the
// dialog keeps, lines ended by CR alone up to the dialog's limit without a line feed, and a Ctrl-Z.
TSeeds MakeTextSeeds() {
  const std::string cr_line = std::string(250, 'x') + "\r";
  std::string cr_lines;
  for (int i = 0; i < 16; ++i) cr_lines += cr_line;
  std::string long_line = "a";
  for (int i = 0; i < 127; ++i) long_line += "\xE3\x81\x82";  // あ, two bytes in CP932
  return {
      {"japanese.txt",
       "\xEF\xBB\xBF\xE3\x81\x95\xE3\x81\x82\r\n\xEF\xBD\xB6\xEF\xBE\x9D\n"
       "\xE5\xAE\x8C\xE6\x88\x90\r\r\n"},
      {"longest-line.txt", long_line + "\r\n"},
      {"cr-lines.txt", cr_lines + std::string(79, 'y')},
      {"ctrl-z.txt", "end\x1A"},
  };
}

// A state as play writes it, the board of a made puzzle with a few moves on it.
TGameState StateOf(const TBoard& board, std::string data_file) {
  TGameState state{.data_file = std::move(data_file),
                   .files_digest = std::string(64, 'a'),
                   .parts_num = board.parts_num,
                   .parts_step = board.parts_step,
                   .cells = {}};
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    state.cells.push_back({board.part_no[k], board.part_dir[k]});
  }
  return state;
}

// The first byte picks the fuzz target's mode: 0 a whole file, 1 the text inside a checksum, 2
// the board and cell lines of a state of the target's own 3 x 3 set of 16-pixel parts.
TSeeds GameStateSeeds() {
  TBoard played = Puzzle(3, 32).board;
  played.SwapCells(1, 9);
  played.TurnCell(5);
  const std::string small = FormatGameState(StateOf(played, "/home/player/puzzles/small.kod"));
  const std::string cp932_path =
      "/home/player/" + std::string(kPuzzleWord) + "/" + std::string(kTableWord) + ".kod";
  const std::string largest = FormatGameState(StateOf(Puzzle(10, 100).board, cp932_path));
  const std::string body = small.substr(0, small.rfind("check "));
  const std::string lines = body.substr(body.find("board "));
  TBoard set = Puzzle(3, 16).board;
  const std::string set_state = FormatGameState(StateOf(set, "-"));
  const std::string set_lines = set_state.substr(set_state.find("board "));
  return {
      {"small", '\0' + small},
      {"largest", '\0' + largest},
      {"sealed-small", '\1' + body},
      {"of-set-scrambled", '\2' + set_lines.substr(0, set_lines.rfind("check "))},
      {"of-set-other-size", '\2' + lines},
  };
}

// The first byte picks the fuzz target's mode: 0 a whole file, 1 the lines inside a checksum.
TSeeds RecordsSeeds() {
  const TPuzzleRecords played{.solved = 3,
                              .fewest_moves = 41,
                              .fewest_hinted = false,
                              .shortest_ms = 95000,
                              .shortest_hinted = true,
                              .game = {.moves = 12, .hints = 2, .played_ms = 34000}};
  const TPuzzleRecords at_bound{
      .solved = kMaxFigure,
      .fewest_moves = kMaxFigure,
      .fewest_hinted = true,
      .shortest_ms = kMaxFigure,
      .shortest_hinted = true,
      .game = {.moves = kMaxFigure, .hints = kMaxFigure, .played_ms = kMaxFigure}};
  const std::string text = FormatRecords(played);
  const std::string header = "kova100 records 1\n";
  const std::string lines = text.substr(header.size(), text.rfind("check ") - header.size());
  return {
      {"played", '\0' + text},
      {"fresh", '\0' + FormatRecords({})},
      {"at-bound", '\0' + FormatRecords(at_bound)},
      {"sealed-played", '\1' + lines},
      {"sealed-past-bound", '\1' + ReplaceAll(lines, "solved 3", "solved 9223372036854775807")},
  };
}

void WriteSeeds(const std::filesystem::path& folder, const TSeeds& seeds) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : seeds) WriteFileBytes(folder / name, bytes);
}

}  // namespace

}  // namespace kova::fuzz

int main(int argc, char** argv) {
  using namespace kova::fuzz;
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  try {
    WriteSeeds(out / "datafile_fuzz", DataFileSeeds());
    WriteSeeds(out / "eventfile_fuzz", EventFileSeeds());
    WriteSeeds(out / "intconv_fuzz", IntConvSeeds());
    WriteSeeds(out / "bitmap_fuzz", BitmapSeeds());
    WriteSeeds(out / "profile_fuzz", ProfileSeeds());
    WriteSeeds(out / "memotext_fuzz", MemoSeeds());
    WriteSeeds(out / "gamestate_fuzz", GameStateSeeds());
    WriteSeeds(out / "records_fuzz", RecordsSeeds());
    WriteSeeds(out / "maketext_fuzz", MakeTextSeeds());
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}

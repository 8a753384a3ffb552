// The bundled puzzle sets load as the game loads them, start unsolved, can be solved by eye, and
// bring their sounds and CP932 texts along.
#include <QTest>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/cp932.h"
#include "core/eventnames.h"
#include "core/puzzlefiles.h"
#include "platform/eventpath.h"
#include "platform/fileexists.h"
#include "platform/memotext.h"
#include "platform/sounddecode.h"
#include "platform/tbitmap.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = KOVA_SAMPLES_DIR;
const fs::path kTextSources = KOVA_SAMPLE_TEXTS_DIR;

constexpr TPcmFormat kChimeFormat{22050, 1};
// The message dialog's memo is 208 x 117 pixels at a 13-pixel font and has no scroll bars. In
// CP932 a character's bytes are its columns: a half-width column is about 6.5 pixels.
constexpr std::size_t kMemoLines = 6;
constexpr std::size_t kMemoLineBytes = 28;
// Mean difference per colour channel, out of 255, that the eye sees at a glance.
constexpr double kVisibleDifference = 4.0;
constexpr int kTurns = 4;
constexpr int kQuarterTurn = 90;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  constexpr int kChannels = 3;
  return sum / (kChannels * a.width() * a.height());
}

bool IsPermutationOfParts(const TBoard& board) {
  std::vector<int> parts(board.part_no.begin() + 1, board.part_no.begin() + 1 + board.parts_total);
  std::sort(parts.begin(), parts.end());
  std::vector<int> expected(parts.size());
  std::iota(expected.begin(), expected.end(), 1);
  return parts == expected;
}

bool HasTurnCodesOnly(const TBoard& board) {
  return std::all_of(board.part_dir.begin() + 1, board.part_dir.begin() + 1 + board.parts_total,
                     [](int16_t code) { return code >= 1 && code <= kTurns; });
}

// A half-width katakana is one byte of 0xA1 to 0xDF standing on its own, not a trail byte.
bool HasHalfWidthKatakana(std::string_view cp932) {
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp932[i]);
    if (IsLeadByte(byte)) {
      ++i;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      return true;
    }
  }
  return false;
}

void CheckSound(const fs::path& path) {
  const TPcmSound sound = DecodeSoundFile(path);
  QCOMPARE(sound.format, kChimeFormat);
  QVERIFY(sound.Frames() > 0);
}

// The memo's lines fit the dialog and decode back to the UTF-8 source character for character.
void CheckText(const fs::path& path, const std::string& name) {
  const std::vector<std::string> lines = LoadMemoLines(path);
  QVERIFY(!lines.empty());
  QVERIFY(lines.size() <= kMemoLines);
  std::string shown;
  for (const std::string& line : lines) {
    QVERIFY2(line.size() <= kMemoLineBytes, Cp932ToUtf8(line).c_str());
    shown += Cp932ToUtf8(line) + "\n";
  }
  QCOMPARE(shown, ReadBytes(kTextSources / name));
}

}  // namespace

class SampleSetsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void loadsAsTheGameLoadsIt_data() { Sets(); }
  void loadsAsTheGameLoadsIt() {
    QFETCH(QString, name);
    QFETCH(int, parts_num);
    QFETCH(int, parts_step);
    QFETCH(QStringList, events);

    TBoard board;
    ReadDataFile(SetFile(name, ".kod"), board);
    QCOMPARE(board.parts_num, parts_num);
    QCOMPARE(board.parts_step, parts_step);
    QCOMPARE(board.parts_total, parts_num * parts_num);
    QVERIFY(IsPermutationOfParts(board));
    QVERIFY(HasTurnCodesOnly(board));
    QVERIFY(!board.IsSolved());

    TBitmap picture;
    picture.LoadFromFile(SetFile(name, ".kog"));
    QCOMPARE(picture.Width(), parts_num * parts_step);
    QCOMPARE(picture.Height(), parts_num * parts_step);

    const fs::path event_file = SetFile(name, ".koi");
    if (events.isEmpty()) {
      QVERIFY(!fs::exists(event_file));
      return;
    }
    TEventNames names;
    ReadEventFile(event_file, names);
    const std::array read{names.start_wav, names.start_txt, names.end_wav, names.end_txt};
    for (std::size_t i = 0; i < read.size(); ++i) {
      const std::string expected = events[static_cast<qsizetype>(i)].toStdString();
      QCOMPARE(read[i], expected);
      if (expected.empty()) continue;
      const fs::path path = ResolveEventName(expected, kSamples);
      QVERIFY2(FileExists(path), expected.c_str());
      if (path.extension() == ".wav") {
        CheckSound(path);
      } else {
        CheckText(path, expected);
      }
      if (QTest::currentTestFailed()) return;
    }
  }

  // Were two parts, or a part and itself turned, to look alike, the player could lay the picture
  // whole and the game would still not call it solved.
  void partsCanBeToldApart_data() { Sets(); }
  void partsCanBeToldApart() {
    QFETCH(QString, name);
    QFETCH(int, parts_num);
    QFETCH(int, parts_step);
    TBitmap picture;
    picture.LoadFromFile(SetFile(name, ".kog"));
    const auto cell = [&](int k) {
      return picture.Image().copy(k % parts_num * parts_step, k / parts_num * parts_step,
                                  parts_step, parts_step);
    };
    const int cells = parts_num * parts_num;
    for (int a = 0; a < cells; ++a) {
      for (int b = a; b < cells; ++b) {
        for (int turn = a == b ? 1 : 0; turn < kTurns; ++turn) {
          const QImage turned = cell(b).transformed(QTransform().rotate(kQuarterTurn * turn));
          const double difference = MeanDifference(cell(a), turned);
          QVERIFY2(difference >= kVisibleDifference,
                   qPrintable(QStringLiteral("cells %1 and %2 turned %3: %4")
                                  .arg(a + 1)
                                  .arg(b + 1)
                                  .arg(turn)
                                  .arg(difference)));
        }
      }
    }
  }

  void startTextKeepsHalfWidthKatakanaAsSingleBytes() {
    const std::string text = ReadBytes(kSamples / "sunset-start.txt");
    QVERIFY(text != ReadBytes(kTextSources / "sunset-start.txt"));
    QVERIFY(HasHalfWidthKatakana(text));
  }

 private:
  static fs::path SetFile(const QString& name, const char* extension) {
    return kSamples / (name.toStdString() + extension);
  }

  static void Sets() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("parts_num");
    QTest::addColumn<int>("parts_step");
    // The four event names in the event file's order; none at all: no event file.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("sunset") << "sunset" << 4 << 80
                            << QStringList{"sunset-start.wav", "sunset-start.txt", "sunset-end.wav",
                                           "sunset-end.txt"};
    QTest::newRow("mosaic") << "mosaic" << 3 << 96 << QStringList{};
    QTest::newRow("house") << "house" << 5 << 64 << QStringList{"", "", "", "house-end.txt"};
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::SampleSetsTest)
#include "samplesets_test.moc"

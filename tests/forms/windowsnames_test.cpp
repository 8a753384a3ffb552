// Sets made on Windows through a whole load: names in any case, CP932 names on disk, and event
// names that point outside the set's folder.
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/cp932.h"
#include "tests/forms/playfixture.h"
#include "tests/platform/rawnames.h"
#include "tests/platform/wavfixture.h"

using namespace kova;
using namespace kova::test;

namespace fs = std::filesystem;

namespace {

constexpr sf_count_t kSoundFrames = 123;

// Notes the length of each sound played; each ends on the next turn of the event loop.
class TNotingOutput final : public TAudioOutput {
 public:
  void CheckFormat(const TPcmFormat&) override {}
  void Start(const TPcmSound& sound) override {
    played.push_back(sound.Frames());
    playing_ = true;
    QTimer::singleShot(0, this, [this] {
      playing_ = false;
      Q_EMIT Finished();
    });
  }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }

  std::vector<qsizetype> played;

 private:
  bool playing_ = false;
};

// The texts the message dialog showed, with their captions.
struct TShown {
  std::vector<QString> captions;
  std::vector<QString> texts;
};

// Loads the set and closes every window it opens, noting what the message dialog showed.
TShown Load(TfrmKOVAM& window, const fs::path& data_file) {
  TShown shown;
  TModalCloser closer;
  closer.on_shown = [&](QDialog& dialog) {
    if (&dialog == dlgMemo) shown.texts.push_back(dlgMemo->Memo1->toPlainText());
  };
  window.LoadPuzzle(data_file);
  shown.captions = closer.captions;
  return shown;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  QVERIFY(MakeRawFile(path.string(), bytes));
}

}  // namespace

class WindowsNamesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  fs::path Folder() const { return dir_.path().toStdString(); }

 private Q_SLOTS:
  // Qt cannot name what is not UTF-8, so it cannot remove the raw names itself.
  void cleanup() {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  }

  // A set copied from a FAT disk: NEAR.KOD, NEAR.KOI, NEAR.KOG, or any mix of cases.
  void setFilesAreFoundInAnyCase_data() {
    QTest::addColumn<QStringList>("names");  // .kod, .koi, .kog
    QTest::newRow("upper case") << QStringList{"NEAR.KOD", "NEAR.KOI", "NEAR.KOG"};
    QTest::newRow("mixed") << QStringList{"Near.kod", "near.KOI", "NEAR.Kog"};
  }
  void setFilesAreFoundInAnyCase() {
    QFETCH(QStringList, names);
    TGame game;
    QVERIFY(game.Shown());
    const fs::path text = WriteText(dir_, QStringLiteral("hello.txt"), "ようこそ");
    const TMadePuzzle puzzle = ScrambledPuzzle(3, 20);
    const fs::path made = WriteSet(dir_, QStringLiteral("set/near"), puzzle, {.start_txt = text});
    const char* extensions[] = {".kod", ".koi", ".kog"};
    for (int i = 0; i < 3; ++i) {
      fs::rename(fs::path(made).replace_extension(extensions[i]),
                 made.parent_path() / names[i].toStdString());
    }

    const TShown shown = Load(game.Window(), made.parent_path() / names[0].toStdString());
    QVERIFY(reports.empty());
    QCOMPARE(shown.texts, std::vector<QString>{"ようこそ"});
    QCOMPARE(BoardPixels(game.Window()), puzzle.scrambled.convertToFormat(QImage::Format_RGB32));
  }

  // An archive unpacked without name conversion: パズル.kod naming 完成.WAV and 完成.TXT, all
  // in CP932 bytes on disk, the text's and the picture's extensions in another case.
  void cp932NamesOnDiskPlayTheirEvents() {
    TGame game;
    QVERIFY(game.Shown());
    auto output = std::make_unique<TNotingOutput>();
    TNotingOutput& noted = *output;
    game.Window().MediaPlayer1.SetOutput(std::move(output));
    const TMadePuzzle puzzle = ScrambledPuzzle(3, 20);
    const fs::path made = WriteSet(dir_, QStringLiteral("made"), puzzle);
    const std::string folder = Folder().string() + "/";
    const std::string stem = folder + "\x83p\x83Y\x83\x8B";
    fs::rename(fs::path(made).replace_extension(".kod"), stem + ".kod");
    fs::rename(fs::path(made).replace_extension(".kog"), stem + ".KOG");
    WriteBytes(stem + ".koi", "\x8A\xAE\x90\xAC.WAV\r\n\x8A\xAE\x90\xAC.TXT\r\n*\r\n*\r\n");
    WriteSineFile(folder + "\x8A\xAE\x90\xAC.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                  {.frames = kSoundFrames});
    WriteBytes(folder + "\x8A\xAE\x90\xAC.txt", *Utf8ToCp932("完成です"));

    const TShown shown = Load(game.Window(), stem + ".kod");
    QVERIFY(reports.empty());
    QCOMPARE(noted.played, std::vector<qsizetype>{kSoundFrames});
    QCOMPARE(shown.texts, std::vector<QString>{"完成です"});
    QCOMPARE(BoardPixels(game.Window()), puzzle.scrambled.convertToFormat(QImage::Format_RGB32));
  }

  // "\ETC\HOSTNAME" must not show this machine's /etc/hostname, whatever the form of the name.
  void eventNamesNeverReachOutsideTheFolder() {
    QVERIFY(fs::is_regular_file("/etc/hostname"));
    TGame game;
    QVERIFY(game.Shown());
    const fs::path made = WriteSet(dir_, QStringLiteral("set/far"), ScrambledPuzzle(3, 16));
    const std::string climb = "..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\etc\\hostname";
    for (const std::string& name :
         {std::string("\\etc\\hostname"), std::string("C:\\ETC\\HOSTNAME"), climb}) {
      WriteBytes(fs::path(made).replace_extension(".koi"), "*\r\n" + name + "\r\n*\r\n*\r\n");
      const TShown shown = Load(game.Window(), made);
      QVERIFY(reports.empty());
      QVERIFY2(shown.captions.empty(), name.c_str());
    }
    // The last component in the set's folder is what such a name stands for.
    WriteBytes(made.parent_path() / "hostname", *Utf8ToCp932("ここのファイル"));
    QCOMPARE(Load(game.Window(), made).texts, std::vector<QString>{"ここのファイル"});
  }
};

QTEST_MAIN(WindowsNamesTest)
#include "windowsnames_test.moc"

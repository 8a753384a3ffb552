// The shelf of puzzles: the groups it finds for folder layouts, a damaged set's look, and the
// window's keys.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "forms/recentfolders.h"
#include "forms/shelf.h"
#include "forms/shelfgroups.h"
#include "forms/shelflook.h"
#include "forms/shelfmodel.h"
#include "tests/forms/freshconfig.h"
#include "tests/forms/playfixture.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 10000;

// A group as the test names it: its title ("" for any) and its files' names.
struct TSeen {
  QString title;
  QStringList names;
  bool operator==(const TSeen&) const = default;
};

// Groups and files keep their order here, so a wrong order fails the comparison. Paths shrink to
// file names because the temporary folder differs on each run.
std::vector<TSeen> Seen(const std::vector<TShelfGroup>& groups) {
  std::vector<TSeen> seen;
  for (const TShelfGroup& group : groups) {
    QStringList names;
    for (const fs::path& file : group.files) names << QString::fromStdString(file.filename());
    seen.push_back({group.title, names});
  }
  return seen;
}

QByteArray Printed(const std::vector<TSeen>& seen) {
  QStringList lines;
  for (const TSeen& group : seen)
    lines << group.title + QStringLiteral(": ") + group.names.join(u',');
  return lines.join(QStringLiteral(" | ")).toUtf8();
}

// Builds puzzle and picture files under a temporary folder that goes when the layout does; the
// names passed in are relative to it. The helpers note a failure in made_ instead of asserting,
// since an assertion in a helper would leave only that helper and let the test run on; a test
// checks Made() once its setup is done.
class TLayout {
 public:
  fs::path Folder(const QString& name) const {
    QDir().mkpath(root_.filePath(name));
    return root_.filePath(name).toStdString();
  }
  fs::path Set(const QString& folder, const QString& name) const {
    Folder(folder);
    return test::WriteSet(root_, folder + u'/' + name, test::ScrambledPuzzle(3, 16));
  }
  // Does not create the folder: an earlier Folder, Set or Picture call must have made it.
  void Write(const QString& path, const QByteArray& bytes) const {
    QFile file(root_.filePath(path));
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  }
  void Picture(const QString& path) const {
    Folder(QFileInfo(path).path());
    Check(QImage(8, 8, QImage::Format_RGB32).save(Path(path)));
  }
  // With no writer at the other end, opening this for reading would block, so a search that opens
  // it hangs instead of passing.
  void Pipe(const QString& path) const {
    Check(::mkfifo(Path(path).toLocal8Bit().constData(), 0600) == 0);
  }
  // Following the link leads back to the link, so resolving it ends in an error and never reaches
  // a file.
  void LinkToItself(const QString& path) const { Check(QFile::link(Path(path), Path(path))); }
  QString Path(const QString& name) const { return root_.filePath(name); }
  // Whether everything the layout made was made.
  bool Made() const { return made_; }

 private:
  void Check(bool done) const { made_ = made_ && done; }

  QTemporaryDir root_;
  mutable bool made_ = true;
};

const QString kSamples = QStringLiteral("付属のパズル");
const QString kMade = QStringLiteral("作ったパズル");
const QString kPictures = QStringLiteral("このコンピューターの絵（選ぶとパズルを作ります）");

}  // namespace

class ShelfTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The columns hold functions because the paths exist only once the test has made its own
  // TLayout, and the rows are built before that.
  void findsTheGroupsOfEachLayout_data() {
    QTest::addColumn<std::function<TShelfPlaces(const TLayout&)>>("layout");
    QTest::addColumn<std::function<std::vector<TSeen>(const TLayout&)>>("expected");
    using Layout = std::function<TShelfPlaces(const TLayout&)>;
    using Expected = std::function<std::vector<TSeen>(const TLayout&)>;

    // Made in the order sunset, house but expected as house, sunset, so the files must come sorted
    // by name. The missing "none" folder gives no group.
    QTest::newRow("samples only") << Layout([](const TLayout& at) {
      at.Set("samples", "sunset");
      at.Set("samples", "house");
      return TShelfPlaces{.samples = at.Folder("samples"), .made = at.Path("none").toStdString()};
    }) << Expected([](const TLayout&) {
      return std::vector<TSeen>{{kSamples, {"house.kod", "sunset.kod"}}};
    });
    // The picture lies one folder down and must still be found; the text file and the missing
    // "gone" folder add nothing.
    QTest::newRow("made puzzles, and pictures beside") << Layout([](const TLayout& at) {
      at.Set("samples", "sunset");
      at.Set("made", "trip");
      at.Picture("photos/holiday/beach.png");
      at.Write("photos/notes.txt", "not a picture");
      return TShelfPlaces{.samples = at.Folder("samples"),
                          .made = at.Folder("made"),
                          .pictures = {at.Folder("photos"), at.Path("gone").toStdString()}};
    }) << Expected([](const TLayout&) {
      return std::vector<TSeen>{
          {kSamples, {"sunset.kod"}}, {kMade, {"trip.kod"}}, {kPictures, {"beach.png"}}};
    });
    // Remembered as older, gone, samples, newer and expected back latest first, as newer, older.
    // The samples folder keeps only its own group, and recent groups are titled by their path.
    QTest::newRow("recent folders, one gone, one the samples'") << Layout([](const TLayout& at) {
      at.Set("samples", "sunset");
      at.Set("older", "cat");
      at.Set("newer", "dog");
      at.Folder("gone");
      RememberFolder(at.Folder("older"));
      RememberFolder(at.Folder("gone"));
      RememberFolder(at.Folder("samples"));
      RememberFolder(at.Folder("newer"));
      QDir(at.Path("gone")).removeRecursively();
      return TShelfPlaces{.samples = at.Folder("samples"), .recent = RecentFolders()};
    }) << Expected([](const TLayout& at) {
      return std::vector<TSeen>{{kSamples, {"sunset.kod"}},
                                {at.Path("newer"), {"dog.kod"}},
                                {at.Path("older"), {"cat.kod"}}};
    });
    // broken.kod stays listed although its contents are no puzzle, while the pipes and the loop
    // are dropped. As pipe.png is the only candidate for a picture, no picture group appears.
    QTest::newRow("a damaged set, a pipe and a link loop") << Layout([](const TLayout& at) {
      at.Set("odd", "good");
      at.Write("odd/broken.kod", "4\r\nnot a number\r\n");
      at.Pipe("odd/pipe.kod");
      at.LinkToItself("odd/loop.KOD");
      at.Pipe("odd/pipe.png");
      return TShelfPlaces{.recent = {at.Folder("odd")}, .pictures = {at.Folder("odd")}};
    }) << Expected([](const TLayout& at) {
      return std::vector<TSeen>{{at.Path("odd"), {"broken.kod", "good.kod"}}};
    });
  }

  void findsTheGroupsOfEachLayout() {
    QFETCH(std::function<TShelfPlaces(const TLayout&)>, layout);
    QFETCH(std::function<std::vector<TSeen>(const TLayout&)>, expected);
    // Must come before the layout runs, because the layout's RememberFolder calls are meant to
    // land in this configuration.
    const TFreshConfig config;
    const TLayout at;
    const TShelfPlaces places = layout(at);
    QVERIFY(at.Made());
    const std::vector<TSeen> seen = Seen(ShelfGroups(places));
    QVERIFY2(seen == expected(at), Printed(seen).constData());
  }

  // Neither a crash nor a wait: the generic icon and a word that it cannot be read.
  void showsADamagedSetAsSuch() {
    const TLayout at;
    // Points the cache folder into the layout's temporary folder, away from the user's own.
    qputenv("XDG_CACHE_HOME", at.Path("cache").toUtf8());
    at.Folder("odd");
    at.Write("odd/broken.kod", "3\r\n40\r\n1\r\n");
    const TShelfLook broken = LookOfSet(at.Path("odd/broken.kod").toStdString());
    QVERIFY(broken.thumbnail.isNull());
    QCOMPARE(broken.details, QStringLiteral("読み込めないパズルです"));
    const TShelfLook good = LookOfSet(at.Set("odd", "good"));
    // The set's board is 3 parts of 16 pixels, so 48 a side.
    QCOMPARE(good.thumbnail.size(), QSize(48, 48));
    QCOMPARE(good.details, QStringLiteral("3 × 3　未完成"));
  }

  void choosesByTypingAndReturn() {
    const TFreshConfig config;
    const TLayout at;
    // Set again here, since the variable outlives a test while the folder an earlier test named is
    // gone with its layout.
    qputenv("XDG_CACHE_HOME", at.Path("cache").toUtf8());
    at.Set("samples", "house");
    at.Set("samples", "mosaic");
    const fs::path sunset = at.Set("samples", "sunset");
    at.Picture("photos/beach.png");
    QVERIFY(at.Made());
    const TShelfPlaces places{.samples = at.Folder("samples"), .pictures = {at.Folder("photos")}};

    TfrmShelf shelf(nullptr, places);
    shelf.show();
    QVERIFY(QTest::qWaitForWindowActive(&shelf));
    // Two headings, three puzzles and one picture make 6 rows.
    QTRY_COMPARE_WITH_TIMEOUT(shelf.Model().rowCount(), 6, kWaitMs);
    // Row 0 is the samples' heading, then come house, mosaic and sunset in name order, so row 3 is
    // the one chosen below.
    QVERIFY(QTest::qWaitFor([&] { return shelf.Model().LookRead(3); }, kWaitMs));
    QTest::keyClicks(shelf.lstPuzzles, QStringLiteral("su"));
    QCOMPARE(shelf.lstPuzzles->currentIndex().data().toString().section(u'\n', 0, 0),
             QStringLiteral("sunset"));
    QTest::keyClick(shelf.lstPuzzles, Qt::Key_Return);
    QCOMPARE(shelf.result(), int(QDialog::Accepted));
    QCOMPARE(shelf.Choice().what, TShelfChoice::TWhat::Puzzle);
    QCOMPARE(shelf.Choice().file, sunset);

    TfrmShelf again(nullptr, places);
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QTRY_COMPARE_WITH_TIMEOUT(again.Model().rowCount(), 6, kWaitMs);
    // The last row, past the pictures' heading, by the arrow keys.
    for (int k = 0; k < 5; ++k) QTest::keyClick(again.lstPuzzles, Qt::Key_Down);
    QTest::keyClick(again.lstPuzzles, Qt::Key_Return);
    QCOMPARE(again.Choice().what, TShelfChoice::TWhat::Picture);
    QCOMPARE(again.Choice().file, fs::path(at.Path("photos/beach.png").toStdString()));

    TfrmShelf closed(nullptr, places);
    closed.show();
    QVERIFY(QTest::qWaitForWindowActive(&closed));
    // Sent without waiting for the rows, so closing must work however far the filling has come.
    QTest::keyClick(closed.lstPuzzles, Qt::Key_Escape);
    QCOMPARE(closed.result(), int(QDialog::Rejected));
    QVERIFY(!closed.isVisible());
  }
};

}  // namespace kova

QTEST_MAIN(kova::ShelfTest)
#include "shelf_test.moc"

// Thumbnails as the freedesktop standard lays them out, kept fresh, and the thumbnailer run as a
// file manager runs it.
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "platform/thumbnails.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

// Tests thumbnails at two levels. ThumbnailOf is called directly with a renderer that counts its
// calls, which shows when a picture is drawn anew and what is stored; the thumbnailer program is
// started as a process of its own and judged by its exit code and output file. Both use two
// temporary folders, one for the cache and one for the inputs, that last as long as the test
// object. Files therefore outlive the test function that made them, and the functions keep apart
// by using different names.
constexpr int kRunMs = 10000;
// The largest difference allowed in one colour channel, out of 255.
constexpr int kRounding = 2;

// Red and green follow the position, so a misplaced part shows, and start again from 0 after 255.
// Blue is the same everywhere and survives scaling, so one pixel's blue tells which render a
// thumbnail came from.
QImage Marked(int side, int shade) {
  QImage picture(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, shade));
  }
  return picture;
}

// Moves the file's time on from its present value instead of waiting for the clock. Whole seconds
// are needed because the stored tag counts in seconds. ReadWrite leaves the content as it is.
void Touch(const QString& path, int seconds_later) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  const QDateTime then = QFileInfo(path).lastModified().addSecs(seconds_later);
  QVERIFY(file.setFileTime(then, QFileDevice::FileModificationTime));
}

}  // namespace

class ThumbnailsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs before each test function and keeps the user's real cache out of the tests. Processes
  // started later inherit the variable.
  void init() { qputenv("XDG_CACHE_HOME", cache_.path().toUtf8()); }

  void followsTheStandardAndIsRemadeWhenTheSetChanges() {
    const QString data = work_.filePath(QStringLiteral("絵 1.kod"));
    const QString picture = work_.filePath(QStringLiteral("絵 1.kog"));
    // The content is no puzzle, which does not matter here: the picture comes from render, and the
    // files supply the name and times.
    for (const QString& file : {data, picture}) {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write("bytes");
    }
    int renders = 0;
    int shade = 10;
    // Captures by reference, so each call draws with the shade set at that moment.
    const auto render = [&] {
      ++renders;
      return Marked(300, shade);
    };
    const auto thumbnail = [&] {
      return ThumbnailOf(data.toStdString(), TThumbSize::Normal, {picture.toStdString()}, render);
    };

    QCOMPARE(thumbnail().size(), QSize(128, 128));
    // The character 絵 is the UTF-8 bytes E7 B5 B5 and the space is 20, each escaped with a percent
    // sign. The folder's path goes in as it stands, so it must hold nothing that needs escaping.
    const QByteArray uri = "file://" + QFile::encodeName(work_.path()) + "/%E7%B5%B5%201.kod";
    // The cache file is named by the MD5 of the URI, not of the plain path, so any difference in
    // escaping would lead to another file.
    const QString expected_file = cache_.filePath(
        QStringLiteral("thumbnails/normal/") +
        QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
        QStringLiteral(".png"));
    const QImage stored(expected_file, "png");
    QCOMPARE(stored.size(), QSize(128, 128));
    QCOMPARE(stored.text(QStringLiteral("Thumb::URI")).toLatin1(), uri);
    QCOMPARE(stored.text(QStringLiteral("Thumb::MTime")),
             QString::number(QFileInfo(data).lastModified().toSecsSinceEpoch()));
    // Private to the user.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(expected_file).permissions() & others, QFileDevice::Permissions());
    QCOMPARE(renders, 1);
    QCOMPARE(thumbnail().pixel(0, 0), Marked(300, 10).pixel(0, 0));
    // Still one render: the second call was answered from the cache.
    QCOMPARE(renders, 1);

    // Changed before the file is touched, so a stale thumbnail would still show 10.
    shade = 200;
    Touch(data, 5);
    QCOMPARE(qBlue(thumbnail().pixel(0, 0)), 200);
    QCOMPARE(renders, 2);
    // The picture alone changed: the data file's own tags still fit, the thumbnail does not.
    shade = 90;
    Touch(picture, 5);
    QCOMPARE(qBlue(thumbnail().pixel(0, 0)), 90);
    // The stored file must be replaced too, not just the image handed back.
    QCOMPARE(qBlue(QImage(expected_file).pixel(0, 0)), 90);
    QCOMPARE(renders, 3);
  }

  void thumbnailerWritesTheSolvedPicture_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("smaller than asked: kept whole") << 256 << QSize(200, 200);
    // To whole parts of 25 pixels, the largest that fit.
    QTest::newRow("larger than asked: scaled") << 128 << QSize(125, 125);
  }

  void thumbnailerWritesTheSolvedPicture() {
    QFETCH(int, size);
    QFETCH(QSize, expected);
    const QImage solved = Marked(200, 50);
    // Five parts a side of 40 pixels make up the 200. Asked for 128, a part may take 128 / 5 =
    // 25.6 pixels, cut to 25, and five of those give the expected 125.
    const TMadePuzzle puzzle = MakePuzzle(solved, {5, 40, 7});
    const fs::path base = work_.filePath(QStringLiteral("trip")).toStdString();
    // Replace is needed because the second row writes the same set again.
    WritePuzzleSet(puzzle, base, {}, TExistingSet::Replace);
    const QString output = work_.filePath(QStringLiteral("out.png"));
    // Clears the first row's picture, so that a run that writes nothing cannot pass on the old
    // one.
    QFile::remove(output);
    QCOMPARE(Run({QStringLiteral("-s"), QString::number(size),
                  work_.filePath(QStringLiteral("trip.kod")), output}),
             0);
    const QImage made(output, "png");
    // Stops the test on a wrong size, so the loops below read both pictures within their bounds.
    QCOMPARE(made.size(), expected);
    const QImage want = solved.scaled(expected, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage got = made.convertToFormat(QImage::Format_RGB32);
    // Scaled before the rebuild: each part's pixels as the solved picture's, but for rounding.
    int worst = 0;
    for (int y = 0; y < want.height(); ++y) {
      for (int x = 0; x < want.width(); ++x) {
        const QRgb a = got.pixel(x, y);
        const QRgb b = want.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    }
    QVERIFY2(worst <= kRounding, qPrintable(QString::number(worst)));
  }

  // As a file manager sees it: an error, no file, and no wait.
  void thumbnailerRefusesWhatIsNoSet() {
    const QString broken = work_.filePath(QStringLiteral("broken.kod"));
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("5\r\n40\r\nnot a number\r\n");
    // Closed here so the bytes are on file before another process reads them.
    out.close();
    const QString pipe = work_.filePath(QStringLiteral("pipe.kod"));
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait
    // without end.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& input : {broken, pipe, work_.filePath(QStringLiteral("none.kod"))}) {
      const QString output = work_.filePath(QStringLiteral("refused.png"));
      QVERIFY(Run({QStringLiteral("-s"), QStringLiteral("128"), input, output}) != 0);
      QVERIFY2(!QFile::exists(output), qPrintable(input));
    }
    QVERIFY(Run({QStringLiteral("-s"), QStringLiteral("x"), broken, broken}) != 0);
  }

 private:
  static int Run(const QStringList& arguments) {
    QProcess thumbnailer;
    thumbnailer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    thumbnailer.start(QStringLiteral(KOVA_THUMBNAILER_BINARY), arguments);
    // A run that times out or crashes gives -1, so it cannot be taken for the 0 of success.
    if (!thumbnailer.waitForFinished(kRunMs)) {
      thumbnailer.kill();
      // Waits for the killed process to end before its QProcess is destroyed.
      thumbnailer.waitForFinished();
      return -1;
    }
    return thumbnailer.exitStatus() == QProcess::NormalExit ? thumbnailer.exitCode() : -1;
  }

  QTemporaryDir cache_;
  QTemporaryDir work_;
};

}  // namespace kova

QTEST_MAIN(kova::ThumbnailsTest)
#include "thumbnails_test.moc"

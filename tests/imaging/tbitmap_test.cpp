// Loading picture files: the layouts taken, the ones refused, and the files that cannot be read.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "platform/tbitmap.h"
#include "tests/imaging/bmpfiles.h"

namespace kova::test {

namespace {

// Bitmap rows are padded to a multiple of four bytes: 13 pixels take 39 bytes padded to 40 at 24
// bits, and 13 padded to 16 at 8 bits.
constexpr int kWidth = 13;  // rows need padding in every layout
constexpr int kHeight = 7;
constexpr char kInvalidBitmap[] = "ビットマップイメージが不正です";

}  // namespace

// QtTest runs each slot once for every row that its _data twin adds. A row's bytes go to disk
// through Write, LoadFromFile reads them back, and the slot checks either the picture or the
// exception and what the bitmap holds after it.
class TBitmapTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object, so all rows share the folder, and it is removed with the
  // object.
  QTemporaryDir dir_;

  // Each call overwrites the same name, so only the latest fixture exists. The file is closed on
  // return, before a load opens it. A failure ends the program, since QVERIFY returns without a
  // value and cannot be used in a function that owes one.
  std::filesystem::path Write(const QByteArray& bytes) {
    const QString name = dir_.filePath("picture.kog");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      qFatal("cannot write the fixture");
    }
    return name.toStdString();
  }

 private Q_SLOTS:
  void LoadsTheLayoutsOfTheEra_data() {
    QTest::addColumn<std::uint32_t>("info_size");
    QTest::addColumn<TPixelLayout>("pixels");
    // The u suffix is needed: QtTest checks each value's type against its column, and a plain 40
    // would be an int.
    QTest::newRow("24-bit") << 40u << TPixelLayout::k24Bit;
    QTest::newRow("8-bit") << 40u << TPixelLayout::k8Bit;
    QTest::newRow("run-length 8-bit") << 40u << TPixelLayout::kRle8;
    QTest::newRow("core header 24-bit") << 12u << TPixelLayout::k24Bit;
    QTest::newRow("core header 8-bit") << 12u << TPixelLayout::k8Bit;
  }
  void LoadsTheLayoutsOfTheEra() {
    QFETCH(std::uint32_t, info_size);
    QFETCH(TPixelLayout, pixels);
    const QImage picture = FewColours(kWidth, kHeight);
    TBitmap bitmap(1, 1);
    bitmap.LoadFromFile(Write(BmpFile(picture, {info_size, pixels})));
    // The 8-bit files too must come out in the one format the bitmaps use, not with a palette.
    QCOMPARE(bitmap.Image().format(), kBitmapFormat);
    QCOMPARE(bitmap.Image(), picture);
  }

  // A bitmap already of the file's size takes the picture into its own memory, and none of its
  // old pixels stays; one of another size takes the file's.
  void LoadsIntoABitmapOfAnySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the file's") << QSize(kWidth, kHeight);
    QTest::newRow("other") << QSize(kWidth + 1, kHeight);
  }
  void LoadsIntoABitmapOfAnySize() {
    QFETCH(QSize, size);
    const QImage picture = FewColours(kWidth, kHeight);
    const std::filesystem::path name = Write(BmpFile(picture, {40, TPixelLayout::k24Bit}));
    TBitmap bitmap(size.width(), size.height());
    // Marks the old pixels, so that one the load fails to overwrite can show in the comparison.
    bitmap.Image().fill(qRgb(9, 9, 9));
    bitmap.LoadFromFile(name);
    QCOMPARE(bitmap.Image(), picture);
    // By now the bitmap has the file's size in both rows, so the second load takes the same-size
    // path even for "other".
    bitmap.LoadFromFile(name);
    QCOMPARE(bitmap.Image(), picture);
  }

  void RefusesOtherFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QImage picture = FewColours(kWidth, kHeight);
    const QByteArray good = BmpFile(picture, {40, TPixelLayout::k24Bit});
    const QByteArray rle = BmpFile(picture, {40, TPixelLayout::kRle8});
    QTest::newRow("108-byte header") << BmpFile(picture, {108, TPixelLayout::k24Bit});
    QTest::newRow("124-byte header") << BmpFile(picture, {124, TPixelLayout::k24Bit});
    QTest::newRow("not BM") << QByteArray("BA").append(good.mid(2));
    QTest::newRow("one byte") << QByteArray("B");
    QTest::newRow("file header only") << good.left(14);
    // The last row ends with one byte of padding, so cutting five also loses four bytes of colour.
    QTest::newRow("pixels cut short") << good.left(good.size() - 5);
    // The two headers take 14 + 40 = 54 bytes, which leaves six for the palette: one entry of four
    // bytes and half of the next.
    QTest::newRow("palette cut short") << BmpFile(picture, {40, TPixelLayout::k8Bit}).left(60);
    QTest::newRow("run lengths cut short") << rle.left(rle.size() - 4);
    // At three bytes a pixel this declares 2,700,000,000 bytes, more than a signed 32-bit int can
    // hold, in a file of a few bytes.
    QTest::newRow("huge 24-bit") << DeclaredOnly(30000, 30000, TPixelLayout::k24Bit);
    QTest::newRow("huge run-length") << DeclaredOnly(30000, 30000, TPixelLayout::kRle8);
    // One row of 40000 pixels is small in total, but its width is above 32767, the most a signed
    // 16-bit number holds.
    QTest::newRow("wider than a position") << DeclaredOnly(40000, 1, TPixelLayout::kRle8);
    QTest::newRow("no width") << DeclaredOnly(0, 1, TPixelLayout::k24Bit);
  }
  void RefusesOtherFiles() {
    QFETCH(QByteArray, bytes);
    TBitmap bitmap(2, 3);
    try {
      bitmap.LoadFromFile(Write(bytes));
      // Reached only if nothing was thrown. An exception of another type is not caught here and
      // fails the test too.
      QFAIL("loaded");
    } catch (const EInvalidGraphic& error) {
      QCOMPARE(QString::fromUtf8(error.what()), QString::fromUtf8(kInvalidBitmap));
    }
    QCOMPARE(bitmap.Width(), 2);  // a refused file leaves the bitmap as it was
  }

  // Zero bytes are no error, unlike the single byte refused above: the old 4 by 4 picture gives
  // way to a null image.
  void TakesAnEmptyFileAsAnEmptyPicture() {
    TBitmap bitmap(4, 4);
    bitmap.LoadFromFile(Write({}));
    QVERIFY(bitmap.Image().isNull());
    QCOMPARE(bitmap.Width(), 0);
    QCOMPARE(bitmap.Height(), 0);
  }

  // Whoever sees the bytes has seen the whole file once the load is over, loaded or refused.
  void ShowsTheWholeFileToWhoeverSeesIt_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = BmpFile(FewColours(kWidth, kHeight), {40, TPixelLayout::k24Bit});
    QTest::newRow("a picture") << good;
    QTest::newRow("refused by its header") << QByteArray("BA").append(good.mid(2));
    QTest::newRow("refused by the decoder") << good.left(good.size() - 5);
    QTest::newRow("empty") << QByteArray();
  }
  void ShowsTheWholeFileToWhoeverSeesIt() {
    QFETCH(QByteArray, bytes);
    TBitmap bitmap;
    std::string seen;
    // Flips at each call, so no call or two leave it false. For the empty file this is what shows
    // that the callback ran, as the collected bytes are empty either way.
    bool seen_once = false;
    try {
      bitmap.LoadFromFile(Write(bytes), [&](std::string_view some) {
        // Copied during the call, since the view need not stay valid after it.
        seen += some;
        seen_once = !seen_once;
      });
    } catch (const EInvalidGraphic&) {
    }
    // Checked outside the try, because the refused rows must have shown their bytes as well.
    QVERIFY(seen_once);
    QCOMPARE(QByteArray::fromStdString(seen), bytes);
  }

  void NamesAFileItCannotOpen_data() {
    QTest::addColumn<QString>("name");
    // The name also checks that characters outside ASCII reach the message unharmed.
    QTest::newRow("missing") << dir_.filePath("無い.kog");
    QTest::newRow("a folder") << dir_.path();
  }
  void NamesAFileItCannotOpen() {
    QFETCH(QString, name);
    TBitmap bitmap;
    try {
      bitmap.LoadFromFile(name.toStdString());
      QFAIL("loaded");
    } catch (const EFOpenError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), "ファイル " + name + " は開けません");
    }
  }
};

}  // namespace kova::test

// QImage needs no window system, so the tests run without a display.
QTEST_GUILESS_MAIN(kova::test::TBitmapTest)
#include "tbitmap_test.moc"

// The memo's line rules on small files, its errors, and the text it shows.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "core/errors.h"
#include "platform/memotext.h"

// Writes small byte strings to a file, loads them with LoadMemoLines and compares the lines or the
// error that comes back; MemoDisplayText is tested on lines given directly. Loading works on raw
// bytes and leaves CP932 undecoded, while the display text is UTF-8. The limits are tested on both
// sides: 255 bytes kept of a line, 4095 bytes between line feeds, and kMaxMemoLines lines. The
// declaration here lets a vector of lines be a column of the test tables.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace kova {
namespace {

using Lines = std::vector<std::string>;

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

}  // namespace

class MemoTextTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // Each call replaces the one memo.txt, so a path returned earlier then leads to the new content.
  // Binary mode keeps CR and LF as given, and the temporary stream closes the file before it is
  // loaded.
  std::filesystem::path File(const std::string& content) {
    const std::filesystem::path path = dir_.filePath("memo.txt").toStdString();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

 private Q_SLOTS:
  void splitsLines_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Lines>("lines");
    const auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
    QTest::newRow("empty file") << bytes("") << Lines{};
    QTest::newRow("CR LF, last line unended") << bytes("a\r\nb") << Lines{"a", "b"};
    QTest::newRow("CR alone and LF alone") << bytes("a\rb\nc") << Lines{"a", "b", "c"};
    // CR LF is one line end, but in this order each byte ends a line, which leaves an empty line
    // between them.
    QTest::newRow("LF CR is two ends") << bytes("a\n\rb") << Lines{"a", "", "b"};
    QTest::newRow("ended last line adds none") << bytes("a\r\n\r\n") << Lines{"a", ""};
    // The literal is split because b is a hex digit and would otherwise become part of the \x1A
    // escape.
    QTest::newRow("Ctrl-Z ends the text") << bytes(
                                                 "a\x1A"
                                                 "b\r\nc")
                                          << Lines{"a"};
    // The length 6 is given because a string built from the bare literal would stop at the NUL.
    QTest::newRow("NUL ends the text") << bytes(std::string("a\r\nb\0c", 6)) << Lines{"a", "b"};
    QTest::newRow("nothing before Ctrl-Z") << bytes("\x1A") << Lines{};
    QTest::newRow("bytes kept as they are")
        << bytes("\x95\x5C\xB1\xB2 ") << Lines{"\x95\x5C\xB1\xB2 "};
    // The 45 bytes beyond the limit are dropped, not carried over to a line of their own.
    QTest::newRow("cut at 255 bytes")
        << bytes(Repeat('x', 300) + "\r\ny") << Lines{Repeat('x', 255), "y"};
    // The cut counts bytes, not characters: 254 and the lead byte make 255, and the trail byte is
    // lost.
    QTest::newRow("cut inside a double byte")
        << bytes(Repeat('x', 254) + "\x82\xA0") << Lines{Repeat('x', 254) + "\x82"};
    // No more than 4095 bytes may stand between line feeds, CRs included.
    QTest::newRow("4095 bytes") << bytes(Repeat('a', 4095)) << Lines{Repeat('a', 255)};
    // The count starts again after a line feed.
    QTest::newRow("4095 bytes twice") << bytes(Repeat('a', 4095) + "\n" + Repeat('b', 4095))
                                      << Lines{Repeat('a', 255), Repeat('b', 255)};
    // 2000 + 1 + 2094 is 4095, just within the limit, with the CR counted.
    QTest::newRow("CR lines of 4095 bytes")
        << bytes(Repeat('a', 2000) + "\r" + Repeat('b', 2094) + "\n")
        << Lines{Repeat('a', 255), Repeat('b', 255)};
    // These 5000 bytes would be refused if they stood before the Ctrl-Z.
    QTest::newRow("long line after Ctrl-Z unread")
        << bytes("a\x1A" + Repeat('b', 5000)) << Lines{"a"};
  }
  void splitsLines() {
    QFETCH(QByteArray, content);
    QFETCH(Lines, lines);
    QCOMPARE(LoadMemoLines(File(content.toStdString())), lines);
  }

  void refusesLongStretchesWithoutLineFeed_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("4096 bytes") << QByteArray::fromStdString(Repeat('a', 4096));
    // One byte more than the accepted CR case: 2000 + 1 + 2095 is 4096.
    QTest::newRow("CRs do not count as line feeds")
        << QByteArray::fromStdString(Repeat('a', 2000) + "\r" + Repeat('b', 2095));
    // The CR before the last line feed counts too, which makes 4096.
    QTest::newRow("after a good line")
        << QByteArray::fromStdString("a\r\n" + Repeat('b', 4095) + "\r\n");
  }
  void refusesLongStretchesWithoutLineFeed() {
    QFETCH(QByteArray, content);
    const std::filesystem::path path = File(content.toStdString());
    try {
      LoadMemoLines(path);
      QFAIL("loaded");
    } catch (const EReadError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("行が長すぎます"));
    }
  }

  // Lines beyond kMaxMemoLines are dropped without an error, but reading goes on to the end: an
  // overlong stretch after them still refuses the whole file.
  void keepsBoundedLinesButChecksThemAll() {
    const std::string many = [] {
      std::string s;
      for (std::size_t i = 0; i < kMaxMemoLines + 10; ++i) s += "x\n";
      return s;
    }();
    QCOMPARE(LoadMemoLines(File(many)).size(), kMaxMemoLines);
    QVERIFY_THROWS_EXCEPTION(EReadError, LoadMemoLines(File(many + Repeat('a', 4096))));
  }

  void refusesWhatCannotBeOpened_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("none.txt");
    QTest::newRow("a folder") << QStringLiteral("folder");
  }
  void refusesWhatCannotBeOpened() {
    QFETCH(QString, name);
    // Succeeds as well when the folder is there from the row before.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder")));
    const QString path = dir_.filePath(name);
    try {
      LoadMemoLines(path.toStdString());
      QFAIL("loaded");
    } catch (const EFOpenError& error) {
      QCOMPARE(QString::fromUtf8(error.what()),
               QStringLiteral("ファイル %1 は開けません").arg(path));
    }
  }

  void showsUnicodeLines() {
    // Line feeds stand between lines, not after each: the final one here comes from the empty last
    // line. 82 A0 is one double-byte character and B1 a single-byte one.
    QCOMPARE(MemoDisplayText({"abc", "\x82\xA0\xB1", ""}), std::string("abc\nあｱ\n"));
    QCOMPARE(MemoDisplayText({}), std::string());
    // A lead byte cut from its trail shows as a replacement character, not as an error.
    QCOMPARE(MemoDisplayText({"x\x82"}), std::string("x\uFFFD"));
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::MemoTextTest)
#include "memotext_test.moc"

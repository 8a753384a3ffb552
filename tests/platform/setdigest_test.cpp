// The set digest's value pinned, since records and game states are named and tied by it, and the
// SHA-256 under it equal on either engine.
#include <QTest>
#include <string>
#include <string_view>

#include "platform/setdigest.h"

using namespace kova;

using TEngine = TSha256::TEngine;

namespace {

// Not one of the sizes a block boundary falls on, so every piece but the first is cut mid-block.
constexpr std::size_t kLargeSize = 200003;
constexpr std::size_t kUnevenPiece = 4099;

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

QByteArray DigestInPieces(TEngine engine, std::string_view bytes, std::size_t piece) {
  TSha256 sha(engine);
  for (std::size_t at = 0; at < bytes.size(); at += piece) sha.Add(bytes.substr(at, piece));
  return sha.Result();
}

}  // namespace

Q_DECLARE_METATYPE(TEngine)

class SetDigestTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Worked out apart from the code: SHA-256 over each file's length, a line feed, its SHA-256 and
  // a line feed, or "absent\n" in place of a file that is not there.
  void keepsItsValue() {
    TSetDigest digest;
    digest.Add("1");
    digest.Add("2");
    digest.EndFile();
    digest.Absent();
    digest.EndFile();
    const std::string large = Pattern(kLargeSize);
    for (std::size_t at = 0; at < large.size(); at += kUnevenPiece) {
      digest.Add(std::string_view(large).substr(at, kUnevenPiece));
    }
    digest.EndFile();
    QCOMPARE(digest.Result(),
             std::string("4d0f896d57e99eef9068e142338398f2966a17a29a69dcc4c71ce6f81b1069f8"));
  }

  void knownVectors_data() {
    QTest::addColumn<TEngine>("engine");
    QTest::newRow("Qt") << TEngine::Qt;
    if (TSha256::Best() == TEngine::ShaExtensions) {
      QTest::newRow("SHA instructions") << TEngine::ShaExtensions;
    }
  }
  void knownVectors() {
    QFETCH(TEngine, engine);
    TSha256 sha(engine);
    sha.Add("abc");
    QCOMPARE(sha.Result().toHex(),
             QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    sha.Reset();
    sha.Add("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
    QCOMPARE(sha.Result().toHex(),
             QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"));
  }

  // Around where the length no longer fits the last block, and where a block is whole; each size
  // whole and in pieces that end short of, on and past a block's end.
  void shaInstructionsMatchQt_data() {
    QTest::addColumn<int>("size");
    for (const int size : {0, 1, 55, 56, 63, 64, 65, 119, 120, 127, 128, 129}) {
      QTest::addRow("%d bytes", size) << size;
    }
    QTest::addRow("large") << static_cast<int>(kLargeSize);
  }
  void shaInstructionsMatchQt() {
    if (TSha256::Best() != TEngine::ShaExtensions) QSKIP("this processor has no SHA instructions");
    QFETCH(int, size);
    const std::string bytes = Pattern(static_cast<std::size_t>(size));
    const QByteArray expected = DigestInPieces(TEngine::Qt, bytes, bytes.size() + 1);
    for (const std::size_t piece : {bytes.size() + 1, std::size_t{1}, kSha256Block - 1,
                                    kSha256Block, kSha256Block + 1, kUnevenPiece}) {
      QCOMPARE(DigestInPieces(TEngine::ShaExtensions, bytes, piece).toHex(), expected.toHex());
    }
  }
};

QTEST_GUILESS_MAIN(SetDigestTest)
#include "setdigest_test.moc"

// The set digest's value pinned, since records and game states are named and tied by it.
#include <QTest>
#include <string>
#include <string_view>

#include "platform/setdigest.h"

using namespace kova;

namespace {

// Not one of the sizes a block boundary falls on, so every piece but the first is cut mid-block.
constexpr std::size_t kLargeSize = 200003;
constexpr std::size_t kUnevenPiece = 4099;

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

}  // namespace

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
};

QTEST_GUILESS_MAIN(SetDigestTest)
#include "setdigest_test.moc"

// Games running at the same time on one puzzle: each write adds its game's share to the file as it
// is then, under the file's lock, so no solve or best of another game is lost.
#include <QTemporaryDir>
#include <QTest>
#include <thread>
#include <vector>

#include "forms/recordkeeperfile.h"
#include "platform/recordsfile.h"
#include "play/records.h"

using namespace kova;

namespace {

TPuzzleRecords Kept(const std::filesystem::path& file) {
  const TKeptRecords kept = ReadKeptRecords(file);
  return kept.records;
}

TGameShare Solved(std::int64_t moves, std::int64_t ms) {
  TGameShare share{.unwritten = 1, .bests = {}, .game = {}};
  RecordSolve(share.bests, {.moves = moves, .hints = 0, .played_ms = ms});
  return share;
}

}  // namespace

class RecordShareTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { qputenv("XDG_STATE_HOME", dir_.path().toUtf8()); }

  // Both read nothing at their load; one solves, then the other moves and quits.
  void aGameThatOnlyMovedKeepsTheOtherGamesSolve() {
    const std::filesystem::path file = RecordsFileOf("two");
    QVERIFY(ShareRecords(file, Solved(30, 9000)).written);
    QVERIFY(
        ShareRecords(
            file, {.unwritten = 0, .bests = {}, .game = {.moves = 1, .hints = 0, .played_ms = 5}})
            .written);
    const TPuzzleRecords kept = Kept(file);
    QCOMPARE(kept.solved, 1);
    QCOMPARE(kept.fewest_moves, 30);
    QCOMPARE(kept.shortest_ms, 9000);
    QCOMPARE(kept.game.moves, 1);
    // A later, slower solve elsewhere keeps the best; a faster one takes its place.
    QVERIFY(ShareRecords(file, Solved(40, 20000)).written);
    QVERIFY(ShareRecords(file, Solved(50, 1000)).written);
    QCOMPARE(Kept(file).solved, 3);
    QCOMPARE(Kept(file).fewest_moves, 30);
    QCOMPARE(Kept(file).shortest_ms, 1000);
  }

  // Many games writing at once, each its own solves one by one: every one is counted.
  void gamesWritingAtOnceLoseNoSolve() {
    const std::filesystem::path file = RecordsFileOf("many");
    constexpr int kGames = 8;
    constexpr int kSolves = 40;
    std::vector<std::thread> games;
    std::vector<int> written(kGames, 0);
    for (int game = 0; game < kGames; ++game) {
      games.emplace_back([&, game] {
        for (int solve = 0; solve < kSolves; ++solve) {
          if (ShareRecords(file, Solved(100 + game * kSolves + solve, 5000)).written) {
            ++written[static_cast<std::size_t>(game)];
          }
        }
      });
    }
    for (std::thread& game : games) game.join();
    for (const int count : written) QCOMPARE(count, kSolves);
    QCOMPARE(Kept(file).solved, kGames * kSolves);
    QCOMPARE(Kept(file).fewest_moves, 100);
  }

  // A damaged file found at a write is set aside, never written over, and the write goes on.
  void aFileDamagedSinceTheLoadIsSetAsideFirst() {
    const std::filesystem::path file = RecordsFileOf("damaged");
    QVERIFY(WriteRecordsFile(file, "kova100 records 1\nsolved 9\n"));
    const TSharedRecords shared = ShareRecords(file, Solved(7, 700));
    QVERIFY(shared.written);
    QVERIFY(shared.set_aside);
    QCOMPARE(Kept(file).solved, 1);
    std::filesystem::path aside = file;
    aside += ".damaged-1";
    QCOMPARE(ReadRecordsFile(aside).bytes, std::string("kova100 records 1\nsolved 9\n"));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(RecordShareTest)
#include "recordshare_test.moc"

// The job thread: jobs given while one runs are coalesced to the newest, and none is lost at the
// end.
#include <QTest>
#include <QThread>
#include <atomic>
#include <future>
#include <vector>

#include "platform/latestjob.h"

using namespace kova;

class LatestJobTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newestOfTheWaitingJobsRunsAfterTheRunningOne() {
    std::vector<int> ran;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> started = false;
    TLatestJob jobs;
    jobs.Post([&] {
      started = true;
      released.wait();
      ran.push_back(1);
    });
    QVERIFY(QTest::qWaitFor([&] { return started.load(); }));
    for (int job = 2; job <= 5; ++job) jobs.Post([&ran, job] { ran.push_back(job); });
    release.set_value();
    jobs.Finish();
    QCOMPARE(ran, (std::vector<int>{1, 5}));

    jobs.Post([&] { ran.push_back(6); });
    jobs.Finish();
    QCOMPARE(ran, (std::vector<int>{1, 5, 6}));
  }

  void theEndRunsTheJobStillWaiting() {
    std::atomic<int> ran = 0;
    {
      TLatestJob jobs;
      jobs.Post([&] {
        QThread::msleep(50);
        ++ran;
      });
      jobs.Post([&] { ran += 10; });
    }
    // The first may have been replaced before it began; the newest always runs.
    QVERIFY(ran == 10 || ran == 11);
  }
};

QTEST_GUILESS_MAIN(LatestJobTest)
#include "latestjob_test.moc"

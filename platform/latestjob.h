// Runs the newest of the jobs handed to it on a thread of its own, so the giver never waits for it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kova {

class TLatestJob {
 public:
  TLatestJob() = default;
  // Runs the job still waiting, then ends the thread.
  ~TLatestJob();
  TLatestJob(const TLatestJob&) = delete;
  TLatestJob& operator=(const TLatestJob&) = delete;

  // A job given while an earlier one waits takes its place: only the newest matters.
  void Post(std::function<void()> job);
  // Returns once every job given so far has run or been replaced.
  void Finish();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> waiting_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kova

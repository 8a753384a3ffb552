// Runs the jobs handed to it on a thread of its own, the newest first, so what the player looks at
// now comes before what they scrolled past.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kova {

class TJobStack {
 public:
  TJobStack() = default;
  // Drops the jobs still waiting, lets the running one end, then ends the thread.
  ~TJobStack();
  TJobStack(const TJobStack&) = delete;
  TJobStack& operator=(const TJobStack&) = delete;

  void Post(std::function<void()> job);
  // Drops the jobs not yet begun.
  void DropWaiting();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::function<void()>> waiting_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kova

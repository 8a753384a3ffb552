// The job thread: started with the first job, it sleeps until a job comes and ends with its owner.
#include "platform/latestjob.h"

namespace kova {

TLatestJob::~TLatestJob() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TLatestJob::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(job);
    if (!thread_.joinable()) thread_ = std::thread(&TLatestJob::Run, this);
  }
  changed_.notify_all();
}

void TLatestJob::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !running_; });
}

void TLatestJob::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    std::function<void()> job = std::move(waiting_);
    waiting_ = nullptr;
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace kova

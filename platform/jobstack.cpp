// The job stack's thread, started with its first job.
#include "platform/jobstack.h"

#include <utility>

namespace kova {

TJobStack::~TJobStack() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  changed_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void TJobStack::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    // Checked under the lock, so simultaneous first posts start only one thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  changed_.notify_one();
}

void TJobStack::DropWaiting() {
  // Declared before the lock, so the dropped jobs are destroyed after the mutex is released.
  std::vector<std::function<void()>> dropped;
  const std::lock_guard lock(mutex_);
  dropped.swap(waiting_);
}

void TJobStack::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    // The newest is at the back: A, B, C posted during a job run as C, B, A.
    std::function<void()> job = std::move(waiting_.back());
    waiting_.pop_back();
    // Unlocked, so the job itself may call Post.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace kova

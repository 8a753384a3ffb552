// The game's one connection to the sound server, with the thread that serves it.
#pragma once

#include <pulse/pulseaudio.h>

#include <memory>

namespace kova {

// Callbacks of the server's streams run on the connection's thread with its lock held; the game's
// thread takes the lock (TLock) around every call it makes on the connection or its streams.
class TPulseConnection {
 public:
  // The connection, made at the first call and again after the server went away. Null when no
  // server answers.
  static std::shared_ptr<TPulseConnection> Get();

  TPulseConnection(const TPulseConnection&) = delete;
  TPulseConnection& operator=(const TPulseConnection&) = delete;
  // Disconnects under the lock, then stops the thread: a thread still reading the server's
  // messages while the connection goes is a crash at exit.
  ~TPulseConnection();

  class TLock {
   public:
    explicit TLock(const TPulseConnection& connection) : loop_(connection.loop_) {
      pa_threaded_mainloop_lock(loop_);
    }
    ~TLock() { pa_threaded_mainloop_unlock(loop_); }
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;

   private:
    pa_threaded_mainloop* loop_;
  };

  pa_context* Context() const { return context_; }
  // Whether the server has an output to play on. Asks the server; takes the lock itself.
  bool HasOutput() const;

 private:
  TPulseConnection() = default;
  bool Connect();
  bool Ready() const;
  // Waits, with the lock held, until a callback wakes the thread that waits.
  void Wait() const { pa_threaded_mainloop_wait(loop_); }
  void Wake() const { pa_threaded_mainloop_signal(loop_, 0); }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
};

}  // namespace kova

// Connecting waits for the server's answer, as a sound's open waits for it; the thread runs until
// the connection is gone.
#include "platform/pulseconnection.h"

#include <mutex>

namespace kova {

namespace {

// Keeps one shared server connection, replaced when it is found not ready. Get runs Connect, which
// starts the loop thread and then sleeps in Wait; state changes arrive on that thread and Wake the
// sleeper. HasOutput waits the same way for its reply. The loop's lock guards the context, and
// Wait gives it up while sleeping.
constexpr char kClientName[] = "KOVA100";

// PA_CONTEXT_CONNECTING is good but not ready, so waiting goes on; PA_CONTEXT_FAILED ends it.
bool Settled(pa_context_state_t state) {
  return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

}  // namespace

std::shared_ptr<TPulseConnection> TPulseConnection::Get() {
  static std::mutex mutex;
  static std::shared_ptr<TPulseConnection> connection;
  const std::lock_guard lock(mutex);
  // Drops only this reference: a sound still holding the old connection keeps it alive until it
  // lets go.
  if (connection && !connection->Ready()) connection.reset();
  if (!connection) {
    std::shared_ptr<TPulseConnection> made(new TPulseConnection);
    // On failure the static stays null, made's destructor frees what was built, and the next call
    // tries again.
    if (made->Connect()) connection = std::move(made);
  }
  return connection;
}

bool TPulseConnection::Connect() {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return false;
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), kClientName);
  if (!context_) return false;
  pa_context_set_state_callback(
      context_, [](pa_context*, void* self) { static_cast<TPulseConnection*>(self)->Wake(); },
      this);
  if (pa_threaded_mainloop_start(loop_) < 0) return false;
  // Held from the connect through the state checks, so no change can slip in between a check and
  // its Wait.
  const TLock lock(*this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) return false;
  while (!Settled(pa_context_get_state(context_))) Wait();
  return pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool TPulseConnection::Ready() const {
  const TLock lock(*this);
  return pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool TPulseConnection::HasOutput() const {
  // Lives on this stack frame, which is sound because the wait ends only once the callback has run
  // or the operation is no longer running.
  struct TAnswer {
    const TPulseConnection* connection;
    bool answered = false;
    bool has_output = false;
  } answer{this};
  const TLock lock(*this);
  pa_operation* asked = pa_context_get_server_info(
      context_,
      [](pa_context*, const pa_server_info* info, void* data) {
        auto* given = static_cast<TAnswer*>(data);
        // A failed query passes a null info, which counts as no output.
        given->has_output = info && info->default_sink_name && *info->default_sink_name;
        given->answered = true;
        given->connection->Wake();
      },
      &answer);
  if (!asked) return false;
  while (!answer.answered && pa_operation_get_state(asked) == PA_OPERATION_RUNNING) Wait();
  pa_operation_unref(asked);
  return answer.has_output;
}

TPulseConnection::~TPulseConnection() {
  if (context_) {
    const TLock lock(*this);
    // Cleared first, so that the disconnect's own state change does not call back into the object
    // being destroyed.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  if (loop_) {
    // Called after the lock's scope has closed: stopping joins the thread, which needs the lock to
    // finish.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }
}

}  // namespace kova

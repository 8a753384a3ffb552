// Counts the opens of each file in a folder, as the kernel sees them.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QString>
#include <map>
#include <string>

namespace kova::test {

// How often each file of the folder was opened since it was made.
class TOpenCounter {
 public:
  explicit TOpenCounter(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_OPEN);
  }
  ~TOpenCounter() { close(fd_); }
  TOpenCounter(const TOpenCounter&) = delete;
  TOpenCounter& operator=(const TOpenCounter&) = delete;

  std::map<std::string, int> Opens() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) ++opens_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opens_;
  }

 private:
  int fd_;
  std::map<std::string, int> opens_;
};

}  // namespace kova::test

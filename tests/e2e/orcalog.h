// Orca's debug log as Orca writes it, line by line: a terminal of the test's own that Orca takes
// for its debug file, read all the time so Orca never waits on it.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace kova::e2e {

class TOrcaLog {
 public:
  TOrcaLog();  // check Ready()
  ~TOrcaLog();
  TOrcaLog(const TOrcaLog&) = delete;
  TOrcaLog& operator=(const TOrcaLog&) = delete;

  bool Ready() const { return !path_.isEmpty(); }
  // The path to give Orca's --debug-file.
  const QString& Path() const { return path_; }
  // What Orca has spoken so far, one entry for each "SPEECH OUTPUT" line, in order.
  QStringList Spoken() const;
  // Everything Orca has written so far.
  std::string Text() const;

 private:
  void Read();

  int terminal_ = -1;
  // Held open, so the terminal stays whole between Orca's writes.
  int orca_side_ = -1;
  QString path_;
  mutable std::mutex mutex_;
  std::string text_;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace kova::e2e

// The one place where a failure that ends a command is shown to the player.
#pragma once

#include <QString>
#include <exception>

namespace kova {

// Shows a report. The default is a critical message box with an OK button; tests put their own.
using TReportSink = void (*)(const QString& caption, const QString& text);
void ShowReportBox(const QString& caption, const QString& text);
extern TReportSink ReportSink;

// Reports the failure with the application's title as caption and its message and "。" as text;
// the game's own failures are shown from their message's id.
void ReportException(const std::exception& error);
// The same for a failure that carries no message of its own.
void ReportUnknownException();

// Runs fn, reporting any failure that leaves it, so the event loop goes on.
template <typename Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& error) {
    ReportException(error);
  } catch (...) {
    ReportUnknownException();
  }
}

}  // namespace kova

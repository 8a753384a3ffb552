// The exception reporter.
#include "platform/reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

#include "core/errors.h"
#include "core/messages.h"
#include "platform/modal.h"

namespace kova {

namespace {
// A message box shows text as far as its first zero byte, which a line of a file can hold.
QString Shown(const msg::TMessage& message) {
  return QString::fromUtf8(msg::Text(message).c_str());
}

void Report(const QString& message) {
  ReportSink(Shown(msg::kApplicationTitle), message + Shown(msg::kSentenceEnd));
}

QString MessageOf(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return Shown(msg::kOutOfMemory);
  if (const auto* own = dynamic_cast<const EKovaError*>(&error)) return Shown(own->Message());
  // A failure from outside the game has only its own words.
  return QString::fromUtf8(error.what());
}
}  // namespace

void ShowReportBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  CentreOverMainWindow(box);
  ShowModal(box);
}

TReportSink ReportSink = &ShowReportBox;

void ReportException(const std::exception& error) { Report(MessageOf(error)); }

void ReportUnknownException() { Report(Shown(msg::kUnknownError)); }

}  // namespace kova

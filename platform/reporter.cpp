// The exception reporter.
#include "platform/reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

#include "core/messages.h"
#include "platform/modal.h"

namespace kova {

namespace {
constexpr char kSentenceEnd[] = "。";
// The platform's words for memory that ran out.
constexpr char kOutOfMemory[] = "メモリが不足しています";

void Report(const char* message) {
  ReportSink(QString::fromUtf8(kApplicationTitle),
             QString::fromUtf8(message) + QString::fromUtf8(kSentenceEnd));
}
}  // namespace

void ShowReportBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  CentreOverMainWindow(box);
  ShowModal(box);
}

TReportSink ReportSink = &ShowReportBox;

void ReportException(const std::exception& error) {
  Report(dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? kOutOfMemory : error.what());
}

void ReportUnknownException() { Report(msg::kUnknownError); }

}  // namespace kova

// Each file's own digest after its length, so bytes cannot move from one file to the next
// unnoticed.
#include "platform/setdigest.h"

#include <QByteArray>

namespace kova {

namespace {

// What a file that is not there adds to the digest; no length line can look like it.
constexpr char kAbsentMark[] = "absent\n";

}  // namespace

void TSetDigest::Add(std::string_view bytes) {
  file_.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  size_ += bytes.size();
}

void TSetDigest::EndFile() {
  set_.addData(QByteArray::number(static_cast<qulonglong>(size_)) + '\n' + file_.result() + '\n');
  file_.reset();
  size_ = 0;
}

void TSetDigest::Absent() {
  file_.reset();
  size_ = 0;
  set_.addData(QByteArrayView(kAbsentMark));
}

std::string TSetDigest::Result() const { return set_.result().toHex().toStdString(); }

}  // namespace kova

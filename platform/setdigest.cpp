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
  file_.Add(bytes);
  size_ += bytes.size();
}

void TSetDigest::EndFile() {
  const QByteArray line =
      QByteArray::number(static_cast<qulonglong>(size_)) + '\n' + file_.Result() + '\n';
  set_.Add(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
  file_.Reset();
  size_ = 0;
}

void TSetDigest::Absent() {
  file_.Reset();
  size_ = 0;
  set_.Add(kAbsentMark);
}

std::string TSetDigest::Result() const { return set_.Result().toHex().toStdString(); }

}  // namespace kova

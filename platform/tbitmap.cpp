// Bitmaps: blank ones of a size, and ones loaded from a picture file.
#include "platform/tbitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <algorithm>

#include "core/errors.h"
#include "core/messages.h"
#include "platform/bmpheader.h"
#include "platform/fileexists.h"

namespace kova {

namespace {

constexpr qint64 kReadChunk = qint64{1} << 20;

// Reads the whole file, refusing one too large to hold a picture within the decoder's bounds. The
// file's size sizes the first read; a read that fills its chunk was not at the end, as when the
// file grew meanwhile, and the next chunk follows.
QByteArray ReadBounded(QFile& file) {
  if (file.size() > kMaxFileBytes) throw EInvalidGraphic(msg::kInvalidBitmap);
  QByteArray bytes;
  for (qint64 chunk = file.size() + 1;; chunk = kReadChunk) {
    const qint64 had = bytes.size();
    if (had > kMaxFileBytes) throw EInvalidGraphic(msg::kInvalidBitmap);
    bytes.resize(had + chunk);
    const qint64 got = file.read(bytes.data() + had, chunk);
    bytes.resize(had + std::max<qint64>(got, 0));
    if (got < chunk) return bytes;
  }
}

QImage Decode(const QByteArray& bytes) {
  CheckBitmapFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size())));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The limit is the reader's process-wide one; set here so it always matches the header check.
  QImageReader::setAllocationLimit(kMaxPictureMegabytes);
  QImageReader reader(&buffer, "bmp");
  QImage picture;
  if (!reader.read(&picture)) throw EInvalidGraphic(msg::kInvalidBitmap);
  return picture.convertToFormat(kBitmapFormat);
}

}  // namespace

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

void TBitmap::SetSize(int width, int height) {
  image_ = QImage(width, height, kBitmapFormat);
  image_.fill(kBlankPixel);
}

void TBitmap::LoadFromFile(const std::filesystem::path& name) {
  QFile file(name);
  // Opening a pipe would wait for a writer, and a device may never end.
  if (!FileExists(name) || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    throw EFOpenError(msg::CannotOpen(name.string()));
  }
  const QByteArray bytes = ReadBounded(file);
  // An empty file is an empty picture, not a fault.
  image_ = bytes.isEmpty() ? QImage() : Decode(bytes);
}

}  // namespace kova

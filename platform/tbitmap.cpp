// Bitmaps: blank ones of a size, and ones loaded from a picture file.
#include "platform/tbitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <future>

#include "core/errors.h"
#include "core/messages.h"
#include "platform/bmpheader.h"
#include "platform/fileexists.h"
#include "platform/rawfile.h"

namespace kova {

namespace {

constexpr qint64 kReadChunk = qint64{1} << 20;

// Reads the whole file, refusing one too large to hold a picture within the decoder's bounds. A
// regular file is read in one piece of its own size, so its bytes are copied once.
QByteArray ReadBounded(QFile& file) {
  if (file.size() > kMaxFileBytes) throw EInvalidGraphic(msg::kInvalidBitmap);
  QByteArray bytes(static_cast<qsizetype>(file.size()), Qt::Uninitialized);
  const qint64 got = file.read(bytes.data(), bytes.size());
  bytes.resize(std::max<qint64>(got, 0));
  // A file that grew since its size was taken is read on to its end, within the bound.
  while (!file.atEnd()) {
    const QByteArray chunk = file.read(kReadChunk);
    if (chunk.isEmpty()) break;
    bytes += chunk;
    if (bytes.size() > kMaxFileBytes) throw EInvalidGraphic(msg::kInvalidBitmap);
  }
  return bytes;
}

// Decodes into the picture's own memory when it already has the file's size, so a load into a
// bitmap made at the board's size needs no second picture.
void Decode(const QByteArray& bytes, QImage& picture) {
  CheckBitmapFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size())));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The limit is the reader's process-wide one; set here so it always matches the header check.
  QImageReader::setAllocationLimit(kMaxPictureMegabytes);
  QImageReader reader(&buffer, "bmp");
  if (!reader.read(&picture)) {
    picture = QImage();
    throw EInvalidGraphic(msg::kInvalidBitmap);
  }
  if (picture.format() != kBitmapFormat) picture.convertTo(kBitmapFormat);
}

}  // namespace

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

void TBitmap::SetSize(int width, int height) {
  // The same size keeps the memory it has, which is already in place.
  if (image_.size() != QSize(width, height) || image_.format() != kBitmapFormat) {
    image_ = QImage(width, height, kBitmapFormat);
  }
  image_.fill(kBlankPixel);
}

void TBitmap::LoadFromFile(const std::filesystem::path& name,
                           const std::function<void(std::string_view)>& seen) {
  QFile file;
  // Opening a pipe would wait for a writer, and a device may never end.
  if (!FileExists(name) || !OpenForReading(file, name)) {
    throw EFOpenError(msg::CannotOpen(name.string()));
  }
  const QByteArray bytes = ReadBounded(file);
  const std::string_view whole(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // Seen on a thread of its own while the bytes are decoded here: a digest of a large picture
  // costs about what its decoding does. Waited for before the bytes go, even when decoding throws.
  std::future<void> seeing;
  if (seen) seeing = std::async(std::launch::async, [&seen, whole] { seen(whole); });
  // An empty file is an empty picture, not a fault.
  if (bytes.isEmpty()) {
    image_ = QImage();
  } else {
    Decode(bytes, image_);
  }
  if (seeing.valid()) seeing.get();
}

}  // namespace kova

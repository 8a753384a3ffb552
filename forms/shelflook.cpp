// Reading a shelf item's look through the game's own readers, which open regular files only.
#include "forms/shelflook.h"

#include <QFileInfo>
#include <QImageReader>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/messages.h"
#include "core/puzzlefiles.h"
#include "core/puzzleset.h"
#include "forms/gamekeeper.h"
#include "imaging/solvedpicture.h"
#include "platform/recordsfile.h"
#include "platform/thumbnails.h"
#include "play/records.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

QString Shown(msg::TTextId id) { return QString::fromUtf8(msg::Text(id)); }
QString Filled(msg::TTextId text, std::vector<std::string> args) {
  return QString::fromStdString(msg::Text({text, std::move(args)}));
}

// A missing, unreadable or damaged records file reads as not solved, just as a count of zero does.
// Nothing is locked or set aside here; that is left to the game's own reading.
QString RecordsOf(const fs::path& data_file) {
  const TRecordsBytes read = ReadRecordsFile(RecordsFileOf(PlayedSetDigest(data_file)));
  std::optional<TPuzzleRecords> records;
  if (read.kind == TRecordsBytes::TKind::Read) records = ParseRecords(read.bytes);
  if (!records || records->solved == 0) return Shown(msg::kShelfNotSolved);
  return Filled(msg::kShelfSolved,
                {std::to_string(records->solved), std::to_string(records->fewest_moves)});
}

}  // namespace

TShelfLook LookOfSet(const fs::path& data_file) {
  try {
    const TSetFiles files = SetFilesOf(data_file);
    // A board of its own, so listing a set does not load it into the game's Board.
    TBoard board;
    ReadDataFile(files.data_file, board);
    // The board is square, so one number fills both places of the text: 4 parts give 4 by 4.
    const std::string side = std::to_string(board.parts_num);
    TShelfLook look;
    look.thumbnail = ThumbnailOf(data_file, TThumbSize::Normal, {files.picture_file}, [&] {
      return SolvedPictureOf(data_file, static_cast<int>(TThumbSize::Normal)).picture;
    });
    look.details = Filled(msg::kShelfBoard, {side, side}) + QChar(u'　') + RecordsOf(data_file);
    return look;
  } catch (const std::exception&) {
    // The null image is what makes the model mark the row damaged, show the generic icon and not
    // ask for it again.
    return {QImage(), Shown(msg::kShelfDamaged)};
  }
}

TShelfLook LookOfPicture(const fs::path& picture) {
  const QString name = QString::fromStdString(picture.string());
  // Starts invalid and is set inside the call below, which does not run when a stored thumbnail
  // serves.
  QSize size;
  const QImage thumbnail = ThumbnailOf(picture, TThumbSize::Normal, {}, [&] {
    QImageReader reader(name);
    // Taken before any scaling, so the details tell the picture's full size and not the
    // thumbnail's.
    size = reader.size();
    // Decoded small where the format can, so a large photograph costs little.
    const int side = static_cast<int>(TThumbSize::Normal);
    // If the side were 100, a picture of 4000 by 3000 would be decoded at 100 by 75. A smaller one
    // is not enlarged, and an unknown size, being negative, skips the scaling.
    if (size.width() > side || size.height() > side) {
      reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    }
    return reader.read();
  });
  // Without a size from the call above, the file is asked for it without decoding the picture.
  if (!size.isValid()) size = QImageReader(name).size();
  if (thumbnail.isNull() || !size.isValid()) return {QImage(), Shown(msg::kShelfDamaged)};
  return {thumbnail, Filled(msg::kShelfPictureSize,
                            {std::to_string(size.width()), std::to_string(size.height())})};
}

}  // namespace kova

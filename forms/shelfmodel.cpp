// The shelf's rows and their looks, filled from the loader's thread through queued calls.
#include "forms/shelfmodel.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <utility>

#include "forms/shelflook.h"

namespace kova {

namespace {

// Enough pictures for several screens of rows.
constexpr int kHeldPictures = 600;
constexpr char kSetIconName[] = "application-x-kova100-puzzle";

}  // namespace

TShelfModel::TShelfModel(QObject* parent)
    : QAbstractListModel(parent),
      pictures_(kHeldPictures),
      generic_(QIcon::fromTheme(QString::fromLatin1(kSetIconName),
                                QApplication::style()->standardIcon(QStyle::SP_FileIcon))),
      loader_(std::make_unique<TJobStack>()) {}

TShelfModel::~TShelfModel() { loader_.reset(); }

void TShelfModel::Fill(const TShelfPlaces& places) {
  beginResetModel();
  // What an earlier fill still wanted read is of no use now.
  loader_->DropWaiting();
  // Ten thousand rows take a while to free: the loader frees them once it has listed anew.
  loader_->Post([old = std::move(rows_)] {});
  rows_.clear();
  asked_.clear();
  pictures_.clear();
  endResetModel();
  const int fill = ++fills_;
  // The loader ends before the model does, and a queued call dies with its model.
  loader_->Post([this, places, fill] {
    std::vector<TShelfGroup> groups = ShelfGroups(places);
    QMetaObject::invokeMethod(
        this,
        [this, fill, groups = std::move(groups)]() mutable {
          // Only the newest fill's rows are shown.
          if (fill == fills_) TakeGroups(std::move(groups));
        },
        Qt::QueuedConnection);
  });
}

void TShelfModel::TakeGroups(std::vector<TShelfGroup> groups) {
  std::vector<TRow> rows;
  for (TShelfGroup& group : groups) {
    rows.push_back({group.kind, group.title, {}, {}, true, false});
    for (std::filesystem::path& file : group.files) {
      const QString name = QString::fromStdString(
          (group.kind == TShelfKind::Sets ? file.stem() : file.filename()).string());
      rows.push_back({group.kind, name, std::move(file), {}, false, false});
    }
  }
  beginResetModel();
  rows_ = std::move(rows);
  asked_.assign(rows_.size(), false);
  pictures_.clear();
  endResetModel();
  if (filled) filled();
}

int TShelfModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

Qt::ItemFlags TShelfModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (IsHeading(index.row())) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TShelfModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const TRow& shown = rows_[row];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      if (shown.details.isEmpty()) return shown.name;
      return shown.name + u'\n' + shown.details;
    case Qt::DecorationRole:
      if (IsHeading(row)) return {};
      if (const QPixmap* picture = pictures_.object(row)) return *picture;
      if (!shown.damaged) Want(row);
      return generic_;
    case Qt::FontRole:
      if (IsHeading(row)) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

void TShelfModel::Want(int row) const {
  if (asked_[row]) return;
  asked_[row] = true;
  auto* self = const_cast<TShelfModel*>(this);
  const std::filesystem::path file = rows_[row].file;
  const TShelfKind kind = rows_[row].kind;
  loader_->Post([self, row, file, kind] {
    TShelfLook look = kind == TShelfKind::Sets ? LookOfSet(file) : LookOfPicture(file);
    QMetaObject::invokeMethod(
        self,
        [self, row, file, look = std::move(look)] {
          // A look for a list since filled anew is dropped.
          if (row < self->rowCount() && self->FileAt(row) == file) self->TakeLook(row, look);
        },
        Qt::QueuedConnection);
  });
}

void TShelfModel::TakeLook(int row, const TShelfLook& look) {
  TRow& shown = rows_[row];
  shown.details = look.details;
  shown.look_read = true;
  shown.damaged = look.thumbnail.isNull();
  asked_[row] = false;
  if (!shown.damaged) {
    const QImage small =
        look.thumbnail.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pictures_.insert(row, new QPixmap(QPixmap::fromImage(small)));
  }
  const QModelIndex index = this->index(row);
  Q_EMIT dataChanged(index, index);
}

}  // namespace kova

// The shelf's list: a heading row for each group and a row for each of its files, the looks of
// the rows in view read on a thread of their own and kept for the most recently shown only.
#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QIcon>
#include <QPixmap>
#include <filesystem>
#include <memory>
#include <vector>

#include "forms/shelfgroups.h"
#include "platform/jobstack.h"

namespace kova {

struct TShelfLook;

class TShelfModel : public QAbstractListModel {
  Q_OBJECT
 public:
  // The side of the pictures the rows show.
  static constexpr int kIconSide = 64;

  explicit TShelfModel(QObject* parent = nullptr);
  ~TShelfModel() override;

  // Lists the places' groups on the loader's thread; the rows come when they are read.
  void Fill(const TShelfPlaces& places);
  // Told once the rows of a fill are in.
  std::function<void()> filled;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The file of a row and what it is; an empty path for a heading.
  const std::filesystem::path& FileAt(int row) const { return rows_[row].file; }
  TShelfKind KindAt(int row) const { return rows_[row].kind; }
  bool IsHeading(int row) const { return rows_[row].file.empty(); }
  // Whether the row's look has been read.
  bool LookRead(int row) const { return rows_[row].look_read; }

 private:
  struct TRow {
    TShelfKind kind = TShelfKind::Sets;
    QString name;
    std::filesystem::path file;
    QString details;
    bool look_read = false;
    bool damaged = false;
  };

  void TakeGroups(std::vector<TShelfGroup> groups);
  void TakeLook(int row, const TShelfLook& look);
  // Asks for the row's look when none is shown or on its way.
  void Want(int row) const;

  std::vector<TRow> rows_;
  // Counts the fills, so that the rows of one asked for before the last are dropped.
  int fills_ = 0;
  // Only the pictures of rows shown lately are held, so a long list costs little memory.
  mutable QCache<int, QPixmap> pictures_;
  mutable std::vector<bool> asked_;
  QIcon generic_;
  // Made last, so it ends first: no job outlives what it reports to.
  std::unique_ptr<TJobStack> loader_;
};

}  // namespace kova

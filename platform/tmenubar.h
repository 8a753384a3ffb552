// The window's menu bar as the original's was: items that do not fit on one line wrap onto the
// next, so every item stays visible on any window width. Keys meant for the menu stay in it, the
// item they chose shows, and the window has the keyboard back as soon as the menu is left (by
// keys, or by a click elsewhere in the window).
#pragma once

#include <QList>
#include <QMenuBar>
#include <QPointer>
#include <QRect>

namespace kova {

class TMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  explicit TMenuBar(QWidget* parent);

  int heightForWidth(int width) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void actionEvent(QActionEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Where each item stands at this width, in the order of actions(); empty for hidden items.
  QList<QRect> ItemRects(int width) const;
  // The item at this point, or null.
  QAction* ItemAt(const QPoint& at) const;
  int RowCount(int width) const;
  void SetHovered(QAction* item);
  // True while the menu is in use: an item highlighted by keys or a drop-down open.
  bool HasKeyboard() const;

  QPointer<QAction> hovered_;
  QPointer<QAction> pressed_;
};

}  // namespace kova

// The wrapping menu bar.
#include "platform/tmenubar.h"

#include <QActionEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace kova {

namespace {
// The one-line bar's extension button, which would hide items behind it.
bool IsExtensionButton(const QObject* object, const QObject* bar) {
  return object->parent() == bar && qobject_cast<const QToolButton*>(object) != nullptr;
}
}  // namespace

TMenuBar::TMenuBar(QWidget* parent) : QMenuBar(parent) {
  // The menu stays in the window, so the client area is always the room under it.
  setNativeMenuBar(false);
  setMouseTracking(true);
  for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    button->installEventFilter(this);
    button->hide();
  }
}

// Items keep the size and the first item the place that the one-line bar gives them; an item
// that does not fit after others on its line starts the next line.
QList<QRect> TMenuBar::ItemRects(int width) const {
  QList<QRect> rects;
  const QList<QAction*> items = actions();
  QPoint start;
  bool started = false;
  QPoint at;
  for (QAction* item : items) {
    const QRect one_line = actionGeometry(item);
    if (!item->isVisible() || one_line.isEmpty()) {
      rects << QRect();
      continue;
    }
    if (!started) {
      start = at = one_line.topLeft();
      started = true;
    }
    const int right_margin = start.x();
    if (at.x() > start.x() && at.x() + one_line.width() > width - right_margin)
      at = QPoint(start.x(), at.y() + one_line.height());
    rects << QRect(at, one_line.size());
    at.rx() += one_line.width();
  }
  return rects;
}

QAction* TMenuBar::ItemAt(const QPoint& at) const {
  const QList<QRect> rects = ItemRects(width());
  const QList<QAction*> items = actions();
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (rects.at(i).contains(at)) return items.at(i);
  }
  return nullptr;
}

int TMenuBar::RowCount(int width) const {
  QList<int> tops;
  for (const QRect& rect : ItemRects(width)) {
    if (!rect.isNull() && !tops.contains(rect.top())) tops << rect.top();
  }
  return std::max<int>(1, static_cast<int>(tops.size()));
}

int TMenuBar::heightForWidth(int width) const {
  const int one_line = QMenuBar::heightForWidth(width);
  const QList<QAction*> items = actions();
  if (items.isEmpty()) return one_line;
  const int item_height = actionGeometry(items.first()).height();
  return one_line + (RowCount(width) - 1) * item_height;
}

bool TMenuBar::eventFilter(QObject* watched, QEvent* event) {
  // A press elsewhere in the window leaves the menu used by keys; the window's own handle sees
  // every press in it before the control under the pointer does.
  if (event->type() == QEvent::MouseButtonPress && watched == window()->windowHandle() &&
      HasKeyboard() && hasFocus()) {
    const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
    if (!rect().contains(mapFromGlobal(at.toPoint()))) clearFocus();
  }
  if (IsExtensionButton(watched, this) && event->type() == QEvent::ShowToParent) {
    static_cast<QWidget*>(watched)->hide();
  }
  // A drop-down that the one-line bar placed under its item there follows the item to where the
  // lines put it, keeping the bar's own turns at the screen's edges.
  if (event->type() == QEvent::Show) {
    auto* menu = qobject_cast<QMenu*>(watched);
    const QList<QAction*> items = actions();
    const QList<QRect> rects = ItemRects(width());
    for (qsizetype i = 0; menu != nullptr && i < items.size(); ++i) {
      if (items.at(i)->menu() != menu) continue;
      menu->move(menu->pos() + rects.at(i).topLeft() - actionGeometry(items.at(i)).topLeft());
    }
  }
  return QMenuBar::eventFilter(watched, event);
}

void TMenuBar::actionEvent(QActionEvent* event) {
  if (event->type() == QEvent::ActionAdded) {
    if (QMenu* menu = event->action()->menu()) menu->installEventFilter(this);
  }
  QMenuBar::actionEvent(event);
}

void TMenuBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionMenuItem area;
  area.initFrom(this);
  area.menuItemType = QStyleOptionMenuItem::EmptyArea;
  area.checkType = QStyleOptionMenuItem::NotCheckable;
  area.rect = rect();
  area.menuRect = rect();
  style()->drawControl(QStyle::CE_MenuBarEmptyArea, &area, &painter, this);

  const QList<QAction*> items = actions();
  const QList<QRect> rects = ItemRects(width());
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (rects.at(i).isNull()) continue;
    QStyleOptionMenuItem option;
    initStyleOption(&option, items.at(i));
    option.rect = rects.at(i);
    // The item the keys chose shows as a pressed one, also with no drop-down open, so that the
    // player sees that the menu has the keyboard.
    const bool chosen = items.at(i) == pressed_ || (HasKeyboard() && items.at(i) == activeAction());
    if (items.at(i) == hovered_ || chosen) {
      option.state |= QStyle::State_Selected;
      if (chosen) option.state |= QStyle::State_Sunken;
    }
    painter.setClipRect(option.rect);
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
  }
}

void TMenuBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QAction* item = ItemAt(event->position().toPoint());
  if (item == nullptr || !item->isEnabled()) return;
  if (QMenu* menu = item->menu()) {
    // A second press on an open drop-down's item closes it.
    if (menu->isVisible()) {
      menu->hide();
    } else {
      setActiveAction(item);
    }
    return;
  }
  pressed_ = item;
  update();
}

void TMenuBar::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(ItemAt(event->position().toPoint()));
}

void TMenuBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QAction* item = pressed_;
  pressed_ = nullptr;
  update();
  if (item != nullptr && item == ItemAt(event->position().toPoint())) item->trigger();
}

void TMenuBar::leaveEvent(QEvent* event) {
  SetHovered(nullptr);
  QMenuBar::leaveEvent(event);
}

// Hovering is drawn by this bar alone, so an active item is one the keys or a drop-down chose.
bool TMenuBar::HasKeyboard() const { return activeAction() != nullptr; }

// The bar keeps the focus after the keys leave the menu when no control had it before, and would
// then swallow Escape: it gives the focus up, and a key it gets without the menu in use goes on
// to the window. Every key while the menu is in use stays with the menu, also one that an open
// drop-down hands on to the bar.
void TMenuBar::keyPressEvent(QKeyEvent* event) {
  if (HasKeyboard()) {
    QMenuBar::keyPressEvent(event);
    event->accept();
  } else {
    event->ignore();
  }
  if (!HasKeyboard() && hasFocus()) clearFocus();
}

void TMenuBar::showEvent(QShowEvent* event) {
  QMenuBar::showEvent(event);
  if (QWindow* handle = window()->windowHandle()) handle->installEventFilter(this);
}

void TMenuBar::SetHovered(QAction* item) {
  if (hovered_ == item) return;
  hovered_ = item;
  update();
}

}  // namespace kova

// The mark of a hint: a dashed frame inside the cell where the hinted part belongs, unlike the
// cursor's solid rings in pattern as well as colour.
#pragma once

#include <QWidget>

#include "platform/zoomedwidget.h"

namespace kova {

class THintFrame : public TZoomedWidget {
  Q_OBJECT
 public:
  explicit THintFrame(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kova

// The panel control: a flat or bevelled box that swallows the pointer, reporting presses and
// releases.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRgb>
#include <QWidget>

#include "platform/capture.h"
#include "platform/zoom.h"

namespace kova {

// The Windows 3.1 system colours a panel is painted with.
inline constexpr QRgb kBtnFace = qRgb(192, 192, 192);
inline constexpr QRgb kBtnHighlight = qRgb(255, 255, 255);
inline constexpr QRgb kBtnShadow = qRgb(128, 128, 128);
inline constexpr QRgb kWindowFrame = qRgb(0, 0, 0);

class TPanel : public QWidget, public TPointerHolder {
  Q_OBJECT
 public:
  enum class TBevel { None, Lowered, Raised };
  enum class TBorderStyle { None, Single };

  // A panel as it comes: outer bevel raised 1 pixel, no inner bevel, no border line, button face.
  explicit TPanel(QWidget* parent);
  ~TPanel() override;

  void SetBevelOuter(TBevel bevel);
  void SetBevelInner(TBevel bevel);
  void SetBevelWidth(int width);
  void SetBorderWidth(int width);
  void SetBorderStyle(TBorderStyle style);
  void SetColor(const QColor& color);

  TBevel BevelOuter() const { return bevel_outer_; }
  TBevel BevelInner() const { return bevel_inner_; }
  int BevelWidth() const { return bevel_width_; }
  int BorderWidth() const { return border_width_; }
  TBorderStyle BorderStyle() const { return border_style_; }
  QColor Color() const { return color_; }

  // The frame drawn at this zoom, its lines as wide as the zoom makes them; the panel's geometry
  // is its owner's to scale.
  void SetZoom(const TZoom& zoom);

  // The room inside the border line, the bevels and the border, in the panel's coordinates.
  QRect InsideRect() const;
  // Makes child fill the inside, now and whenever the panel or its frame changes.
  void AlignClient(QWidget& child);
  // Places and sizes the panel. The aligned child follows at once, also while the panel is hidden,
  // which a plain setGeometry leaves until the panel is next shown.
  void SetBounds(const QRect& bounds);

  void CancelHold() override;

 Q_SIGNALS:
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FrameChanged();

  TBevel bevel_outer_ = TBevel::Raised;
  TBevel bevel_inner_ = TBevel::None;
  int bevel_width_ = 1;
  int border_width_ = 0;
  TBorderStyle border_style_ = TBorderStyle::None;
  QColor color_{kBtnFace};
  TZoom zoom_;
  QPointer<QWidget> client_;
};

}  // namespace kova

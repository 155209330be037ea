#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "controls/OleColor.h"

namespace vantrel {

// A text label that behaves like a web link: link colour, hover colour and underline while the
// pointer is over it, a hand cursor, and Click on a press and release over it, or on Enter or
// Space once Tab has brought the focus to it. The caption is also its accessible name and
// tooltip. The caption font is the widget's font; a disabled label draws grey and raises nothing.
class VantrelLink : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(OleColor ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(OleColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(OleColor HoverColor READ HoverColor WRITE SetHoverColor)
  Q_PROPERTY(bool Center READ Center WRITE SetCenter)

 public:
  // A new label reads "Link", centred, on the button-face background.
  explicit VantrelLink(QWidget* parent = nullptr);

  // The text shown.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // Caption colour.
  OleColor ForeColor() const { return foreColor_; }
  void SetForeColor(OleColor color);
  // Background colour.
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor color);
  // Caption colour while the pointer is over the label.
  OleColor HoverColor() const { return hoverColor_; }
  void SetHoverColor(OleColor color);
  // Centre the caption in the label; false: draw it at the top left corner.
  bool Center() const { return center_; }
  void SetCenter(bool center);

  // Raises Click as a press and release over the label would, unless it is disabled.
  void Activate();

  // Where the caption is drawn, in pixels from the label's corner.
  QPoint TextPosition() const { return textPosition_; }
  // True while the pointer is over the label (and captured by it).
  bool Hovering() const { return hovering_; }

  QSize sizeHint() const override;

 signals:
  // A mouse button went down on the label and came up over it.
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PlaceText();
  void SetHovering(bool hovering);

  QString caption_;
  OleColor foreColor_;
  OleColor backColor_;
  OleColor hoverColor_;
  bool center_ = true;
  bool pressed_ = false;
  bool hovering_ = false;
  QPoint textPosition_;
};

}  // namespace vantrel

#pragma once

#include <QPixmap>
#include <QWidget>

namespace vantrel::autoupdate {

// A picture button cut from a sprite sheet: the region at (PictureX, PictureY) as large as the
// button, and while the pointer is over it the region one button height lower. It holds the
// pointer while it hovers, so it sees the pointer leave, and clicks only when a button is
// released over it.
class VantrelHotspot : public QWidget {
  Q_OBJECT

 public:
  explicit VantrelHotspot(QWidget* parent = nullptr);

  int PictureX() const { return pictureX_; }
  int PictureY() const { return pictureY_; }
  const QPixmap& Picture() const { return picture_; }
  void SetPictureX(int x);
  void SetPictureY(int y);
  void SetPicture(const QPixmap& picture);

  bool Hovering() const { return hovering_; }

 signals:
  void PropertyChanged(const QString& name);
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetHovering(bool hovering);

  int pictureX_ = 0;
  int pictureY_ = 0;
  QPixmap picture_;
  bool hovering_ = false;
};

}  // namespace vantrel::autoupdate

#pragma once
// A picture control: shows a pixmap or a live image at its top left (or
// centred), clipped to the control, with a transparent background. It
// ignores the mouse; the editing views and the live pictures build on it.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tuvik::ui {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent, const QString& name, QRect place, int tag = 0);

  void setPixmap(const QPixmap* pixmap);  // not owned; nullptr shows nothing
  void setImage(const QImage* image);     // not owned; repainted on update()
  void setCentred(bool centred) { centred_ = centred; }
  const QPixmap* pixmap() const { return pixmap_; }
  int tag() const { return tag_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Draws the picture or image as the control shows it.
  void paint(QPainter& painter) const;

 private:
  const QPixmap* pixmap_ = nullptr;
  const QImage* image_ = nullptr;
  bool centred_ = false;
  int tag_;
};

}  // namespace tuvik::ui

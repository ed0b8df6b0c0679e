#pragma once
// A picture control: shows a pixmap or a live image at its top left (or
// centred), clipped to the control, with a transparent background. It
// ignores the mouse; the editing views and the live pictures build on it.
// In a zoomed window an image is enlarged pixel by pixel, and a picture
// given by a source is painted anew at the zoomed size.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace tuvik::ui {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent, const QString& name, QRect place, int tag = 0);

  // The picture for this control's tag at a zoom (1 = 100%).
  using PictureSource = const QPixmap& (*)(int tag, double zoom);

  void setPixmap(const QPixmap* pixmap);  // not owned; nullptr shows nothing
  void setPicture(PictureSource source);  // the pixmap for the zoom in use
  void setImage(const QImage* image);     // not owned; repainted on update()
  void setCentered(bool centered) { centered_ = centered; }
  const QPixmap* pixmap() const;
  int tag() const { return tag_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Draws the picture or image as the control shows it.
  void paint(QPainter& painter) const;
  // The same, only what lies in `exposed`.
  void paint(QPainter& painter, const QRect& exposed) const;

 private:
  void paintZoomed(QPainter& painter, const QRect& exposed, double zoom) const;
  void paintEnlarged(QPainter& painter, const QRect& exposed, double zoom) const;

  mutable QImage enlarged_;           // the last enlarged part of the image
  mutable std::vector<int> columns_;  // its image column per zoomed column

  const QPixmap* pixmap_ = nullptr;
  PictureSource source_ = nullptr;
  const QImage* image_ = nullptr;
  bool centered_ = false;
  int tag_;
};

}  // namespace tuvik::ui

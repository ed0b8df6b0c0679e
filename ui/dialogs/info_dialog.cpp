#include "ui/dialogs/info_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "base/build_info.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"

namespace tuvik::ui {

namespace {

QFrame* makeBox(QWidget* parent, const char* name, QRect place) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setFrameStyle(QFrame::Box | QFrame::Sunken);
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& text, int pixels,
                  bool italic) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setItalic(italic);
  label->setFont(f);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  return label;
}

}  // namespace

InfoDialog::InfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("InfoForm");
  setWindowTitle("Tuvik");
  setFixedSize(290, 145);
  setModal(true);
  makeBox(this, "Bevel2", QRect(8, 8, 273, 97));
  auto* image = new PictureBox(this, "Image1", QRect(24, 24, 68, 68));
  image->setPixmap(&infoPicture());
  makeBox(this, "Bevel1", QRect(24, 24, 69, 69));
  makeLabel(this, "Label1", QRect(96, 24, 169, 25), "Tuvik", 21, false);
  makeLabel(this, "Label3", QRect(95, 48, 170, 17), QString("version ") + kFeatureVersion, 11, true);
  makeLabel(this, "Label2", QRect(103, 72, 170, 17), "by the Tuvik team", 11, false);
  // The way to the command guide, beside the OK button.
  makeLabel(this, "GuideLabel", QRect(8, 116, 196, 17), "Press F1 to open the guide.", 11, false);
  auto* ok = new QPushButton(buttonGlyph(Glyph::Ok), "OK", this);
  ok->setObjectName("BitBtn1");
  ok->setGeometry(208, 112, 73, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void InfoDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

}  // namespace tuvik::ui

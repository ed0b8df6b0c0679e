#include "ui/dialogs/info_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "base/build_info.h"
#include "base/translation.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/window/language.h"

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

// Gives `label` the text in the largest pixel size up to `pixels` in which
// it fits its width: a longer language's words are made smaller, never cut.
void setFittingText(QLabel* label, const QString& text, int pixels) {
  QFont f = label->font();
  f.setPixelSize(pixels);
  while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > label->width())
    f.setPixelSize(f.pixelSize() - 1);
  label->setFont(f);
  label->setText(text);
}

}  // namespace

InfoDialog::InfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("InfoForm");
  setWindowTitle("Tuvik");
  setFixedSize(290, 177);
  setModal(true);
  makeBox(this, "Bevel2", QRect(8, 8, 273, 97));
  auto* image = new PictureBox(this, "Image1", QRect(24, 24, 68, 68));
  image->setPixmap(&infoPicture());
  makeBox(this, "Bevel1", QRect(24, 24, 69, 69));
  makeLabel(this, "Label1", QRect(96, 24, 169, 25), "Tuvik", 21, false);
  version_ = makeLabel(this, "Label3", QRect(95, 48, 170, 17), QString(), 11, true);
  author_ = makeLabel(this, "Label2", QRect(103, 72, 170, 17), QString(), 11, false);
  // The way to the command guide, beside the OK button.
  guideHint_ = makeLabel(this, "GuideLabel", QRect(8, 116, 196, 17), QString(), 11, false);
  ok_ = new QPushButton(buttonGlyph(Glyph::Ok), QString(), this);
  ok_->setObjectName("BitBtn1");
  ok_->setGeometry(208, 112, 73, 25);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // The language, below the rest so that nothing above moves.
  languageLabel_ = makeLabel(this, "LanguageLabel", QRect(8, 148, 96, 17), QString(), 11, false);
  languageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  languages_ = new QComboBox(this);
  languages_->setObjectName("LanguageBox");
  languages_->setFont(languageLabel_->font());
  languages_->setGeometry(108, 144, 173, 25);
  languages_->addItem(QString(), QString());
  for (const char* code : kLanguageCodes)
    languages_->addItem(nativeLanguageName(code), QString::fromLatin1(code));
  const QSettings settings;
  const int saved = languages_->findData(QString::fromStdString(savedLanguage(settings)));
  languages_->setCurrentIndex(saved > 0 ? saved : 0);
  languageLabel_->setBuddy(languages_);
  connect(languages_, &QComboBox::activated, this, &InfoDialog::onLanguageChosen);
  retranslateUi();
}

void InfoDialog::retranslateUi() {
  setFittingText(version_,
                 QCoreApplication::translate("InfoDialog", "version %1").arg(QLatin1String(kFeatureVersion)),
                 11);
  setFittingText(author_, QCoreApplication::translate("InfoDialog", "by the Tuvik team"), 11);
  setFittingText(guideHint_, QCoreApplication::translate("InfoDialog", "Press F1 to open the guide."), 11);
  ok_->setText(QCoreApplication::translate("InfoDialog", "OK"));
  languages_->setItemText(0, QCoreApplication::translate("InfoDialog", "Like the computer"));
  // The list takes the room the label leaves.
  const QString label = QCoreApplication::translate("InfoDialog", "Language:");
  const int labelWidth = QFontMetrics(languageLabel_->font()).horizontalAdvance(label) + 2;
  languageLabel_->setText(label);
  languageLabel_->setGeometry(8, 148, labelWidth, 17);
  languages_->setGeometry(14 + labelWidth, 144, 281 - 14 - labelWidth, 25);
}

void InfoDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void InfoDialog::onLanguageChosen(int index) {
  const std::string code = languages_->itemData(index).toString().toStdString();
  QSettings settings;
  saveLanguage(settings, code);
  useLanguage(code.empty() ? systemLanguage(QProcessEnvironment::systemEnvironment()) : code);
}

void InfoDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

}  // namespace tuvik::ui

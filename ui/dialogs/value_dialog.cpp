#include "ui/dialogs/value_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "base/translation.h"
#include "model/command_table.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/window/text.h"
#include "ui/window/zoom.h"
#include "vars/integer_text.h"
#include "vars/real6.h"

namespace tuvik::ui {

QStringList nameFiltersFrom(const std::string& filter) {
  const QStringList parts = toQt(filter).split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    result << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return result;
}

QColor colorFromNumber(int32_t number) {
  const auto n = static_cast<uint32_t>(number);
  return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF),
                static_cast<int>((n >> 16) & 0xFF));
}

int32_t numberFromColor(const QColor& color) {
  return static_cast<int32_t>(color.blue() * 65536 + color.green() * 256 + color.red());
}

namespace {

// The dialog's places at 100%, before a long prompt widens it.
constexpr QSize kDialogSize{406, 129};
constexpr QRect kFirstPromptRect{32, 12, 129, 17};
constexpr QRect kSecondPromptRect{24, 44, 137, 17};
constexpr QRect kValueEdit1Rect{168, 8, 201, 21};
constexpr QRect kValueEdit2Rect{168, 40, 201, 21};
constexpr QRect kAbsoluteCheckRect{168, 72, 185, 17};
constexpr QRect kFileNameBtnRect{376, 8, 25, 25};
constexpr QRect kOkBtnRect{8, 96, 75, 25};
constexpr QRect kCancelBtnRect{296, 96, 75, 25};

QLabel* makeLabel(QWidget* parent, const char* name, QRect place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, QRect place) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  return edit;
}

// What the edit box gives back: the value as it was when it was not
// changed (whatever its bytes), else the typed text in the given form.
std::string editedValue(const QLineEdit* edit, const std::string& original,
                        std::string (*encode)(const QString&)) {
  if (edit->text() == toQt(original)) return original;
  return encode(edit->text());
}

}  // namespace

ValueDialog::ValueDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("ValueForm");
  setFixedSize(kDialogSize);
  setModal(true);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(8);
  setFont(f);

  iconBox_ = new PictureBox(this, "ActImg", QRect(8, 8, 25, 25));
  firstPrompt_ = makeLabel(this, "MesgLbl1", kFirstPromptRect);
  secondPrompt_ = makeLabel(this, "MesgLbl2", kSecondPromptRect);
  valueEdit1_ = makeEdit(this, "ValueEdit1", kValueEdit1Rect);
  valueEdit2_ = makeEdit(this, "ValueEdit2", kValueEdit2Rect);
  absoluteCheck_ = new QCheckBox(this);
  absoluteCheck_->setObjectName("AbsoluteCheck");
  absoluteCheck_->setGeometry(kAbsoluteCheckRect);
  fileNameBtn_ = new QPushButton("...", this);
  fileNameBtn_->setObjectName("FileNameBtn");
  fileNameBtn_->setGeometry(kFileNameBtnRect);
  fileNameBtn_->setAutoDefault(false);
  okBtn_ = new QPushButton(buttonGlyph(Glyph::Ok), QString(), this);
  okBtn_->setObjectName("BitBtn2");
  okBtn_->setGeometry(kOkBtnRect);
  okBtn_->setDefault(true);
  cancelBtn_ = new QPushButton(buttonGlyph(Glyph::Cancel), QString(), this);
  cancelBtn_->setObjectName("BitBtn1");
  cancelBtn_->setGeometry(kCancelBtnRect);
  cancelBtn_->setAutoDefault(false);
  // Their pictures are painted anew at the window's zoom.
  okBtn_->setProperty(kGlyphProperty, static_cast<int>(Glyph::Ok));
  cancelBtn_->setProperty(kGlyphProperty, static_cast<int>(Glyph::Cancel));

  setTabOrder(valueEdit1_, valueEdit2_);
  setTabOrder(valueEdit2_, okBtn_);
  setTabOrder(okBtn_, cancelBtn_);
  setTabOrder(cancelBtn_, absoluteCheck_);
  setTabOrder(absoluteCheck_, fileNameBtn_);

  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  connect(fileNameBtn_, &QPushButton::clicked, this, &ValueDialog::onFileNameClicked);
  retranslateUi();

  chooseColor_ = [this](const QColor& initial) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(initial, this);
    if (!c.isValid()) return std::nullopt;
    return c;
  };
  chooseFile_ = [this](const QString& fileName, const QStringList& filters) -> std::optional<QString> {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.setDirectory(QDir::current());
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
}

void ValueDialog::editActionValues(Action& action) {
  const CommandInfo* info = findCommand(action.code);
  if (info == nullptr) return;
  switch (info->editor) {
    case ValueEditor::OneValue:
      editOneValue(action, *info);
      break;
    case ValueEditor::TwoValues:
      editTwoValues(action, *info);
      break;
    case ValueEditor::FileName:
      editFileValue(action, *info);
      break;
    case ValueEditor::Color:
      editColorValue(action);
      break;
    case ValueEditor::None:
      break;
  }
}

void ValueDialog::editColorValue(Action& action) {
  const int32_t number = parseIntegerText(action.value1);
  const std::optional<QColor> chosen = chooseColor_(colorFromNumber(number));
  if (chosen && chosen->isValid()) action.value1 = std::to_string(numberFromColor(*chosen));
}

void ValueDialog::editOneValue(Action& action, const CommandInfo& info) {
  firstPrompt_->setText(translatedText("ValuePrompt", info.prompt1));
  valueEdit1_->setText(toQt(action.value1));
  firstPrompt_->show();
  valueEdit1_->show();
  secondPrompt_->hide();
  valueEdit2_->hide();
  absoluteCheck_->setVisible(info.takesAbsolute());
  absoluteCheck_->setChecked(action.absolute == 1);
  fileNameBtn_->hide();
  fitPrompts();
  showIcon(action);
  if (runModal()) {
    action.value1 = editedValue(valueEdit1_, action.value1, fromQtText);
    action.absolute = absoluteCheck_->isChecked() ? 1 : 0;
  }
}

void ValueDialog::editTwoValues(Action& action, const CommandInfo& info) {
  firstPrompt_->setText(translatedText("ValuePrompt", info.prompt1));
  secondPrompt_->setText(translatedText("ValuePrompt", info.prompt2));
  absoluteCheck_->setVisible(info.takesAbsolute());
  valueEdit1_->setText(toQt(action.value1));
  valueEdit2_->setText(toQt(action.value2));
  firstPrompt_->show();
  secondPrompt_->show();
  valueEdit1_->show();
  valueEdit2_->show();
  absoluteCheck_->setChecked(action.absolute == 1);
  fileNameBtn_->hide();
  fitPrompts();
  showIcon(action);
  if (runModal()) {
    action.value1 = editedValue(valueEdit1_, action.value1, fromQtText);
    action.value2 = editedValue(valueEdit2_, action.value2, fromQtText);
    action.absolute = absoluteCheck_->isChecked() ? 1 : 0;
  }
}

void ValueDialog::editFileValue(Action& action, const CommandInfo& info) {
  firstPrompt_->setText(translatedText("ValuePrompt", info.prompt1));
  absoluteCheck_->setVisible(info.takesAbsolute());
  filter_ = translated("FileFilter", info.fileFilter);
  valueEdit1_->setText(toQt(action.value1));
  firstPrompt_->show();
  valueEdit1_->show();
  secondPrompt_->hide();
  valueEdit2_->hide();
  absoluteCheck_->setChecked(action.absolute == 1);
  fileNameBtn_->show();
  fitPrompts();
  showIcon(action);
  if (runModal()) {
    // File names stay in the file system's own encoding.
    action.value1 = editedValue(valueEdit1_, action.value1, fromQt);
    action.absolute = absoluteCheck_->isChecked() ? 1 : 0;
  }
}

void ValueDialog::onFileNameClicked() {
  const std::optional<QString> chosen = chooseFile_(valueEdit1_->text(), nameFiltersFrom(filter_));
  if (!chosen || chosen->isEmpty()) return;
  const QFileInfo info(*chosen);
  valueEdit1_->setText(info.fileName());
  // The bare name is looked up in the current folder when the action runs.
  QDir::setCurrent(info.absolutePath());
}

void ValueDialog::retranslateUi() {
  setWindowTitle(QCoreApplication::translate("ValueDialog", "Supply a value"));
  absoluteCheck_->setText(QCoreApplication::translate("ValueDialog", "Absolute"));
  okBtn_->setText(QCoreApplication::translate("ValueDialog", "OK"));
  cancelBtn_->setText(QCoreApplication::translate("ValueDialog", "Cancel"));
}

void ValueDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void ValueDialog::fitPrompts() {
  // Measured in the zoomed font, counted in 100% pixels: the controls keep
  // their zoomed places, moved right by what the prompts need.
  const double zoom = zoomOf(this);
  const QFontMetrics metrics(font());
  int extra = 0;
  for (const auto& [prompt, room] : {std::pair{firstPrompt_, kFirstPromptRect.width()},
                                     std::pair{secondPrompt_, kSecondPromptRect.width()}}) {
    if (!prompt->isVisibleTo(this)) continue;
    const int needed = static_cast<int>(std::ceil(metrics.horizontalAdvance(prompt->text()) / zoom));
    extra = std::max(extra, needed - room);
  }
  setFixedSize(zoomed(kDialogSize + QSize(extra, 0), zoom));
  placeZoomed(firstPrompt_, kFirstPromptRect.adjusted(0, 0, extra, 0));
  placeZoomed(secondPrompt_, kSecondPromptRect.adjusted(0, 0, extra, 0));
  const std::pair<QWidget*, QRect> moved[] = {{valueEdit1_, kValueEdit1Rect},
                                              {valueEdit2_, kValueEdit2Rect},
                                              {absoluteCheck_, kAbsoluteCheckRect},
                                              {fileNameBtn_, kFileNameBtnRect},
                                              {cancelBtn_, kCancelBtnRect}};
  for (const auto& [widget, place] : moved) placeZoomed(widget, place.translated(extra, 0));
}

void ValueDialog::showIcon(const Action& action) {
  // Painted for the zoom, so that it is as sharp as the strips' icons.
  iconBox_->setPixmap(&commandIcon(action.code, zoomOf(this)));
}

bool ValueDialog::runModal() { return exec() == QDialog::Accepted; }

void ValueDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
  valueEdit1_->setFocus();
  valueEdit1_->selectAll();
}

}  // namespace tuvik::ui

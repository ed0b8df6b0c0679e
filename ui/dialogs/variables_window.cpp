#include "ui/dialogs/variables_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStaticText>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "base/colors.h"
#include "base/run_error.h"
#include "base/run_state.h"
#include "ui/window/accessible_item.h"
#include "ui/window/keyboard_focus.h"
#include "ui/window/text.h"
#include "vars/variables.h"

namespace tuvik::ui {

namespace {

// Every word the window says, in one place.
struct Words {
  const char* title;
  const char* nameHeader;
  const char* valueHeader;
  const char* builtinSection;             // %1: how many
  const char* programSection;             // %1: how many
  const char* turtle;                     // place, heading, direction, size, color
  std::array<const char*, 8> directions;  // from 0 degrees, counterclockwise in steps of 45
  std::array<std::pair<int32_t, const char*>, 8> colors;
  const char* mixedColor;   // red, green, blue
  const char* colorNumber;  // a number that is no color
  const char* noKey;
  const char* lastKey;  // %1: the key
  std::array<std::pair<char, const char*>, 6> keyNames;
  const char* keyNumber;               // a key without a picture of its own
  const char* mouse;                   // place, buttons
  std::array<const char*, 4> buttons;  // none, left, right, both
  const char* exact;                   // the button and the view it opens
  // What screen readers hear.
  const char* sentencesName;
  const char* sentencesHelp;
  const char* listName;
  const char* listHelp;
  const char* folded;    // %1: the group
  const char* unfolded;  // %1: the group
  const char* groupHelp;
  const char* row;         // %1: name, %2: value
  const char* roundedRow;  // %1: name, %2: the value rounded
  const char* noName;      // the empty name
  const char* exactValue;  // %1: the exact value
  const char* exactHelp;
  const char* exactTextHelp;
};

constexpr Words kWords{
    QT_TRANSLATE_NOOP("VariablesWindow", "Variables"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Name"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Value"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Built-in variables (%1)"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Your variables (%1)"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Turtle at %1, %2, facing %3\u00b0 (%4), size %5%, color %6"),
    {QT_TRANSLATE_NOOP("VariablesWindow", "right"), QT_TRANSLATE_NOOP("VariablesWindow", "up and right"),
     QT_TRANSLATE_NOOP("VariablesWindow", "up"), QT_TRANSLATE_NOOP("VariablesWindow", "up and left"),
     QT_TRANSLATE_NOOP("VariablesWindow", "left"), QT_TRANSLATE_NOOP("VariablesWindow", "down and left"),
     QT_TRANSLATE_NOOP("VariablesWindow", "down"), QT_TRANSLATE_NOOP("VariablesWindow", "down and right")},
    {{{kColorRed, QT_TRANSLATE_NOOP("VariablesWindow", "red")},
      {kColorBlue, QT_TRANSLATE_NOOP("VariablesWindow", "blue")},
      {kColorGreen, QT_TRANSLATE_NOOP("VariablesWindow", "green")},
      {kColorYellow, QT_TRANSLATE_NOOP("VariablesWindow", "yellow")},
      {kColorWhite, QT_TRANSLATE_NOOP("VariablesWindow", "white")},
      {kColorBlack, QT_TRANSLATE_NOOP("VariablesWindow", "black")},
      {16776960, QT_TRANSLATE_NOOP("VariablesWindow", "light blue")},
      {8388736, QT_TRANSLATE_NOOP("VariablesWindow", "purple")}}},
    QT_TRANSLATE_NOOP("VariablesWindow", "a mix of red %1, green %2, blue %3"),
    QT_TRANSLATE_NOOP("VariablesWindow", "number %1"),
    QT_TRANSLATE_NOOP("VariablesWindow", "No key pressed yet"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Last key: %1"),
    {{{' ', QT_TRANSLATE_NOOP("VariablesWindow", "space")},
      {'\r', QT_TRANSLATE_NOOP("VariablesWindow", "Enter")},
      {'\n', QT_TRANSLATE_NOOP("VariablesWindow", "Enter")},
      {'\t', QT_TRANSLATE_NOOP("VariablesWindow", "Tab")},
      {'\b', QT_TRANSLATE_NOOP("VariablesWindow", "Backspace")},
      {'\x1b', QT_TRANSLATE_NOOP("VariablesWindow", "Esc")}}},
    QT_TRANSLATE_NOOP("VariablesWindow", "key number %1"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Mouse at %1, %2, %3"),
    {QT_TRANSLATE_NOOP("VariablesWindow", "no button pressed"),
     QT_TRANSLATE_NOOP("VariablesWindow", "left button pressed"),
     QT_TRANSLATE_NOOP("VariablesWindow", "right button pressed"),
     QT_TRANSLATE_NOOP("VariablesWindow", "both buttons pressed")},
    QT_TRANSLATE_NOOP("VariablesWindow", "Exact values"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Turtle, key and mouse"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Up and Down read the sentences one by one"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Variables and their values"),
    QT_TRANSLATE_NOOP("VariablesWindow",
                      "Up and Down go from variable to variable; Enter or Space folds and unfolds a group"),
    QT_TRANSLATE_NOOP("VariablesWindow", "%1, folded"),
    QT_TRANSLATE_NOOP("VariablesWindow", "%1, unfolded"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Enter or Space folds and unfolds this group"),
    QT_TRANSLATE_NOOP("VariablesWindow", "%1, %2"),
    QT_TRANSLATE_NOOP("VariablesWindow", "%1, about %2"),
    QT_TRANSLATE_NOOP("VariablesWindow", "a variable without a name"),
    QT_TRANSLATE_NOOP("VariablesWindow", "exactly %1"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Shows every variable with its exact value, to copy"),
    QT_TRANSLATE_NOOP("VariablesWindow", "Every variable with its exact value, one on each line"),
};

QString say(const char* text) { return translatedText("VariablesWindow", text); }

// A number as a child reads it: at most two decimals, no exponent for the
// sizes a picture has.
QString shortNumber(Extended v) {
  if (std::fabs(v) >= 1e6L) return QString::fromStdString(formatReal(v));
  QString s = QString::number(static_cast<double>(v), 'f', 2);
  while (s.endsWith('0')) s.chop(1);
  if (s.endsWith('.')) s.chop(1);
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

QString colorWords(Extended value) {
  int32_t color = 0;
  try {
    color = roundHalfEven(value);
  } catch (const RunError&) {
    return say(kWords.colorNumber).arg(QString::fromStdString(formatReal(value)));
  }
  for (const auto& [number, name] : kWords.colors)
    if (number == color) return say(name);
  if (color < 0 || color > 0xFFFFFF) return say(kWords.colorNumber).arg(color);
  return say(kWords.mixedColor).arg(color & 0xFF).arg((color >> 8) & 0xFF).arg((color >> 16) & 0xFF);
}

Extended valueOf(const char* name) {
  const Real6* v = findVariable(name);
  return v != nullptr ? v->value() : 0;
}

const QColor kHighlight(255, 226, 90);
const QColor kBuiltinText(120, 120, 120);

// The focus mark's thickness follows the window's text, which the zoom sets.
double ringZoom(const QWidget& widget) { return std::max(1.0, widget.font().pointSizeF() / 10.0); }

// A row of the list: a group or a variable. What a screen reader says of
// it is made when asked, so the live updates cost nothing more.
class VariablesItem : public QTreeWidgetItem {
 public:
  explicit VariablesItem(QTreeWidget* list) : QTreeWidgetItem(list), group_(true) {}
  explicit VariablesItem(QTreeWidgetItem* group) : QTreeWidgetItem(group) {}

  // The value column: rounded for reading, the exact value in the tooltip.
  void showValue(const std::string& name, const Real6& value) {
    name_ = name;
    value_ = value;
    setText(1, shownValue(value));
    setToolTip(1, QString::fromStdString(formatReal(value)));
  }

  QVariant data(int column, int role) const override {
    if (role == Qt::AccessibleTextRole) {
      if (!group_) return spokenRow(name_, value_);
      if (childCount() == 0) return text(0);
      return say(isExpanded() ? kWords.unfolded : kWords.folded).arg(text(0));
    }
    if (role == Qt::AccessibleDescriptionRole) {
      if (group_) return childCount() > 0 ? say(kWords.groupHelp) : QString();
      if (!readableValue(value_).rounded) return QString();
      return say(kWords.exactValue).arg(QString::fromStdString(formatReal(value_)));
    }
    return QTreeWidgetItem::data(column, role);
  }

 private:
  bool group_ = false;
  std::string name_;
  Real6 value_;
};

}  // namespace

// The list of variables: the arrows walk it, Enter and Space fold a group,
// and the row with the keys wears the focus mark.
class VariablesList : public QTreeWidget {
 public:
  explicit VariablesList(QWidget* parent) : QTreeWidget(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool use =
        event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space);
    QTreeWidgetItem* item = currentItem();
    if (!use || item == nullptr || item->childCount() == 0) {
      QTreeWidget::keyPressEvent(event);
      return;
    }
    item->setExpanded(!item->isExpanded());
    // The group's name tells whether it is folded: say it again.
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this)) {
      if (QAccessibleInterface* cell = list->focusChild()) {
        QAccessibleEvent renamed(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
      }
    }
  }
  void drawRow(QPainter* painter, const QStyleOptionViewItem& options,
               const QModelIndex& index) const override {
    QTreeWidget::drawRow(painter, options, index);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || index.row() != current.row() ||
        index.parent() != current.parent())
      return;
    paintFocusRing(*painter, QRect(0, options.rect.top(), viewport()->width(), options.rect.height()),
                   ringZoom(*this));
  }
  void focusInEvent(QFocusEvent* event) override {
    // The keys land on a row, never nowhere.
    if (!currentIndex().isValid() && topLevelItemCount() > 0) setCurrentItem(topLevelItem(0));
    QTreeWidget::focusInEvent(event);
    // The row is told after the toolkit has told of the list itself, so a
    // screen reader ends on the row.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!hasFocus() || !QAccessible::isActive()) return;
          QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
          if (QAccessibleInterface* cell = list != nullptr ? list->focusChild() : nullptr) {
            QAccessibleEvent focused(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
          }
        },
        Qt::QueuedConnection);
  }
};

// The button that opens the exact values, with the focus mark of the rest.
class ExactValuesButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    paintFocusRing(painter, rect(), ringZoom(*this));
  }
};

// The exact values, to read and copy; Esc puts them away.
class ExactValuesView : public QWidget {
 public:
  ExactValuesView(QWidget* parent, std::function<void()> closed)
      : QWidget(parent, Qt::Tool), closed_(std::move(closed)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void hideEvent(QHideEvent* event) override {
    QWidget::hideEvent(event);
    closed_();
  }

 private:
  std::function<void()> closed_;
};

// The three sentences, each laid out once when it changes and only its own
// band painted again: a label would lay the whole window out at every
// change, many times a second during a run. With the keys here, Up and
// Down go from sentence to sentence, which a screen reader reads as the
// items of a list.
class VariablesWords : public QWidget {
  Q_OBJECT
 public:
  explicit VariablesWords(QWidget* parent) : QWidget(parent) {
    setObjectName("VariablesWords");
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QStaticText& text : texts_) {
      text.setTextFormat(Qt::PlainText);
      text.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitFont();
  }

  static constexpr int kSentences = 3;
  const std::array<QString, kSentences>& lines() const { return lines_; }
  void setLines(const std::array<QString, kSentences>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == lines_[i]) continue;
      lines_[i] = lines[i];
      texts_[i].setText(lines[i]);
      texts_[i].prepare(QTransform(), font());
      if (rowsOf(i) != rows_[i]) {
        placeBands();
        update();
      } else {
        update(bands_[i]);
      }
    }
  }
  // The sentence the keys are on, 0 to 2.
  int current() const { return current_; }
  // Where sentence i stands, in the widget's pixels.
  QRect band(int i) const { return bands_[static_cast<size_t>(i)]; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    for (QStaticText& text : texts_) {
      text.setTextWidth(width() - 2 * kMargin);
      text.prepare(QTransform(), font());
    }
    placeBands();
  }
  // The window's zoom changes the font: the rows grow with it.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitFont();
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(event->rect(), kPaper);
    p.setPen(kEdge);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::WindowText));
    for (size_t i = 0; i < bands_.size(); ++i)
      if (event->rect().intersects(bands_[i])) p.drawStaticText(bands_[i].topLeft(), texts_[i]);
    if (hasFocus()) paintFocusRing(p, focusBand(static_cast<size_t>(current_)), ringZoom(*this));
  }
  void keyPressEvent(QKeyEvent* event) override {
    int to = 0;
    switch (event->modifiers() == Qt::NoModifier ? event->key() : 0) {
      case Qt::Key_Up:
        to = current_ - 1;
        break;
      case Qt::Key_Down:
        to = current_ + 1;
        break;
      case Qt::Key_Home:
        to = 0;
        break;
      case Qt::Key_End:
        to = kSentences - 1;
        break;
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    to = std::clamp(to, 0, kSentences - 1);
    if (to == current_) return;
    update(focusBand(static_cast<size_t>(current_)));
    current_ = to;
    update(focusBand(static_cast<size_t>(current_)));
    speakCurrent();
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update(focusBand(static_cast<size_t>(current_)));
    // After the toolkit has told of the list itself, so a screen reader
    // ends on the sentence.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (hasFocus()) speakCurrent();
        },
        Qt::QueuedConnection);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update(focusBand(static_cast<size_t>(current_)));
  }

 private:
  // Room for every sentence at its longest in the font in use; the ones
  // below a shorter turtle sentence move up and leave the room at the
  // bottom.
  void fitFont() {
    const int row = fontMetrics().lineSpacing();
    int height = 2 * kMargin;
    for (const int rows : kMostRows) height += rows * row + row / 3;
    setFixedHeight(height - row / 3);
    for (QStaticText& text : texts_) text.prepare(QTransform(), font());
    placeBands();
    update();
  }
  // A screen reader follows the keys from sentence to sentence.
  void speakCurrent() {
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(current_);
    QAccessible::updateAccessibility(&focused);
  }
  // A sentence's band with room for the focus mark around it.
  QRect focusBand(size_t i) const {
    const int grow = kMargin - 2;
    return bands_[i].adjusted(-grow, -grow / 2, grow, grow / 2).intersected(rect());
  }
  // Text rows a sentence takes at the width it has, up to its most.
  int rowsOf(size_t i) const {
    const int row = fontMetrics().lineSpacing();
    const int rows = (qCeil(texts_[i].size().height()) + row - 1) / row;
    return std::clamp(rows, 1, kMostRows[i]);
  }
  void placeBands() {
    const int row = fontMetrics().lineSpacing();
    int top = kMargin;
    for (size_t i = 0; i < bands_.size(); ++i) {
      rows_[i] = rowsOf(i);
      bands_[i] = QRect(kMargin, top, width() - 2 * kMargin, rows_[i] * row);
      top += rows_[i] * row + row / 3;
    }
  }

  static constexpr int kMargin = 7;
  // The turtle's sentence may need three rows on a narrow window.
  static constexpr std::array<int, kSentences> kMostRows{3, 1, 1};
  std::array<int, kSentences> rows_{};
  static inline const QColor kPaper{255, 252, 235};
  static inline const QColor kEdge{190, 180, 140};
  std::array<QString, kSentences> lines_;
  std::array<QStaticText, kSentences> texts_;
  std::array<QRect, kSentences> bands_;
  int current_ = 0;
};

namespace {

// One sentence, as an item of the sentences' list.
class AccessibleSentence : public AccessibleItem<VariablesWords> {
 public:
  using AccessibleItem::AccessibleItem;
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || owner() == nullptr) return {};
    return owner()->lines()[static_cast<size_t>(index())];
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.readOnly = true;
    if (owner() != nullptr && owner()->current() == index()) s.focused = owner()->hasFocus();
    return s;
  }
  QRect rect() const override {
    if (owner() == nullptr) return {};
    const QRect band = owner()->band(index());
    return QRect(owner()->mapToGlobal(band.topLeft()), band.size());
  }
};

class AccessibleWords : public QAccessibleWidget {
 public:
  explicit AccessibleWords(VariablesWords* words) : QAccessibleWidget(words, QAccessible::List) {}
  int childCount() const override { return VariablesWords::kSentences; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= VariablesWords::kSentences) return nullptr;
    auto* words = static_cast<VariablesWords*>(widget());
    return items_.at(index, [words](int i) { return new AccessibleSentence(words, i); });
  }
  int indexOfChild(const QAccessibleInterface* child) const override { return items_.indexOf(child); }
  QAccessibleInterface* focusChild() const override {
    const auto* words = static_cast<const VariablesWords*>(widget());
    return words->hasFocus() ? child(words->current()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const auto* words = static_cast<const VariablesWords*>(widget());
    const QPoint local = words->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < VariablesWords::kSentences; ++i)
      if (words->band(i).contains(local)) return child(i);
    return nullptr;
  }

 private:
  mutable KeptItems items_;
};

QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("tuvik::ui::VariablesWords"))
    return new AccessibleWords(static_cast<VariablesWords*>(object));
  // A window of its own, not a part of the main one.
  if (className == QLatin1String("tuvik::ui::VariablesWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

}  // namespace

QString describeTurtle(Extended x, Extended y, Extended angle, Extended size, Extended color) {
  Extended turned = std::fmod(angle, 360.0L);
  if (turned < 0) turned += 360;
  const auto sector = static_cast<size_t>(std::lround(static_cast<double>(turned / 45))) % 8;
  return say(kWords.turtle)
      .arg(shortNumber(x), shortNumber(y), shortNumber(angle), say(kWords.directions[sector]),
           shortNumber(size), colorWords(color));
}

QString describeKey(char key) {
  if (key == 0) return say(kWords.noKey);
  for (const auto& [code, name] : kWords.keyNames)
    if (code == key) return say(kWords.lastKey).arg(say(name));
  const auto byte = static_cast<unsigned char>(key);
  if (byte < 0x20 || byte == 0x7f) return say(kWords.lastKey).arg(say(kWords.keyNumber).arg(byte));
  return say(kWords.lastKey).arg(QChar(byte));
}

ReadableValue readableValue(Extended v) {
  const std::string exact = formatReal(v);
  Extended shown = v;
  const Extended whole = std::round(v);
  if (std::fabs(v - whole) < 1e-9L) {
    shown = whole;
  } else {
    // Ten significant digits, rounded to nearest.
    std::array<char, 48> digits{};
    std::snprintf(digits.data(), digits.size(), "%.9Le", v);
    shown = std::strtold(digits.data(), nullptr);
  }
  std::string text = formatReal(shown);
  if (text == "-0") text = "0";
  return {QString::fromStdString(text), text != exact};
}

QString shownValue(Extended v) {
  const ReadableValue readable = readableValue(v);
  return readable.rounded ? QStringLiteral("\u2248 ") + readable.text : readable.text;
}

QString spokenRow(const std::string& name, Extended v) {
  const ReadableValue readable = readableValue(v);
  const QString shownName = name.empty() ? say(kWords.noName) : toQt(name);
  return say(readable.rounded ? kWords.roundedRow : kWords.row).arg(shownName, readable.text);
}

QString describeMouse(Extended x, Extended y, bool left, bool right) {
  return say(kWords.mouse)
      .arg(shortNumber(x), shortNumber(y), say(kWords.buttons[(left ? 1 : 0) + (right ? 2 : 0)]));
}

VariablesWindow::VariablesWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
  setObjectName("VariablesWindow");
  // Keys stay with the main window, where a running program reads them,
  // until a key brings them here (takeKeys).
  setAttribute(Qt::WA_ShowWithoutActivating);
  static const bool accessible = [] {
    QAccessible::installFactory(makeAccessible);
    return true;
  }();
  (void)accessible;
  setWindowTitle(say(kWords.title));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(10);
  setFont(f);
  resize(340, 480);

  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  clock_ = [timer] { return timer->nsecsElapsed(); };

  auto* layout = new QVBoxLayout(this);
  words_ = new VariablesWords(this);
  words_->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(words_);

  tree_ = new VariablesList(this);
  tree_->setObjectName("VariablesTree");
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({say(kWords.nameHeader), say(kWords.valueHeader)});
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  tree_->setSelectionMode(QAbstractItemView::NoSelection);
  // The arrows go from row to row (and fold), never to the value column.
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree_->setFocusPolicy(Qt::TabFocus);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  tree_->header()->resizeSection(0, 130);
  // Store order: the built-in variables fill the first slots.
  builtins_ = new VariablesItem(tree_);
  own_ = new VariablesItem(tree_);
  for (QTreeWidgetItem* section : {builtins_, own_}) {
    section->setFirstColumnSpanned(true);
    QFont bold = f;
    bold.setBold(true);
    section->setFont(0, bold);
  }
  builtins_->setText(0, say(kWords.builtinSection).arg(0));
  own_->setText(0, say(kWords.programSection).arg(0));
  // Folded at first: the turtle's words above tell the same in plain words.
  builtins_->setExpanded(false);
  own_->setExpanded(true);
  layout->addWidget(tree_, 1);
  // The rows show values rounded for reading; the exact ones, to copy, are
  // one click away.
  exactButton_ = new ExactValuesButton(say(kWords.exact), this);
  exactButton_->setObjectName("ExactValuesBtn");
  exactButton_->setFocusPolicy(Qt::TabFocus);
  connect(exactButton_, &QPushButton::clicked, this, &VariablesWindow::showExactValues);
  layout->addWidget(exactButton_, 0, Qt::AlignRight);
  setTabOrder(words_, tree_);
  setTabOrder(tree_, exactButton_);
  nameParts();

  fadeTimer_ = new QTimer(this);
  fadeTimer_->setInterval(kHighlightMilliseconds / 8);
  connect(fadeTimer_, &QTimer::timeout, this, &VariablesWindow::fadeHighlights);
  // During a run the window's host brings the values, once per frame.
  idleTimer_ = new QTimer(this);
  idleTimer_->setInterval(kIdleMilliseconds);
  connect(idleTimer_, &QTimer::timeout, this, [this] {
    if (!runState().running) refreshLive();
  });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
    if (now == nullptr) return;
    // The keys went elsewhere (the main window, a click there): clicks here
    // leave them where they are again.
    if (takesKeys_ && !hasKeys()) letKeysGo();
    // Made active without a key asking (a desktop that gives new windows
    // the keys whatever they say): the keys go back at once.
    if (!takesKeys_ && now == windowHandle() && parentWidget() != nullptr)
      if (QWindow* main = parentWidget()->window()->windowHandle()) main->requestActivate();
  });
}

void VariablesWindow::nameParts() {
  words_->setAccessibleName(say(kWords.sentencesName));
  words_->setAccessibleDescription(say(kWords.sentencesHelp));
  tree_->setAccessibleName(say(kWords.listName));
  tree_->setAccessibleDescription(say(kWords.listHelp));
  exactButton_->setAccessibleDescription(say(kWords.exactHelp));
}

void VariablesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  idleTimer_->start();
}

void VariablesWindow::keyPressEvent(QKeyEvent* event) {
  // Esc puts the window away, as it does the guide.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  // A push button outside a dialog leaves Enter alone; here it acts as Space.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && exactButton_->hasFocus()) {
    exactButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void VariablesWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  idleTimer_->stop();
  fadeTimer_->stop();
  if (!takesKeys_) return;
  // Put away with the keys in it: they go back to the main window, which
  // no desktop would choose for a window that takes no keys.
  letKeysGo();
  if (QWidget* main = parentWidget()) main->activateWindow();
}

void VariablesWindow::takeKeys() {
  if (!isVisible()) refreshNow();
  show();
  raise();
  QWidget* part = lastPart_.isNull() ? tree_ : lastPart_.data();
  takesKeys_ = true;
  const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
  // Told to the desktop alone: made anew, the window would flicker.
  overrideWindowFlags(flags);
  if (QWindow* handle = windowHandle()) handle->setFlags(flags);
  // Not activateWindow(): a window beside its main one counts as active
  // already while the main one is.
  if (QWindow* handle = windowHandle()) handle->requestActivate();
  part->setFocus(Qt::TabFocusReason);
}

bool VariablesWindow::hasKeys() const {
  const QWindow* focused = QGuiApplication::focusWindow();
  if (focused == nullptr) return false;
  return focused == windowHandle() || (exactView_ != nullptr && focused == exactView_->windowHandle());
}

void VariablesWindow::letKeysGo() {
  if (QWidget* part = focusWidget(); part != nullptr && isAncestorOf(part)) lastPart_ = part;
  takesKeys_ = false;
  const Qt::WindowFlags flags = windowFlags() | Qt::WindowDoesNotAcceptFocus;
  overrideWindowFlags(flags);
  if (QWindow* handle = windowHandle()) handle->setFlags(flags);
}

QString VariablesWindow::exactValues() const {
  QString text;
  for (const Variable& v : allVariables())
    text += toQt(v.name) + QStringLiteral(" = ") + QString::fromStdString(formatReal(v.value)) +
            QLatin1Char('\n');
  return text;
}

void VariablesWindow::showExactValues() {
  const bool byKeys = takesKeys_ && hasKeys();
  if (exactView_ == nullptr) {
    exactView_ = new ExactValuesView(this, [this] {
      // Put away after the keys went into it: back to the button.
      if (takesKeys_ && isVisible()) takeKeys();
    });
    exactView_->setObjectName("ExactValues");
    exactView_->setWindowTitle(say(kWords.exact));
    auto* view = new QPlainTextEdit(exactView_);
    view->setObjectName("ExactValuesText");
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setAccessibleName(say(kWords.exact));
    view->setAccessibleDescription(say(kWords.exactTextHelp));
    auto* box = new QVBoxLayout(exactView_);
    box->addWidget(view);
    exactView_->resize(360, 420);
  }
  auto* view = exactView_->findChild<QPlainTextEdit*>("ExactValuesText");
  view->setPlainText(exactValues());
  // From the keys, a cursor walks the lines (and a screen reader with it);
  // the mouse selects as it always did.
  view->setTextInteractionFlags(byKeys ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::TextSelectableByMouse);
  exactView_->show();
  exactView_->raise();
  if (!byKeys) return;
  // Put away, the view gives the keys back to the button.
  lastPart_ = exactButton_;
  exactView_->activateWindow();
  view->setFocus(Qt::TabFocusReason);
}

bool VariablesWindow::isHighlighted(const QTreeWidgetItem* row) const {
  for (const Row& r : rows_)
    if (r.item == row) return r.changedAt >= 0;
  return false;
}

void VariablesWindow::mark(Row& row, qint64 now) {
  if (row.changedAt < 0) {
    ++marked_;
    row.item->setBackground(0, kHighlight);
    row.item->setBackground(1, kHighlight);
  }
  row.changedAt = now;
}

void VariablesWindow::unmark(Row& row) {
  if (row.changedAt < 0) return;
  --marked_;
  row.changedAt = -1;
  row.item->setBackground(0, QBrush());
  row.item->setBackground(1, QBrush());
}

void VariablesWindow::refreshLive() {
  const qint64 now = clock_();
  if (lastRefresh_ >= 0 && now - lastRefresh_ < kLiveMilliseconds * qint64{1'000'000}) return;
  refreshNow();
}

void VariablesWindow::refreshNow() {
  const qint64 now = clock_();
  const bool first = refreshCount_ == 0;
  lastRefresh_ = now;
  ++refreshCount_;

  const std::vector<Variable>& store = allVariables();
  // A reset empties the store: rows past its end go.
  while (rows_.size() > store.size()) {
    unmark(rows_.back());
    delete rows_.back().item;
    rows_.pop_back();
  }
  for (size_t slot = 0; slot < store.size(); ++slot) {
    const Variable& v = store[slot];
    if (slot == rows_.size()) {
      Row row;
      const bool builtin = slot < static_cast<size_t>(kBuiltinSlots);
      row.item = new VariablesItem(builtin ? builtins_ : own_);
      if (builtin) {
        row.item->setForeground(0, kBuiltinText);
        row.item->setForeground(1, kBuiltinText);
      }
      row.name = v.name;
      row.value = v.value;
      row.item->setText(0, toQt(v.name));
      static_cast<VariablesItem*>(row.item)->showValue(v.name, v.value);
      rows_.push_back(row);
      if (!first) mark(rows_.back(), now);
      continue;
    }
    Row& row = rows_[slot];
    if (row.name != v.name) {
      row.name = v.name;
      row.item->setText(0, toQt(v.name));
      row.value = v.value;
      static_cast<VariablesItem*>(row.item)->showValue(v.name, v.value);
      mark(row, now);
    } else if (!(row.value == v.value)) {
      row.value = v.value;
      static_cast<VariablesItem*>(row.item)->showValue(v.name, v.value);
      mark(row, now);
    }
  }
  const int builtinCount = builtins_->childCount();
  const int ownCount = own_->childCount();
  builtins_->setText(0, say(kWords.builtinSection).arg(builtinCount));
  own_->setText(0, say(kWords.programSection).arg(ownCount));

  refreshWords();
  fadeHighlights();
}

void VariablesWindow::fadeHighlights() {
  if (marked_ > 0) {
    const qint64 now = clock_();
    for (Row& row : rows_)
      if (row.changedAt >= 0 && now - row.changedAt >= kHighlightMilliseconds * qint64{1'000'000})
        unmark(row);
  }
  if (marked_ > 0 && !fadeTimer_->isActive()) fadeTimer_->start();
  if (marked_ == 0) fadeTimer_->stop();
}

void VariablesWindow::refreshWords() {
  const RunState& rs = runState();
  words_->setLines(
      {describeTurtle(valueOf("x"), valueOf("y"), valueOf("angle"), valueOf("size"), valueOf("color")),
       describeKey(rs.lastKey),
       describeMouse(valueOf("xmouse"), valueOf("ymouse"), rs.leftButtonDown, rs.rightButtonDown)});
}

void VariablesWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  setWindowTitle(say(kWords.title));
  tree_->setHeaderLabels({say(kWords.nameHeader), say(kWords.valueHeader)});
  builtins_->setText(0, say(kWords.builtinSection).arg(builtins_->childCount()));
  own_->setText(0, say(kWords.programSection).arg(own_->childCount()));
  exactButton_->setText(say(kWords.exact));
  nameParts();
  if (exactView_ != nullptr) {
    exactView_->setWindowTitle(say(kWords.exact));
    auto* view = exactView_->findChild<QPlainTextEdit*>("ExactValuesText");
    view->setAccessibleName(say(kWords.exact));
    view->setAccessibleDescription(say(kWords.exactTextHelp));
  }
  refreshWords();
}

QString VariablesWindow::turtleWords() const { return words_->lines()[0]; }
QString VariablesWindow::keyWords() const { return words_->lines()[1]; }
QString VariablesWindow::mouseWords() const { return words_->lines()[2]; }

}  // namespace tuvik::ui

#include "variables_window.moc"

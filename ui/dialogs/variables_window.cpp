#include "ui/dialogs/variables_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// The value column: rounded for reading, the exact value in the tooltip.
void showValue(QTreeWidgetItem& item, const Real6& value) {
  item.setText(1, shownValue(value));
  item.setToolTip(1, QString::fromStdString(formatReal(value)));
}

const QColor kHighlight(255, 226, 90);
const QColor kBuiltinText(120, 120, 120);

}  // namespace

// The three sentences, each laid out once when it changes and only its own
// band painted again: a label would lay the whole window out at every
// change, many times a second during a run.
class VariablesWindow::WordsView : public QWidget {
 public:
  explicit WordsView(QWidget* parent) : QWidget(parent) {
    setObjectName("VariablesWords");
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QStaticText& text : texts_) {
      text.setTextFormat(Qt::PlainText);
      text.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitFont();
  }

  const std::array<QString, 3>& lines() const { return lines_; }
  void setLines(const std::array<QString, 3>& lines) {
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
  static constexpr std::array<int, 3> kMostRows{3, 1, 1};
  std::array<int, 3> rows_{};
  static inline const QColor kPaper{255, 252, 235};
  static inline const QColor kEdge{190, 180, 140};
  std::array<QString, 3> lines_;
  std::array<QStaticText, 3> texts_;
  std::array<QRect, 3> bands_;
};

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

QString describeMouse(Extended x, Extended y, bool left, bool right) {
  return say(kWords.mouse)
      .arg(shortNumber(x), shortNumber(y), say(kWords.buttons[(left ? 1 : 0) + (right ? 2 : 0)]));
}

VariablesWindow::VariablesWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
  setObjectName("VariablesWindow");
  // Keys stay with the main window, where a running program reads them.
  setAttribute(Qt::WA_ShowWithoutActivating);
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
  words_ = new WordsView(this);
  layout->addWidget(words_);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName("VariablesTree");
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({say(kWords.nameHeader), say(kWords.valueHeader)});
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  tree_->setSelectionMode(QAbstractItemView::NoSelection);
  tree_->setFocusPolicy(Qt::NoFocus);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  tree_->header()->resizeSection(0, 130);
  // Store order: the built-in variables fill the first slots.
  builtins_ = new QTreeWidgetItem(tree_);
  own_ = new QTreeWidgetItem(tree_);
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
  auto* exact = new QPushButton(QCoreApplication::translate("VariablesWindow", "Exact values"), this);
  exact->setObjectName("ExactValuesBtn");
  exact->setFocusPolicy(Qt::NoFocus);
  connect(exact, &QPushButton::clicked, this, &VariablesWindow::showExactValues);
  layout->addWidget(exact, 0, Qt::AlignRight);

  fadeTimer_ = new QTimer(this);
  fadeTimer_->setInterval(kHighlightMilliseconds / 8);
  connect(fadeTimer_, &QTimer::timeout, this, &VariablesWindow::fadeHighlights);
  // During a run the window's host brings the values, once per frame.
  idleTimer_ = new QTimer(this);
  idleTimer_->setInterval(kIdleMilliseconds);
  connect(idleTimer_, &QTimer::timeout, this, [this] {
    if (!runState().running) refreshLive();
  });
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
  QWidget::keyPressEvent(event);
}

void VariablesWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  idleTimer_->stop();
  fadeTimer_->stop();
}

QString VariablesWindow::exactValues() const {
  QString text;
  for (const Variable& v : allVariables())
    text += toQt(v.name) + QStringLiteral(" = ") + QString::fromStdString(formatReal(v.value)) +
            QLatin1Char('\n');
  return text;
}

void VariablesWindow::showExactValues() {
  if (exactView_ == nullptr) {
    exactView_ = new QWidget(this, Qt::Tool);
    exactView_->setObjectName("ExactValues");
    exactView_->setWindowTitle(QCoreApplication::translate("VariablesWindow", "Exact values"));
    auto* view = new QPlainTextEdit(exactView_);
    view->setObjectName("ExactValuesText");
    view->setReadOnly(true);
    auto* box = new QVBoxLayout(exactView_);
    box->addWidget(view);
    exactView_->resize(360, 420);
  }
  exactView_->findChild<QPlainTextEdit*>("ExactValuesText")->setPlainText(exactValues());
  exactView_->show();
  exactView_->raise();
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
      row.item = new QTreeWidgetItem(builtin ? builtins_ : own_);
      if (builtin) {
        row.item->setForeground(0, kBuiltinText);
        row.item->setForeground(1, kBuiltinText);
      }
      row.name = v.name;
      row.value = v.value;
      row.item->setText(0, toQt(v.name));
      showValue(*row.item, v.value);
      rows_.push_back(row);
      if (!first) mark(rows_.back(), now);
      continue;
    }
    Row& row = rows_[slot];
    if (row.name != v.name) {
      row.name = v.name;
      row.item->setText(0, toQt(v.name));
      row.value = v.value;
      showValue(*row.item, v.value);
      mark(row, now);
    } else if (!(row.value == v.value)) {
      row.value = v.value;
      showValue(*row.item, v.value);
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
  const QString exact = QCoreApplication::translate("VariablesWindow", "Exact values");
  if (auto* button = findChild<QPushButton*>("ExactValuesBtn")) button->setText(exact);
  if (exactView_ != nullptr) exactView_->setWindowTitle(exact);
  refreshWords();
}

QString VariablesWindow::turtleWords() const { return words_->lines()[0]; }
QString VariablesWindow::keyWords() const { return words_->lines()[1]; }
QString VariablesWindow::mouseWords() const { return words_->lines()[2]; }

}  // namespace tuvik::ui

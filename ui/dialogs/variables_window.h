#pragma once
// The Variables window: every variable of the store with its value, the
// built-in ones apart from the program's own, and the turtle, the last key
// and the mouse told in plain words. It follows a run live, never more often
// than once per display frame, and costs nothing while it is closed.
// A click leaves the keys with the main window, where a running program
// reads them; a key (see takeKeys) brings them here, where Tab goes from
// the sentences to the list to the exact values, each with a name and a
// description for screen readers.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "vars/real6.h"

class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace tuvik::ui {

class VariablesList;
class VariablesWords;

// The sentences the window shows, made from the values a program sees.
QString describeTurtle(Extended x, Extended y, Extended angle, Extended size, Extended color);
QString describeKey(char key);
QString describeMouse(Extended x, Extended y, bool left, bool right);

// A value as the window shows it: within 1E-9 of a whole number it is that
// number, else it keeps at most ten significant digits. `rounded` tells
// that the exact value (formatReal's text) differs.
struct ReadableValue {
  QString text;
  bool rounded = false;
};
ReadableValue readableValue(Extended v);
// What a value's row shows: the readable value, marked when rounded.
QString shownValue(Extended v);
// What a screen reader says of a variable's row: its name and its value,
// "about" the value when the row shows it rounded.
QString spokenRow(const std::string& name, Extended v);

class VariablesWindow : public QWidget {
  Q_OBJECT
 public:
  // The store's first slots always hold the built-in variables: the ones a
  // reset creates and the four the picture adds when it is cleared.
  static constexpr int kBuiltinSlots = 26;
  // Live updates during a run come at most this often: every second frame
  // of a 60 Hz screen, faster than a child reads numbers, at half the cost
  // of every frame.
  static constexpr int kLiveMilliseconds = 33;
  // A value that changed stays marked this long.
  static constexpr int kHighlightMilliseconds = 800;
  // Between runs the mouse, the keys and the editor still change the store.
  static constexpr int kIdleMilliseconds = 50;

  explicit VariablesWindow(QWidget* parent = nullptr);

  // The time in nanoseconds from any fixed start, never going back. Tests
  // give their own.
  using Clock = std::function<qint64()>;
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // Shows the values as they are now.
  void refreshNow();
  // The same during a run, skipped when the last refresh is less than a
  // frame old.
  void refreshLive();
  // Takes the mark off values that changed long enough ago.
  void fadeHighlights();

  int refreshCount() const { return refreshCount_; }
  // The rows of one section: the built-in variables or the program's own.
  QTreeWidgetItem* builtinSection() const { return builtins_; }
  QTreeWidgetItem* programSection() const { return own_; }
  bool isHighlighted(const QTreeWidgetItem* row) const;
  // The sentences shown above the rows.
  QString turtleWords() const;
  QString keyWords() const;
  QString mouseWords() const;
  // Every variable with its exact value, one "name = value" line each, as
  // the exact values view shows them for copying.
  QString exactValues() const;
  // Opens the view of exact values (made on first use); with the keys
  // here, they go on into it.
  void showExactValues();
  QWidget* exactValuesView() const { return exactView_; }

  // Brings the keys into the window (shown if it was not), to the part
  // they were in last, the list at first.
  void takeKeys();
  // Whether the keys are here (or in the exact values, opened from here).
  bool hasKeys() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Row {
    QTreeWidgetItem* item = nullptr;
    std::string name;
    Real6 value;
    qint64 changedAt = -1;  // -1: not marked
  };

  void mark(Row& row, qint64 now);
  void unmark(Row& row);
  void refreshWords();
  // The names and descriptions screen readers hear, in the current language.
  void nameParts();
  // Clicks may no longer take the keys from the main window.
  void letKeysGo();

  Clock clock_;
  qint64 lastRefresh_ = -1;  // -1: not yet
  int refreshCount_ = 0;
  int marked_ = 0;
  std::vector<Row> rows_;
  VariablesWords* words_ = nullptr;
  VariablesList* tree_ = nullptr;
  QPushButton* exactButton_ = nullptr;
  QTreeWidgetItem* builtins_ = nullptr;
  QTreeWidgetItem* own_ = nullptr;
  QTimer* fadeTimer_ = nullptr;
  QTimer* idleTimer_ = nullptr;
  QWidget* exactView_ = nullptr;
  // Set while a key has let the window take the keys.
  bool takesKeys_ = false;
  // The part the keys were in when they last left.
  QPointer<QWidget> lastPart_;
};

}  // namespace tuvik::ui

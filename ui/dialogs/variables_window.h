#pragma once
// The Variables window: every variable of the store with its value, the
// built-in ones apart from the program's own, and the turtle, the last key
// and the mouse told in plain words. It follows a run live, never more often
// than once per display frame, and costs nothing while it is closed.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "vars/real6.h"

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace tuvik::ui {

// The sentences the window shows, made from the values a program sees.
QString describeTurtle(Extended x, Extended y, Extended angle, Extended size, Extended color);
QString describeKey(char key);
QString describeMouse(Extended x, Extended y, bool left, bool right);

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

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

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

  Clock clock_;
  qint64 lastRefresh_ = -1;  // -1: not yet
  int refreshCount_ = 0;
  int marked_ = 0;
  std::vector<Row> rows_;
  class WordsView;
  WordsView* words_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QTreeWidgetItem* builtins_ = nullptr;
  QTreeWidgetItem* own_ = nullptr;
  QTimer* fadeTimer_ = nullptr;
  QTimer* idleTimer_ = nullptr;
};

}  // namespace tuvik::ui

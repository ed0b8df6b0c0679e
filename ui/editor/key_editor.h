#pragma once
// Editing the strips with keys, without any widget: a current place on one
// strip, moved with the arrow keys, and the keys that insert, delete, move,
// copy, paste and edit the action there. Every change goes through the
// editor as the mouse's do, so the history, the limit of actions and the
// value dialog treat a key exactly as a drop, the trash or a right click.

#include <QKeyCombination>
#include <QObject>
#include <functional>
#include <optional>

#include "model/program.h"

namespace tuvik::ui {

class Editor;

class KeyEditor : public QObject {
  Q_OBJECT
 public:
  // Lets the child set the values of an action about to be inserted or
  // changed; false when an error stopped it and nothing may change.
  using ValueAsker = std::function<bool(Action&)>;

  explicit KeyEditor(Editor& editor, QObject* parent = nullptr);

  // None asked while unset: actions keep their values.
  void setValueAsker(ValueAsker asker) { askValues_ = std::move(asker); }
  // While a program runs, the keys change nothing, as the mouse does.
  void setRunning(bool running) { running_ = running; }
  bool running() const { return running_; }

  // The current place: a strip and a cell on it, 1-based. The cell after
  // the last action is a place too (where new actions go) unless the
  // strip is full.
  int procedure() const { return procedure_; }
  int position() const { return position_; }
  // Moves the place, kept within the strips.
  void setPlace(int n, int p);
  // The last place on strip n.
  int lastPlace(int n) const;
  // The action at the current place; null on the free cell.
  const Action* currentAction() const;

  // Acts on a key of the strips; false for any other key, and for every
  // key while a program runs.
  bool stripKey(QKeyCombination keys);
  // Puts the command into the current place as a drop from the palette
  // would, and steps past it; false while a program runs.
  bool insertCommand(int code);

  // The action Ctrl+C took, if any.
  const std::optional<Action>& copied() const { return copied_; }

 Q_SIGNALS:
  void placeChanged(int procedure, int position);

 private:
  bool insertAtPlace(Action action, bool askValues);
  void editValues();
  void moveAlong(int step);
  void moveAcross(int step);
  bool refuseFull(int n) const;

  Editor& editor_;
  ValueAsker askValues_;
  bool running_ = false;
  int procedure_ = 1;
  int position_ = 1;
  std::optional<Action> copied_;
};

}  // namespace tuvik::ui

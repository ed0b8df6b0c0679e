#pragma once
// The edited program and the rules for changing it, without any widget:
// inserting, deleting, moving and copying actions, the limit of actions per
// procedure, the current procedure, the changed flag and the file name.
// Every edit, New and Load go through the history, so each can be undone
// and redone; the program counts as changed whenever the history stands
// elsewhere than where it was last loaded, saved or made new.
// Views repaint from the signals.

#include <QObject>
#include <QUndoStack>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/program.h"

namespace tuvik::ui {

class HistoryStep;

// Where a drop at x on a strip inserts: the number of cells whose middle
// lies left of x, so the left half of a cell inserts in front of its action
// and the right half behind it.
int insertionIndex(int x);
// The 1-based cell under x on a strip.
int cellAt(int x);

class Editor : public QObject {
  Q_OBJECT
 public:
  explicit Editor(QObject* parent = nullptr);
  ~Editor() override;

  // Mutable for the value dialog, which edits one action in place; call
  // actionEdited afterwards.
  Program& program() { return program_; }
  const Program& program() const { return program_; }
  const Procedure& procedure(int n) const { return program_.procedure(n); }

  bool changed() const { return !history_->isClean(); }
  // False makes the present state the saved one; true marks the program
  // changed until it is next loaded, saved or made new.
  void setChanged(bool changed);
  const std::string& fileName() const { return fileName_; }
  int currentProcedure() const { return currentProcedure_; }
  void setCurrentProcedure(int n);

  bool isFull(int n) const { return program_.procedure(n).actionCount >= kMaxActions; }

  // Puts `action` at insertion index `index` of procedure n; an index past
  // the end appends. False, with nothing changed, when the procedure is full.
  bool insert(int n, int index, const Action& action);
  // Removes action p (1-based) of procedure n; nothing when there is none.
  void remove(int n, int p);
  // Takes action p of procedure s to insertion index `index` of procedure n,
  // keeping the source with `copy`. A move within one procedure keeps the
  // order when the action lands next to itself. False, with nothing changed,
  // when procedure n is full.
  bool moveAction(int s, int p, int n, int index, bool copy);
  // Action p of procedure n was changed in place.
  void actionEdited(int n, int p);
  // Gives action p of procedure n these values; counts as an edit even when
  // they are the same.
  void changeAction(int n, int p, const Action& action);

  // An empty program without a name, unchanged.
  void clear();
  // Reads a program file; on success it replaces the program, unchanged,
  // under that name. False or a raised error leave everything as it was.
  // Undoing a Load brings back the program before it with its file name.
  bool load(const std::string& fileName);
  // Writes the program; on success it is unchanged under the new name.
  // Raises on failure and then keeps the flag and the name.
  void save(const std::string& fileName);

  QUndoStack& history() { return *history_; }
  void undo() { history_->undo(); }
  void redo() { history_->redo(); }
  // Forgets every step; the present state counts as the saved one.
  void clearHistory() { history_->clear(); }

 Q_SIGNALS:
  // Procedure n holds other actions or values than before.
  void procedureChanged(int n);
  void currentProcedureChanged(int n);
  // The file name or the changed flag may be different.
  void documentChanged();

 private:
  friend class ProcedureEdit;
  friend class ProgramReplacement;

  // The history's hands: they put a remembered state in place.
  void restoreProcedure(int n, const Procedure& proc);
  void restoreProgram(const Program& program, const std::string& fileName);
  // Puts a new step on the history; when its steps hold more than
  // kUndoByteLimit bytes, forgets the oldest ones down to half of that (the
  // newest always stays).
  void push(std::unique_ptr<HistoryStep> step);
  void keepHistoryWithinBytes();
  // Records procedure n as `after` was made from the program as it is now.
  void record(const QString& text, const Program& after, std::initializer_list<int> procedures);

  QUndoStack* history_;
  Program program_;
  // The program as the history last left it; an action changed in place
  // is told from it.
  Program recorded_;
  std::string fileName_;
  int currentProcedure_ = 1;
};

}  // namespace tuvik::ui

#pragma once
// The edited program and the rules for changing it, without any widget:
// inserting, deleting, moving and copying actions, the limit of actions per
// procedure, the current procedure, the changed flag and the file name.
// Views repaint from the signals.

#include <QObject>
#include <string>

#include "model/program.h"

namespace tuvik::ui {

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

  // Mutable for the value dialog, which edits one action in place; call
  // actionEdited afterwards.
  Program& program() { return program_; }
  const Program& program() const { return program_; }
  const Procedure& procedure(int n) const { return program_.procedure(n); }

  bool changed() const { return changed_; }
  void setChanged(bool changed) { changed_ = changed; }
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

  // An empty program without a name, unchanged.
  void clear();
  // Reads a program file; on success it replaces the program, unchanged,
  // under that name. False or a raised error leave everything as it was.
  bool load(const std::string& fileName);
  // Writes the program; on success it is unchanged under the new name.
  // Raises on failure and then keeps the flag and the name.
  void save(const std::string& fileName);

 Q_SIGNALS:
  // Procedure n holds other actions or values than before.
  void procedureChanged(int n);
  void currentProcedureChanged(int n);

 private:
  void touch(int n);

  Program program_;
  bool changed_ = false;
  std::string fileName_;
  int currentProcedure_ = 1;
};

}  // namespace tuvik::ui

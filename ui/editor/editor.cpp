/*
 * Applies edits as undoable steps: an edit changes a copy of the program, and record pushes the
 * old and new procedures onto the QUndoStack. The push runs the step at once, which puts the new
 * state in place through restoreProcedure or restoreProgram, so undo and redo send the same
 * signals as the edit. program_ must therefore still hold the old state when record runs. The
 * changed flag is the stack's clean state.
 */
#include "ui/editor/editor.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "model/program_file.h"
#include "ui/editor/undo_edits.h"
#include "ui/window/geometry.h"

namespace tuvik::ui {

// Integer division rounds towards zero, so without the first case a small x would give 1, not 0.
// With a cell width of 40, x = 19 gives 0, 20 to 59 give 1 and 60 gives 2.
int insertionIndex(int x) { return x < kCellWidth / 2 ? 0 : (x - kCellWidth / 2) / kCellWidth + 1; }

int cellAt(int x) { return x / kCellWidth + 1; }

namespace {

// The action becomes action min(index, count) + 1; false when full.
bool insertInto(Procedure& proc, int index, const Action& action) {
  if (proc.actionCount >= kMaxActions) return false;
  if (proc.actionCount < index) {
    proc.action(proc.actionCount + 1) = action;
  } else {
    // Runs from the back so that no action is overwritten before it has moved: with 3 actions and
    // index 1, 3 goes to 4, then 2 to 3, and the new one becomes action 2.
    for (int i = proc.actionCount; i >= index + 1; --i) proc.action(i + 1) = proc.action(i);
    proc.action(index + 1) = action;
  }
  ++proc.actionCount;
  return true;
}

void deleteFrom(Procedure& proc, int p) {
  for (int i = p + 1; i <= proc.actionCount; ++i) proc.action(i - 1) = proc.action(i);
  --proc.actionCount;
}

bool isEmpty(const Program& program) {
  return std::all_of(program.procedures.begin(), program.procedures.end(),
                     [](const Procedure& proc) { return proc.actionCount == 0; });
}

}  // namespace

Editor::Editor(QObject* parent) : QObject(parent), history_(new QUndoStack(this)) {
  // Qt accepts a limit only while the stack is empty.
  history_->setUndoLimit(kUndoLimit);
  connect(history_, &QUndoStack::cleanChanged, this, &Editor::documentChanged);
  connect(history_, &QUndoStack::indexChanged, this, &Editor::documentChanged);
}

// The history empties itself as it goes and says so; by then the window
// listening to it is half gone.
Editor::~Editor() { history_->disconnect(); }

void Editor::setCurrentProcedure(int n) {
  currentProcedure_ = n;
  Q_EMIT currentProcedureChanged(n);
}

void Editor::setChanged(bool changed) {
  if (changed) {
    history_->resetClean();
  } else {
    history_->setClean();
  }
}

void Editor::restoreProcedure(int n, const Procedure& proc) {
  program_.procedure(n) = proc;
  // Must stay equal to program_, or the next actionEdited would start from a stale state.
  recorded_.procedure(n) = proc;
  Q_EMIT procedureChanged(n);
}

void Editor::restoreProgram(const Program& program, const std::string& fileName) {
  program_ = program;
  recorded_ = program;
  fileName_ = fileName;
  for (int n = 1; n <= kProcedureCount; ++n) Q_EMIT procedureChanged(n);
  Q_EMIT documentChanged();
}

void Editor::record(const QString& text, const Program& after, std::initializer_list<int> procedures) {
  std::vector<ProcedureChange> changes;
  for (int n : procedures) {
    // moveAction names one procedure twice when source and target agree; a single change already
    // holds the whole result.
    const bool seen = std::any_of(changes.begin(), changes.end(),
                                  [n](const ProcedureChange& change) { return change.procedure == n; });
    if (!seen) changes.push_back({n, program_.procedure(n), after.procedure(n)});
  }
  history_->push(new ProcedureEdit(*this, text, std::move(changes)));
}

bool Editor::insert(int n, int index, const Action& action) {
  Program after = program_;
  if (!insertInto(after.procedure(n), index, action)) return false;
  record(QCoreApplication::translate("Editor", "Insert"), after, {n});
  return true;
}

void Editor::remove(int n, int p) {
  if (p > program_.procedure(n).actionCount || p < 1) return;
  Program after = program_;
  deleteFrom(after.procedure(n), p);
  record(QCoreApplication::translate("Editor", "Delete"), after, {n});
}

bool Editor::moveAction(int s, int p, int n, int index, bool copy) {
  Program after = program_;
  // The insertion comes first, so even a move within a full procedure is refused. With A B C, p =
  // 2 and index 0 it gives B A B C, and deleting 3 leaves B A C; index 3 gives A B C B, and
  // deleting 2 leaves A C B.
  if (!insertInto(after.procedure(n), index, program_.procedure(s).action(p))) return false;
  // Inserting in front of the source within its own procedure pushed it one
  // place back; inserting right behind it and deleting p + 1 removes the
  // copy again, so the order stays.
  if (!copy) deleteFrom(after.procedure(s), n == s && index <= p ? p + 1 : p);
  record(copy ? QCoreApplication::translate("Editor", "Copy") : QCoreApplication::translate("Editor", "Move"),
         after, {n, s});
  return true;
}

void Editor::actionEdited(int n, int /*p*/) {
  // The action already holds its new values: the step goes from the
  // program as the history last left it.
  const Program after = program_;
  // record takes the old state from program_, so the old values go back in first; the push then
  // brings the edited ones.
  program_.procedure(n) = recorded_.procedure(n);
  record(QCoreApplication::translate("Editor", "Change Values"), after, {n});
}

void Editor::changeAction(int n, int p, const Action& action) {
  Program after = program_;
  after.procedure(n).action(p) = action;
  record(QCoreApplication::translate("Editor", "Change Values"), after, {n});
}

void Editor::clear() {
  Program after = program_;
  clearProgram(after);
  if (isEmpty(program_) && fileName_.empty()) {
    // Nothing to take back: only the strips are drawn afresh.
    restoreProgram(after, {});
  } else {
    history_->push(new ProgramReplacement(*this, QCoreApplication::translate("Editor", "New"),
                                          {program_, fileName_}, {after, {}}));
  }
  history_->setClean();
}

bool Editor::load(const std::string& fileName) {
  Program loaded = program_;
  if (!loadProgramKeeping(fileName, loaded)) return false;
  history_->push(new ProgramReplacement(*this, QCoreApplication::translate("Editor", "Load"),
                                        {program_, fileName_}, {loaded, fileName}));
  history_->setClean();
  return true;
}

void Editor::save(const std::string& fileName) {
  saveProgram(fileName, program_);
  fileName_ = fileName;
  history_->setClean();
  // Sent explicitly because setClean signals nothing when the stack is already clean, though the
  // name may be new.
  Q_EMIT documentChanged();
}

}  // namespace tuvik::ui

#pragma once
// The edits the history can take back and do again. Each keeps what it
// changed as it was before and after (the procedures an edit touched, or the
// whole program with its file name for New and load), so undoing and redoing
// give exactly the earlier program whatever the edit did.

#include <QUndoCommand>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/program.h"

namespace tuvik::ui {

class Editor;

// The history keeps at most this many steps,
inline constexpr int kUndoLimit = 500;
// and beyond its newest step at most this many bytes of actions: a child
// can paste long values, and every step keeps whole procedures.
inline constexpr std::size_t kUndoByteLimit = std::size_t{64} * 1024 * 1024;

// One step of the history and what it costs to keep.
class HistoryStep : public QUndoCommand {
 public:
  using QUndoCommand::QUndoCommand;
  // The bytes of the actions and values it keeps.
  virtual std::size_t bytes() const = 0;
  // The same step for a history built anew, whose state is already in
  // place: its first redo, on being pushed, does nothing.
  virtual std::unique_ptr<HistoryStep> copyInPlace() const = 0;

 protected:
  // True once; the redo that pushes a copy in place is skipped.
  bool skipRedo() { return std::exchange(inPlace_, false); }
  void setInPlace() { inPlace_ = true; }

 private:
  bool inPlace_ = false;
};

struct ProcedureChange {
  int procedure = 0;
  Procedure before;
  Procedure after;
};

// An insert, a move, a copy, a delete or a change of values.
class ProcedureEdit : public HistoryStep {
 public:
  ProcedureEdit(Editor& editor, const QString& text, std::vector<ProcedureChange> changes);
  void undo() override;
  void redo() override;
  std::size_t bytes() const override;
  std::unique_ptr<HistoryStep> copyInPlace() const override;

 private:
  Editor& editor_;
  std::vector<ProcedureChange> changes_;
};

// A program put in place of the edited one, with its file name: New, load.
class ProgramReplacement : public HistoryStep {
 public:
  struct State {
    Program program;
    std::string fileName;
  };
  ProgramReplacement(Editor& editor, const QString& text, State before, State after);
  void undo() override;
  void redo() override;
  std::size_t bytes() const override;
  std::unique_ptr<HistoryStep> copyInPlace() const override;

 private:
  Editor& editor_;
  State before_;
  State after_;
};

}  // namespace tuvik::ui

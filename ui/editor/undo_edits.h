#pragma once
// The edits the history can take back and do again. Each keeps what it
// changed as it was before and after (the procedures an edit touched, or the
// whole program with its file name for New and load), so undoing and redoing
// give exactly the earlier program whatever the edit did.

#include <QUndoCommand>
#include <string>
#include <vector>

#include "model/program.h"

namespace tuvik::ui {

class Editor;

// The history keeps at least this many steps.
inline constexpr int kUndoLimit = 500;

struct ProcedureChange {
  int procedure = 0;
  Procedure before;
  Procedure after;
};

// An insert, a move, a copy, a delete or a change of values.
class ProcedureEdit : public QUndoCommand {
 public:
  ProcedureEdit(Editor& editor, const QString& text, std::vector<ProcedureChange> changes);
  void undo() override;
  void redo() override;

 private:
  Editor& editor_;
  std::vector<ProcedureChange> changes_;
};

// A program put in place of the edited one, with its file name: New, load.
class ProgramReplacement : public QUndoCommand {
 public:
  struct State {
    Program program;
    std::string fileName;
  };
  ProgramReplacement(Editor& editor, const QString& text, State before, State after);
  void undo() override;
  void redo() override;

 private:
  Editor& editor_;
  State before_;
  State after_;
};

}  // namespace tuvik::ui

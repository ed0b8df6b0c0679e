#include "ui/editor/undo_edits.h"

#include <utility>

#include "ui/editor/editor.h"

namespace tuvik::ui {

ProcedureEdit::ProcedureEdit(Editor& editor, const QString& text, std::vector<ProcedureChange> changes)
    : QUndoCommand(text), editor_(editor), changes_(std::move(changes)) {}

void ProcedureEdit::undo() {
  // Newest first. (The lint's clang cannot read std::views::reverse here.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
    editor_.restoreProcedure(change->procedure, change->before);
}

void ProcedureEdit::redo() {
  for (const ProcedureChange& change : changes_) editor_.restoreProcedure(change.procedure, change.after);
}

ProgramReplacement::ProgramReplacement(Editor& editor, const QString& text, State before, State after)
    : QUndoCommand(text), editor_(editor), before_(std::move(before)), after_(std::move(after)) {}

void ProgramReplacement::undo() { editor_.restoreProgram(before_.program, before_.fileName); }

void ProgramReplacement::redo() { editor_.restoreProgram(after_.program, after_.fileName); }

}  // namespace tuvik::ui

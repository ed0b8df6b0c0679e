#include "ui/editor/undo_edits.h"

#include <utility>

#include "ui/editor/editor.h"

namespace tuvik::ui {

namespace {

std::size_t procedureBytes(const Procedure& proc) {
  std::size_t bytes = sizeof(Procedure);
  for (const Action& action : proc.actions) bytes += action.value1.size() + action.value2.size();
  return bytes;
}

std::size_t programBytes(const Program& program) {
  std::size_t bytes = 0;
  for (const Procedure& proc : program.procedures) bytes += procedureBytes(proc);
  return bytes;
}

}  // namespace

ProcedureEdit::ProcedureEdit(Editor& editor, const QString& text, std::vector<ProcedureChange> changes)
    : HistoryStep(text), editor_(editor), changes_(std::move(changes)) {}

void ProcedureEdit::undo() {
  // Newest first. (The lint's clang cannot read std::views::reverse here.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
    editor_.restoreProcedure(change->procedure, change->before);
}

void ProcedureEdit::redo() {
  if (skipRedo()) return;
  for (const ProcedureChange& change : changes_) editor_.restoreProcedure(change.procedure, change.after);
}

std::size_t ProcedureEdit::bytes() const {
  std::size_t bytes = sizeof(ProcedureEdit);
  for (const ProcedureChange& change : changes_)
    bytes += procedureBytes(change.before) + procedureBytes(change.after);
  return bytes;
}

std::unique_ptr<HistoryStep> ProcedureEdit::copyInPlace() const {
  auto copy = std::make_unique<ProcedureEdit>(editor_, text(), changes_);
  copy->setInPlace();
  return copy;
}

ProgramReplacement::ProgramReplacement(Editor& editor, const QString& text, State before, State after)
    : HistoryStep(text), editor_(editor), before_(std::move(before)), after_(std::move(after)) {}

void ProgramReplacement::undo() { editor_.restoreProgram(before_.program, before_.fileName); }

void ProgramReplacement::redo() {
  if (skipRedo()) return;
  editor_.restoreProgram(after_.program, after_.fileName);
}

std::size_t ProgramReplacement::bytes() const {
  return sizeof(ProgramReplacement) + programBytes(before_.program) + programBytes(after_.program) +
         before_.fileName.size() + after_.fileName.size();
}

std::unique_ptr<HistoryStep> ProgramReplacement::copyInPlace() const {
  auto copy = std::make_unique<ProgramReplacement>(editor_, text(), before_, after_);
  copy->setInPlace();
  return copy;
}

}  // namespace tuvik::ui

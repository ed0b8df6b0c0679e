#include "ui/editor.h"

#include "model/program_file.h"
#include "ui/geometry.h"

namespace tuvik::ui {

int InsertionIndex(int x) { return x < kCellWidth / 2 ? 0 : (x - kCellWidth / 2) / kCellWidth + 1; }

int CellAt(int x) { return x / kCellWidth + 1; }

Editor::Editor(QObject* parent) : QObject(parent) {}

void Editor::setCurrentProcedure(int n) {
  currentProcedure_ = n;
  Q_EMIT currentProcedureChanged(n);
}

void Editor::Touch(int n) {
  changed_ = true;
  Q_EMIT procedureChanged(n);
}

bool Editor::Insert(int n, int index, const Kids_Action& action) {
  Kids_Proc& proc = program_.proc(n);
  if (proc.actionCount >= kMaxActions) return false;
  if (proc.actionCount < index) {
    proc.action(proc.actionCount + 1) = action;
  } else {
    for (int i = proc.actionCount; i >= index + 1; --i) proc.action(i + 1) = proc.action(i);
    proc.action(index + 1) = action;
  }
  ++proc.actionCount;
  Touch(n);
  return true;
}

void Editor::Delete(int n, int p) {
  Kids_Proc& proc = program_.proc(n);
  if (p > proc.actionCount || p < 1) return;
  for (int i = p + 1; i <= proc.actionCount; ++i) proc.action(i - 1) = proc.action(i);
  --proc.actionCount;
  Touch(n);
}

bool Editor::Move(int s, int p, int n, int index, bool copy) {
  const Kids_Action moved = program_.proc(s).action(p);
  if (!Insert(n, index, moved)) return false;
  if (copy) return true;
  // Inserting in front of the source within its own procedure pushed it one
  // place back; inserting right behind it and deleting p + 1 removes the
  // copy again, so the order stays.
  Delete(s, n == s && index <= p ? p + 1 : p);
  return true;
}

void Editor::ActionEdited(int n, int /*p*/) { Touch(n); }

void Editor::Clear() {
  ClearProgram(program_);
  for (int n = 1; n <= kProcedureCount; ++n) Q_EMIT procedureChanged(n);
  changed_ = false;
  fileName_.clear();
}

bool Editor::Load(const std::string& fileName) {
  if (!LoadProgramKeeping(fileName, program_)) return false;
  for (int n = 1; n <= kProcedureCount; ++n) Q_EMIT procedureChanged(n);
  changed_ = false;
  fileName_ = fileName;
  return true;
}

void Editor::Save(const std::string& fileName) {
  SaveProgram(fileName, program_);
  changed_ = false;
  fileName_ = fileName;
}

}  // namespace tuvik::ui

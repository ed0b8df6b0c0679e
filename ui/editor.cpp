#include "ui/editor.h"

#include "model/program_file.h"
#include "ui/geometry.h"

namespace tuvik::ui {

int insertionIndex(int x) { return x < kCellWidth / 2 ? 0 : (x - kCellWidth / 2) / kCellWidth + 1; }

int cellAt(int x) { return x / kCellWidth + 1; }

Editor::Editor(QObject* parent) : QObject(parent) {}

void Editor::setCurrentProcedure(int n) {
  currentProcedure_ = n;
  Q_EMIT currentProcedureChanged(n);
}

void Editor::touch(int n) {
  changed_ = true;
  Q_EMIT procedureChanged(n);
}

bool Editor::insert(int n, int index, const Action& action) {
  Procedure& proc = program_.procedure(n);
  if (proc.actionCount >= kMaxActions) return false;
  if (proc.actionCount < index) {
    proc.action(proc.actionCount + 1) = action;
  } else {
    for (int i = proc.actionCount; i >= index + 1; --i) proc.action(i + 1) = proc.action(i);
    proc.action(index + 1) = action;
  }
  ++proc.actionCount;
  touch(n);
  return true;
}

void Editor::remove(int n, int p) {
  Procedure& proc = program_.procedure(n);
  if (p > proc.actionCount || p < 1) return;
  for (int i = p + 1; i <= proc.actionCount; ++i) proc.action(i - 1) = proc.action(i);
  --proc.actionCount;
  touch(n);
}

bool Editor::moveAction(int s, int p, int n, int index, bool copy) {
  const Action moved = program_.procedure(s).action(p);
  if (!insert(n, index, moved)) return false;
  if (copy) return true;
  // Inserting in front of the source within its own procedure pushed it one
  // place back; inserting right behind it and deleting p + 1 removes the
  // copy again, so the order stays.
  remove(s, n == s && index <= p ? p + 1 : p);
  return true;
}

void Editor::actionEdited(int n, int /*p*/) { touch(n); }

void Editor::clear() {
  clearProgram(program_);
  for (int n = 1; n <= kProcedureCount; ++n) Q_EMIT procedureChanged(n);
  changed_ = false;
  fileName_.clear();
}

bool Editor::load(const std::string& fileName) {
  if (!loadProgramKeeping(fileName, program_)) return false;
  for (int n = 1; n <= kProcedureCount; ++n) Q_EMIT procedureChanged(n);
  changed_ = false;
  fileName_ = fileName;
  return true;
}

void Editor::save(const std::string& fileName) {
  saveProgram(fileName, program_);
  changed_ = false;
  fileName_ = fileName;
}

}  // namespace tuvik::ui

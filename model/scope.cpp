#include "model/scope.h"

#include <algorithm>

#include "model/command_table.h"

namespace tuvik {

namespace {

// A count the record cannot hold is read as the nearest one it can.
int countOf(const Procedure& proc) { return std::clamp(proc.actionCount, 0, kMaxActions); }

// The position after the End Block of the block whose first inner action
// is at `position`. Nesting is bounded by the 28 actions of a procedure.
int blockEnd(const Procedure& proc, int position) {
  while (position <= countOf(proc) && proc.action(position).code != cmd::EndBlock)
    position = statementEnd(proc, position);
  return position + 1;
}

bool isRepeat(int32_t code) {
  return (code >= cmd::Repeat2 && code <= cmd::Repeat100) || code == cmd::RepeatTimes;
}

}  // namespace

int statementEnd(const Procedure& proc, int position) {
  const int count = countOf(proc);
  while (position <= count && isControllingCommand(proc.action(position).code)) ++position;
  if (position > count) return position;
  if (proc.action(position).code == cmd::BeginBlock) return blockEnd(proc, position + 1);
  return position + 1;
}

std::vector<Scope> scopesOf(const Procedure& proc) {
  const int count = countOf(proc);
  std::vector<Scope> scopes;
  for (int p = 1; p < count; ++p) {
    const int32_t code = proc.action(p).code;
    if (!isControllingCommand(code)) continue;
    const int end = statementEnd(proc, p + 1);
    Scope s;
    s.owner = p;
    s.first = p + 1;
    s.open = end - 1 > count;
    s.last = std::min(end - 1, count);
    s.kind = isRepeat(code) ? ScopeKind::Repeat : ScopeKind::Condition;
    for (const Scope& outer : scopes)
      if (outer.first <= p && p <= outer.last) ++s.depth;
    scopes.push_back(s);
  }
  return scopes;
}

}  // namespace tuvik

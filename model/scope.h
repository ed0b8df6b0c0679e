#pragma once
// What a repeat or a condition governs: the next statement of its
// procedure. The engine skips statements with this rule and the strips
// underline the same ranges, so what a child sees is what runs.

#include <vector>

#include "model/program.h"

namespace tuvik {

// The position just after the statement that begins at `position`: past a
// chain of repeats and conditions to the statement they govern, past a
// Begin Block to its End Block (counting nested blocks). A position past
// the last action is returned as it is. A Begin Block without its End Block
// takes the rest of the procedure, and its statement then ends at
// count + 2, one beyond the place its End Block would have.
int statementEnd(const Procedure& proc, int position);

enum class ScopeKind { Repeat, Condition };

// The actions a controlling action governs, as 1-based positions.
struct Scope {
  int owner = 0;  // the repeat or condition
  int first = 0;  // owner + 1
  int last = 0;   // the last governed action, at most the action count
  // The governed statement holds a Begin Block that is never closed: it
  // reaches to the end of the procedure and beyond whatever is added there.
  bool open = false;
  // How many other scopes hold this one's owner; 0 for the outermost.
  int depth = 0;
  ScopeKind kind = ScopeKind::Repeat;
  bool operator==(const Scope&) const = default;
};

// Every controlling action's scope, by owner position. A controlling action
// at the end of its procedure governs nothing and has no scope.
std::vector<Scope> scopesOf(const Procedure& proc);

}  // namespace tuvik

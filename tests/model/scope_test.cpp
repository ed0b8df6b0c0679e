/*
 * Checks how the actions under a repeat or a condition are found in a procedure's flat list of
 * command codes. Each row of codes is turned into a procedure; scopesOf must then return the exact
 * list of governed ranges, and statementEnd the position just after one statement. Both follow the
 * same rules: a controlling action takes the next statement, which may itself be a controlling
 * action, and a block runs to its matching end. Positions count from 1, and a scope's last
 * position is inclusive while a statement's end is exclusive.
 */
#include "model/scope.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/command_table.h"
#include "model/program.h"

namespace tuvik {

// Scopes are shown as "{owner 1, 2..3 open, depth 0, repeat}" in failures.
void PrintTo(const Scope& s, std::ostream* os);
// Has to stay in the namespace of Scope and outside the unnamed one, or GoogleTest's
// argument-dependent lookup would not find it and failures would print raw bytes.
void PrintTo(const Scope& s, std::ostream* os) {
  *os << "{owner " << s.owner << ", " << s.first << ".." << s.last << (s.open ? " open" : "") << ", depth "
      << s.depth << (s.kind == ScopeKind::Repeat ? ", repeat}" : ", condition}");
}

namespace {

constexpr ScopeKind kR = ScopeKind::Repeat;
constexpr ScopeKind kC = ScopeKind::Condition;

// The raised count selects the slot, so codes[0] becomes action 1 and the positions in the tables
// below can be read off the lists. Just the code is set, and the list must fit in the procedure's
// table, since no limit is checked here.
Procedure procOf(const std::vector<int32_t>& codes) {
  Procedure proc;
  for (const int32_t code : codes) proc.action(++proc.actionCount).code = code;
  return proc;
}

struct ScopeCase {
  // Becomes part of the test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<int32_t> codes;
  // Compared as a whole vector, so order matters: scopes are listed by rising owner, an outer one
  // before those inside it.
  std::vector<Scope> scopes;
};

void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

// A scope starts right after its controlling action, so first is derived: scope(2, 6, 0, kR) means
// owner 2 governs 3..6. The open flag comes last here but before depth in the initialiser, which
// must follow the field order of Scope.
Scope scope(int owner, int last, int depth, ScopeKind kind, bool open = false) {
  return {owner, owner + 1, last, open, depth, kind};
}

class ScopesOf : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(ScopesOf, FollowTheStatementsTheEngineRuns) {
  const ScopeCase& c = GetParam();
  EXPECT_EQ(scopesOf(procOf(c.codes)), c.scopes);
}

using namespace cmd;

// In the row with inner blocks, the begins at 2 and 3 raise the nesting to 2, the end at 5 lowers
// it to 1 and the end at 7 to 0, so the scope is 2..7 and not 2..5. Depth counts enclosing scopes,
// not blocks. A block that is never closed stops at the final action and is marked open, whereas a
// chain that merely runs out, as in Move, Repeat2, IfRed, is not.
INSTANTIATE_TEST_SUITE_P(
    Programs, ScopesOf,
    ::testing::Values(
        ScopeCase{"RepeatGovernsOnlyTheNextAction", {Repeat4, DrawLine, RotateRight90}, {scope(1, 2, 0, kR)}},
        ScopeCase{"NestedRepeatsStack",
                  {Repeat2, Repeat3, DrawSquare, Move},
                  {scope(1, 3, 0, kR), scope(2, 3, 1, kR)}},
        ScopeCase{"RepeatBeforeABlockTakesItToItsEndBlock",
                  {Move, Repeat4, BeginBlock, DrawLine, RotateRight90, EndBlock, DrawCircle},
                  {scope(2, 6, 0, kR)}},
        ScopeCase{"InnerBlocksAreCountedToFindTheOuterEnd",
                  {IfRed, BeginBlock, BeginBlock, Move, EndBlock, DrawLine, EndBlock, DrawCircle},
                  {scope(1, 7, 0, kC)}},
        ScopeCase{"RepeatInsideABlockInsideARepeat",
                  {Repeat5, BeginBlock, Repeat3, DrawLine, RotateLeft45, EndBlock},
                  {scope(1, 6, 0, kR), scope(3, 4, 1, kR)}},
        ScopeCase{
            "ConditionsOfEveryKind",
            {IfLeftMouseButton, Move, CheckColor, Move, CheckKey, Move, CompareValues, Move, IfBlack, Move},
            {scope(1, 2, 0, kC), scope(3, 4, 0, kC), scope(5, 6, 0, kC), scope(7, 8, 0, kC),
             scope(9, 10, 0, kC)}},
        ScopeCase{"RepeatSomeTimesIsARepeat",
                  {RepeatTimes, Move, Repeat100, Move},
                  {scope(1, 2, 0, kR), scope(3, 4, 0, kR)}},
        ScopeCase{"ConditionAroundARepeat",
                  {IfNoMouseButton, Repeat10, DrawLine},
                  {scope(1, 3, 0, kC), scope(2, 3, 1, kR)}},
        ScopeCase{"BeginBlockWithoutEndBlockRunsToTheEnd",
                  {Repeat2, BeginBlock, DrawLine, RotateRight90},
                  {scope(1, 4, 0, kR, true)}},
        ScopeCase{"UnclosedOuterBlockAroundAClosedOne",
                  {Repeat2, BeginBlock, BeginBlock, Move, EndBlock},
                  {scope(1, 5, 0, kR, true)}},
        ScopeCase{"UnclosedBlockAloneIsNoScope", {BeginBlock, Move, Move}, {}},
        ScopeCase{"ControllingActionAtTheEndGovernsNothing", {Move, Repeat3}, {}},
        ScopeCase{"ChainReachingTheEndGovernsItsLastLink", {Move, Repeat2, IfRed}, {scope(2, 3, 0, kR)}},
        ScopeCase{"RepeatOfAStrayEndBlock", {Repeat2, EndBlock, Move}, {scope(1, 2, 0, kR)}},
        ScopeCase{"RepeatOfAnEmptyBlock", {Repeat2, BeginBlock, EndBlock, Move}, {scope(1, 3, 0, kR)}},
        ScopeCase{"CallsAndStopsAreNoScopes", {CallProcedure2, StopProgram, ExitProcedure, Move}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct EndCase {
  std::vector<int32_t> codes;
  int position;
  // Can lie beyond the last action, so end - 1 is not always a valid position.
  int end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << "position " << c.position; }

class StatementEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(StatementEnd, SkipsOneStatement) {
  const EndCase& c = GetParam();
  EXPECT_EQ(statementEnd(procOf(c.codes), c.position), c.end);
}

// From position 1 of Repeat2, Repeat3, Move, Move, each repeat passes on to the next action and
// the Move at 3 finishes the chain, giving 4. For BeginBlock, Move, Move the missing end would
// stand at 4, giving 5; a block closed by its last action would give 4 there, so the extra step
// tells the two apart.
INSTANTIATE_TEST_SUITE_P(Statements, StatementEnd,
                         ::testing::Values(EndCase{{Move, DrawLine}, 1, 2},
                                           EndCase{{Repeat2, Repeat3, Move, Move}, 1, 4},
                                           EndCase{{BeginBlock, Move, EndBlock, Move}, 1, 4},
                                           EndCase{{EndBlock, Move}, 1, 2},
                                           // Past the end, and a chain that runs off it.
                                           EndCase{{Move}, 2, 2}, EndCase{{Move, IfRed, Repeat2}, 2, 4},
                                           // An unclosed block ends one beyond its missing End Block.
                                           EndCase{{BeginBlock, Move, Move}, 1, 5},
                                           EndCase{{Move, BeginBlock, BeginBlock, EndBlock}, 2, 6}));

// A count the record cannot hold is read as the nearest one it can; no
// slot beyond the table is read.
TEST(ScopesOfBadCounts, StayInsideTheTable) {
  Procedure proc = procOf({Repeat2, BeginBlock});
  // Read as zero actions although slots 1 and 2 still hold codes, so position 1 is already past
  // the end and comes back unchanged.
  proc.actionCount = -3;
  EXPECT_TRUE(scopesOf(proc).empty());
  EXPECT_EQ(statementEnd(proc, 1), 1);
  // Slots are written by position because the count is still -3 and cannot be used for appending.
  // Filling the whole table leaves the block at 2 unclosed up to the last slot.
  for (int p = 1; p <= kMaxActions; ++p) proc.action(p).code = Repeat2;
  proc.action(2).code = BeginBlock;
  proc.actionCount = kMaxActions + 5;
  const std::vector<Scope> scopes = scopesOf(proc);
  ASSERT_FALSE(scopes.empty());
  EXPECT_EQ(scopes.front(), scope(1, kMaxActions, 0, kR, true));
  // The innermost scope must stop at the last real slot too, not at the five extra positions the
  // count claims.
  EXPECT_EQ(scopes.back().last, kMaxActions);
}

}  // namespace
}  // namespace tuvik

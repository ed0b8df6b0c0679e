#include "interp/engine.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/host.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/sealed_run.h"
#include "draw/cursor.h"
#include "draw/drawing_actions.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "model/command_table.h"
#include "model/program_file.h"
#include "model/scope.h"
#include "sound/sound.h"
#include "vars/compiled_expression.h"
#include "vars/expression.h"
#include "vars/random.h"
#include "vars/real6.h"
#include "vars/variables.h"

// The engine walks a procedure as nested statements: a repeat, a block and a
// procedure call each hold their place while their body runs. Programs may
// nest 10000 calls, each inside up to 27 repeats and blocks, and 100 program
// files deep; one native stack frame per level would need a stack far
// bigger than a thread gets. So the nesting lives in an explicit stack of
// small frames on the heap, and one loop drives them. Conditions and blocks
// hand their body over as a tail step and need no frame of their own beyond
// the block's loop.

namespace tuvik {

namespace {

constexpr size_t kMaxFrames = 1'000'000;

// What the value texts of one action of the program table were made into
// (the expression, and the variable a Set-variable action assigns), so that
// repeating the action skips finding its texts.
struct MadeValue {
  unsigned long long epoch = 0;  // madeTextsEpoch() at the filling; 0: not filled for this program
  const CompiledExpression* compiled = nullptr;
  const VariableRef* name = nullptr;
};

// The editor and the file reader keep counts within the slots; a count
// outside them must still never reach past the table.
int actionCount(const Procedure& proc) {
  return proc.actionCount < 0 ? 0 : std::min(proc.actionCount, kMaxActions);
}

// What an action does, as a small number the engine can dispatch on at once.
enum class Step : uint8_t {
  Draw,
  Nothing,
  FixedRepeat,
  RepeatTimes,
  IfLeftButton,
  IfRightButton,
  IfNoButton,
  IfPaletteColor,
  CheckColor,
  CheckKey,
  Compare,
  BeginBlock,
  EndBlock,
  Stop,
  Exit,
  PlaySound,
  ProgramFile,
  Sleep,
  SetVariable,
  Call
};

Step stepOf(int32_t code) {
  switch (code) {
    case cmd::Repeat2:
    case cmd::Repeat3:
    case cmd::Repeat4:
    case cmd::Repeat5:
    case cmd::Repeat10:
    case cmd::Repeat100:
      return Step::FixedRepeat;
    case cmd::RepeatTimes:
      return Step::RepeatTimes;
    case cmd::IfLeftMouseButton:
      return Step::IfLeftButton;
    case cmd::IfRightMouseButton:
      return Step::IfRightButton;
    case cmd::IfNoMouseButton:
      return Step::IfNoButton;
    case cmd::IfRed:
    case cmd::IfBlue:
    case cmd::IfGreen:
    case cmd::IfYellow:
    case cmd::IfWhite:
    case cmd::IfBlack:
      return Step::IfPaletteColor;
    case cmd::CheckColor:
      return Step::CheckColor;
    case cmd::CheckKey:
      return Step::CheckKey;
    case cmd::CompareValues:
      return Step::Compare;
    case cmd::BeginBlock:
      return Step::BeginBlock;
    case cmd::EndBlock:
      return Step::EndBlock;
    case cmd::StopProgram:
      return Step::Stop;
    case cmd::ExitProcedure:
      return Step::Exit;
    case cmd::PlaySound:
      return Step::PlaySound;
    case cmd::ExecuteProgramFile:
      return Step::ProgramFile;
    case cmd::Sleep:
      return Step::Sleep;
    case cmd::SetVariable:
      return Step::SetVariable;
    case cmd::CallProcedure1:
    case cmd::CallProcedure2:
    case cmd::CallProcedure3:
    case cmd::CallProcedure4:
    case cmd::CallProcedure5:
    case cmd::CallProcedure6:
      return Step::Call;
    default:
      // Codes above the six calls name nothing and do nothing.
      return code < cmd::CallProcedure1 ? Step::Draw : Step::Nothing;
  }
}

// What a step takes from the command table: the count of a fixed repeat,
// the colour an If Red .. If Black looks for, the procedure a call enters.
int32_t operandOf(Step step, int32_t code) {
  switch (step) {
    case Step::FixedRepeat:
      return findCommand(code)->repeatCount;
    case Step::IfPaletteColor:
      return findCommand(code)->color;
    case Step::Call:
      return findCommand(code)->procedure;
    default:
      return 0;
  }
}

// What the engine keeps beside one procedure of a level while that
// level's program stays: the procedure's place, its action count, where
// each statement ends and, per action slot, what its texts were made into.
struct ProcedurePlace {
  const Procedure* proc = nullptr;
  int count = 0;
  // statementEnd of each position 1 .. kMaxActions + 1 (index 0 unused).
  std::array<uint8_t, kMaxActions + 2> ends{};
  // The code of each action 1 .. count, 0 beyond (index 0 unused), what it
  // does and the operand of its step.
  std::array<int32_t, kMaxActions + 2> codes{};
  std::array<Step, kMaxActions + 2> steps{};
  std::array<int32_t, kMaxActions + 2> operands{};
  std::array<MadeValue, kMaxActions> made{};
};

// One level of the program table: the program run there and what the
// engine keeps beside each of its procedures.
struct ProgramLevel {
  Program program;
  std::array<ProcedurePlace, kProcedureCount> places{};

  // After the program changed: the counts, codes, steps and statement ends
  // anew, and no text made yet.
  void prepare() {
    for (int p = 1; p <= kProcedureCount; ++p) {
      ProcedurePlace& place = places[static_cast<size_t>(p - 1)];
      place.proc = &program.procedure(p);
      place.count = actionCount(*place.proc);
      for (int position = 1; position <= kMaxActions + 1; ++position) {
        place.ends[static_cast<size_t>(position)] = static_cast<uint8_t>(statementEnd(*place.proc, position));
        const int32_t code = position <= place.count ? place.proc->action(position).code : 0;
        const Step step = stepOf(code);
        place.codes[static_cast<size_t>(position)] = code;
        place.steps[static_cast<size_t>(position)] = step;
        place.operands[static_cast<size_t>(position)] = operandOf(step, code);
      }
      place.made.fill(MadeValue{});
    }
  }
};

struct Engine {
  // Level n (1-based) is levels[n - 1], made when first reached: most runs
  // use one level, and the table in full is more than a megabyte.
  std::array<std::unique_ptr<ProgramLevel>, kMaxProgramLevel> levels{};
  int programLevel = 0;
  int callDepth = 0;
  bool inRun = false;

  ProgramLevel& level(int n) {
    std::unique_ptr<ProgramLevel>& l = levels[static_cast<size_t>(n - 1)];
    if (!l) [[unlikely]]
      l = std::make_unique<ProgramLevel>();
    return *l;
  }
  Program& program(int n) { return level(n).program; }
  ProcedurePlace& place(int n, int procedure) { return level(n).places[static_cast<size_t>(procedure - 1)]; }
};

// Constant-initialised, so the many uses per action pass no guard.
constinit Engine theEngine;
inline Engine& engine() { return theEngine; }

// Fills `m` for `action`; the expression is value2 for Set variable, else
// value1.
[[gnu::noinline]] const MadeValue& makeTexts(MadeValue& m, const Action& action) {
  const bool assigns = action.code == cmd::SetVariable;
  m.compiled = compiledExpressionFor(assigns ? action.value2 : action.value1);
  m.name = assigns ? &variableRefFor(action.value1) : nullptr;
  m.epoch = madeTextsEpoch();
  return m;
}

// The made texts of the action at `position`.
inline const MadeValue& madeFor(ProcedurePlace& place, int position, const Action& action) {
  MadeValue& m = place.made[static_cast<size_t>(position - 1)];
  if (m.epoch == madeTextsEpoch()) [[likely]]
    return m;
  return makeTexts(m, action);
}

// evaluateExpression of the action's expression.
Real6 evaluateMade(const MadeValue& m, const std::string& text) {
  return m.compiled ? m.compiled->evaluate() : evaluateExpressionByReading(text);
}

// The position after the statement that begins at `position` (at most one
// past the last action), executing nothing; the strips underline the same
// statements.
int skipAction(const ProcedurePlace& place, int position) {
  return place.ends[static_cast<size_t>(position)];
}

// Running, and not exiting, paused, stepping or slow: the state of nearly
// every action of a fast run, told by one look at the flags together.
static_assert(sizeof(RunState) == 8 && offsetof(RunState, running) == 0 && offsetof(RunState, slow) == 1 &&
              offsetof(RunState, paused) == 2 && offsetof(RunState, stepRequested) == 3 &&
              offsetof(RunState, exitRequested) == 4);
inline bool atFullSpeed(const RunState& rs) {
  uint64_t flags = 0;
  std::memcpy(&flags, &rs, sizeof flags);
  return (flags & 0xFF'FFFF'FFFFu) == 1;
}

// One frame of the explicit stack. A frame either asks for the statement at
// `pos` to be executed (its result comes back through Receive) or finishes
// with a result that goes to the frame below it.
struct Frame {
  enum class Kind : uint8_t { Call, Block, Repeat } kind;
  bool programFile = false;  // a Call frame of Execute Program from File: lowers the program level when done
  int16_t level = 1;
  uint8_t procedure = 1;  // 1..6
  // What the engine keeps of that procedure: the table of programs never moves.
  ProcedurePlace* place = nullptr;
  int pos = 1;        // Call, Block: the next position; Repeat: the body's position
  int remaining = 0;  // Repeat: executions still to come
  int result = 0;     // Call: the position the calling action returns; Repeat: last body result
};

class Runner {
 public:
  explicit Runner(std::vector<Frame>& stack) : stack_(stack), rs_(runState()) {}

  // callProcedure(level, procedure) to its end, with every nested statement.
  void callProcedure(int level, int procedure) {
    const size_t base = stack_.size();
    int ignored = 0;
    if (!enterCall(level, procedure, 0, false, ignored)) return;
    RunState& rs = rs_;
    while (stack_.size() > base) {
      Frame& f = stack_.back();
      ProcedurePlace& place = *f.place;
      const int frameLevel = f.level;
      const int frameProcedure = f.procedure;
      // Statements that complete without a frame of their own follow one
      // another here; `f` stays valid while nothing is pushed.
      for (;;) {
        int want = 0;  // position to execute for f, or 0 when f is finished
        int done = 0;  // f's result when finished
        switch (f.kind) {
          case Frame::Kind::Call:
            if (!rs.exitRequested && rs.running && f.pos <= place.count) {
              want = f.pos;
            } else {
              rs.exitRequested = false;
              --engine().callDepth;
              if (f.programFile) --engine().programLevel;
              done = f.result;
            }
            break;
          case Frame::Kind::Block:
            if (f.pos <= place.count && place.codes[static_cast<size_t>(f.pos)] != cmd::EndBlock &&
                !rs.exitRequested && rs.running) {
              want = f.pos;
            } else {
              done = f.pos + 1;
            }
            break;
          case Frame::Kind::Repeat:
            // The first execution is unconditional; the flags are checked after each.
            if (f.result == 0 || (f.remaining > 0 && !rs.exitRequested && rs.running)) {
              want = f.pos;
              --f.remaining;
            } else {
              done = f.result;
            }
            break;
        }
        if (want == 0) {
          stack_.pop_back();
          if (stack_.size() > base) receive(stack_.back(), done);
          break;
        }
        int result = 0;
        if (!executeAction(frameLevel, frameProcedure, place, want, result)) break;  // a frame was pushed
        receive(f, result);
      }
    }
  }

 private:
  static void receive(Frame& f, int result) {
    if (f.kind == Frame::Kind::Repeat) {
      f.result = result;
    } else {
      f.pos = result;
    }
  }

  // Enters a call: clears a pending exit, counts the call against the
  // nesting limit and pushes its frame. False when the limit stopped the call
  // (then `result` is what the calling action returns); true when a frame
  // was pushed.
  bool enterCall(int level, int procedure, int returnPos, bool programFile, int& result) {
    RunState& rs = rs_;
    rs.exitRequested = false;
    if (++engine().callDepth > kMaxCallDepth) {
      host().showMessage(kProceduresTooDeep);
      rs.running = false;
      if (programFile) --engine().programLevel;
      result = returnPos;
      return false;
    }
    Frame f{};
    f.kind = Frame::Kind::Call;
    f.programFile = programFile;
    f.level = static_cast<int16_t>(level);
    f.procedure = static_cast<uint8_t>(procedure);
    f.place = &engine().place(level, procedure);
    f.pos = 1;
    f.result = returnPos;
    stack_.push_back(f);
    return true;
  }

  // A call of the procedure itself at its end, inside a block, leaves that
  // block open and starts the procedure again within it, so every round
  // nests one block more. The legal nesting of calls, levels and prefixes
  // stays far below this bound; past it the run ends as for too many calls
  // instead of eating the machine's memory.
  bool overflowing() {
    if (stack_.size() < kMaxFrames) return false;
    host().showMessage(kProceduresTooDeep);
    rs_.running = false;
    return true;
  }

  void pushBlock(int level, int procedure, ProcedurePlace& place, int position) {
    Frame f{};
    f.kind = Frame::Kind::Block;
    f.level = static_cast<int16_t>(level);
    f.procedure = static_cast<uint8_t>(procedure);
    f.place = &place;
    f.pos = position;
    stack_.push_back(f);
  }

  void pushRepeat(int level, int procedure, ProcedurePlace& place, int bodyPosition, int count) {
    Frame f{};
    f.kind = Frame::Kind::Repeat;
    f.level = static_cast<int16_t>(level);
    f.procedure = static_cast<uint8_t>(procedure);
    f.place = &place;
    f.pos = bodyPosition;
    f.remaining = count;
    stack_.push_back(f);
  }

  // executeAction(level, procedure, position). Returns true with `result`
  // set when the statement is complete; false when it pushed a frame whose
  // result will be the statement's result. A true condition continues with
  // its body in the same call, as the body is the statement's remainder.
  bool executeAction(int level, int procedure, ProcedurePlace& place, int position, int& result) {
    RunState& rs = rs_;
    Host& h = host();
    for (;;) {
      if (level == 1) h.actionReached(procedure, position);
      if (!screenFrozen()) h.processEvents();
      if (!atFullSpeed(rs)) [[unlikely]] {
        if (rs.exitRequested || !rs.running) {
          result = position;
          return true;
        }
        while (rs.paused && !rs.stepRequested) h.processEvents();
        if (rs.stepRequested) {
          if (level == 1) h.placeStepMarker(procedure, position);
          rs.stepRequested = false;
        }
        if (position > place.count) {
          result = position;
          return true;
        }
        if (rs.slow) {
          if (level == 1) h.placeStepMarker(procedure, position);
          h.wait(200);
        }
      } else if (position > place.count) {
        result = position;
        return true;
      }
      const Action& action = place.proc->action(position);
      bool test = false;
      switch (place.steps[static_cast<size_t>(position)]) {
        case Step::FixedRepeat:
          pushRepeat(level, procedure, place, position + 1, place.operands[static_cast<size_t>(position)]);
          return false;
        case Step::RepeatTimes: {
          const int32_t n =
              roundHalfEven(evaluateMade(madeFor(place, position, action), action.value1).value());
          if (n >= 1) {
            pushRepeat(level, procedure, place, position + 1, n);
            return false;
          }
          result = skipAction(place, position + 1);
          return true;
        }
        case Step::IfLeftButton:
          test = rs.leftButtonDown;
          break;
        case Step::IfRightButton:
          test = rs.rightButtonDown;
          break;
        case Step::IfNoButton:
          test = !rs.leftButtonDown && !rs.rightButtonDown;
          break;
        case Step::IfPaletteColor:
          test = colorUnderTurtle() == place.operands[static_cast<size_t>(position)];
          break;
        case Step::CheckColor:
          test = colorUnderTurtle() == parseIntegerText(action.value1);
          break;
        case Step::CheckKey:
          // An empty value names no key. A value that begins with a 0 byte
          // compares like any other: it matches while no key is waiting.
          test = !action.value1.empty() && action.value1[0] == rs.lastKey;
          if (test) rs.lastKey = 0;
          break;
        case Step::Compare:
          test = evaluateMade(madeFor(place, position, action), action.value1).value() > 0.0001L;
          break;
        case Step::BeginBlock:
          if (overflowing()) {
            result = position;
            return true;
          }
          pushBlock(level, procedure, place, position + 1);
          return false;
        case Step::EndBlock:
          result = position + 1;
          return true;
        case Step::Stop:
          rs.running = false;
          result = position;
          return true;
        case Step::Exit:
          rs.exitRequested = true;
          result = position;
          return true;
        case Step::PlaySound:
          playSound(action.value1);
          result = position + 1;
          return true;
        case Step::ProgramFile:
          return runProgramFile(action.value1, position, result);
        case Step::Sleep: {
          // A negative time would be a wait of weeks: it waits nothing.
          const int32_t ms =
              roundHalfEven(evaluateMade(madeFor(place, position, action), action.value1).value());
          h.wait(ms > 0 ? ms : 0);
          result = position + 1;
          return true;
        }
        case Step::SetVariable:
          setVariableAction(action, madeFor(place, position, action));
          result = position + 1;
          return true;
        case Step::Call: {
          const int target = place.operands[static_cast<size_t>(position)];
          if (target == procedure && position == place.count) {
            // A procedure ending in a call of itself loops in the same call.
            result = 1;
            return true;
          }
          return !enterCall(level, target, position + 1, false, result);
        }
        case Step::Draw:
          executeDrawingCommand(action);
          result = position + 1;
          return true;
        case Step::Nothing:
          result = position + 1;
          return true;
      }
      // A condition: its body is the rest of this statement.
      if (!test) {
        result = skipAction(place, position + 1);
        return true;
      }
      ++position;
    }
  }

  bool runProgramFile(const std::string& fileName, int position, int& result) {
    Engine& e = engine();
    result = position + 1;
    if (e.programLevel >= kMaxProgramLevel) {
      host().showMessage(kTooManyPrograms);
      return true;
    }
    // A thumbnail draws what the program itself draws, nothing more.
    if (!seal().callsPrograms) return true;
    ProgramLevel& next = e.level(e.programLevel + 1);
    if (!loadProgram(fileName, next.program)) return true;
    next.prepare();
    ++e.programLevel;
    return !enterCall(e.programLevel, 1, position + 1, true, result);
  }

  // assignVariable(action.value1, action.value2) through the made texts.
  static void assign(const Action& action, const MadeValue& made) {
    const Real6 value = evaluateMade(made, action.value2);
    setVariable(*made.name, value);
  }

  static void setVariableAction(const Action& action, const MadeValue& made) {
    if (!cursorVisible()) {
      assign(action, made);
      return;
    }
    // The assignment may move the turtle: erase the cursor at the old place
    // and draw it at the new one. After an error the cursor goes back too,
    // so the picture keeps matching the cursor button.
    setCursorVisible(false);
    try {
      assign(action, made);
    } catch (...) {
      try {
        setCursorVisible(true);
      } catch (...) {
      }
      throw;
    }
    setCursorVisible(true);
  }

  std::vector<Frame>& stack_;
  RunState& rs_;
};

// The frame stack outlives runs so that its memory is reused.
std::vector<Frame>& frameStack() {
  static std::vector<Frame> stack;
  return stack;
}

}  // namespace

void resetEngine() {
  Engine& e = engine();
  if (e.inRun) return;
  e.programLevel = 0;
  e.callDepth = 0;
  frameStack().clear();
}

int programLevel() { return engine().programLevel; }
int callDepth() { return engine().callDepth; }

void runProgram(const Program& program, int procedure) {
  Engine& e = engine();
  if (e.inRun) return;
  if (procedure < 1 || procedure > kProcedureCount) procedure = 1;
  // The caller may edit its program while we run.
  const Program copy = program;  // NOLINT(performance-unnecessary-copy-initialization)
  Host& h = host();
  RunState& rs = runState();
  e.inRun = true;
  std::exception_ptr error;
  try {
    h.runStarted();
    appRandom().seedFromClock();
    rs.lastKey = 0;
    e.callDepth = 0;
    rs.running = true;
    e.program(1) = copy;
    e.level(1).prepare();
    e.programLevel = 1;
    resetSequence();
    std::vector<Frame>& stack = frameStack();
    stack.clear();
    Runner(stack).callProcedure(1, procedure);
  } catch (...) {
    error = std::current_exception();
  }
  rs.running = false;
  e.inRun = false;
  frameStack().clear();
  h.runEnded();
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const RunError&) {
    throw;
  } catch (const std::exception& ex) {
    throw RunError(ex.what());
  }
}

}  // namespace tuvik

// Loading the turtle from its variables and storing it back, twice per
// action, with what the last conversions gave kept to skip the work they
// would do again.

#include "draw/turtle_variables.h"

#include <cmath>
#include <cstdint>

#include "base/run_error.h"
#include "draw/picture.h"
#include "draw/turtle.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

inline Real6 toReal6(Extended v) { return Real6::from(v); }

// The conversions between the variables and the turtle's fields run twice
// per action, while an action changes one or two fields at most. Each one
// keeps its last input and result, and gives the result again for an equal
// input. Every result is rounded, which makes 0 and -0 give the same; an
// input that raised is not kept, so it raises again. All of them hold for
// one scale: a new scale forgets them.
constexpr Extended kNothingKept = __builtin_nanl("");  // equal to no input

template <typename Out>
struct Memo {
  Extended in = kNothingKept;
  Out out{};
  template <typename F>
  Out get(Extended input, F compute) {
    if (input == in) return out;
    const Out result = compute();
    in = input;
    out = result;
    return result;
  }
};

struct TurtleMemos {
  Memo<Real6> x, y, angle, size;
  Memo<int32_t> color, linewidth;
};
struct VariableMemos {
  Memo<Real6> x, y, color, linewidth, angle, size;
};
// The turtle as the next load from the variables gives it, worked out when
// the turtle was stored into them; good while the store has seen no other
// write to those variables (and no reset) and the scale is the same.
struct NextLoad {
  bool known = false;
  TurtleVariablesStamp stamp;  // of the variables as the store left them
  TurtleState turtle;
  // Per field: storing the loaded value gives back the variable it came from.
  bool settledX = false, settledY = false, settledAngle = false, settledSize = false;
};
struct Memos {
  Extended scale = kNothingKept;
  // Both pictures' scales are powers of two, at least 1. Then x and y pass
  // between the variables and the turtle by a multiplication that is exact,
  // and the result is a six-byte value again wherever it stays inside the
  // six-byte range: there is nothing to round. Outside those bounds (and
  // for any other scale) they go the general way.
  bool exactScale = false;
  Extended inverse = 0;         // 1 / scale
  Extended variablesBelow = 0;  // |variable| below this: variable * scale stays below 2^127
  Extended turtleFrom = 0;      // |field| from this on: field / scale stays at or above 2^-128
  TurtleMemos toTurtle;
  VariableMemos toVariables;
  NextLoad next;
  void keepFor(Extended currentScale) {
    if (currentScale == scale) return;
    *this = Memos{};
    scale = currentScale;
    int exponent = 0;
    exactScale = currentScale >= 1 && std::frexp(currentScale, &exponent) == 0.5L;
    if (exactScale) {
      inverse = 1 / currentScale;
      variablesBelow = 0x1p127L * inverse;
      turtleFrom = 0x1p-128L * currentScale;
    }
  }
  // variable * factor, for factor = +-scale with an exact scale.
  bool exactToTurtle(Extended variable) const { return exactScale && std::fabs(variable) < variablesBelow; }
  // field / scale, with an exact scale (zero included).
  bool exactToVariable(Extended field) const {
    return exactScale && (std::fabs(field) >= turtleFrom || field == 0);
  }
};
Memos memos;

// One field each: from its variable's value to the turtle's field. A zero
// variable gives +0, as the rounding would.
Real6 loadX(Extended v, Extended scale) {
  if (memos.exactToTurtle(v)) return Real6::fromExact(v != 0 ? v * scale : 0);
  return memos.toTurtle.x.get(v, [&] { return toReal6(v * scale); });
}
Real6 loadY(Extended v, Extended scale) {
  if (memos.exactToTurtle(v)) return Real6::fromExact(v != 0 ? v * -scale : 0);
  return memos.toTurtle.y.get(v, [&] { return toReal6(v * -scale); });
}
int32_t loadColor(Extended v) {
  return memos.toTurtle.color.get(v, [&] { return roundHalfEven(v); });
}
int32_t loadLinewidth(Extended v) {
  return memos.toTurtle.linewidth.get(v, [&] { return roundHalfEven(v); });
}
Real6 loadAngle(Extended v) {
  return memos.toTurtle.angle.get(v, [&] { return toReal6(-(v * kTwoPi) * (1.0L / 360)); });
}
Real6 loadSize(Extended v) {
  return memos.toTurtle.size.get(v, [&] { return toReal6(v * 0.01L); });
}

}  // namespace

void variablesToTurtle() {
  TurtleState& t = turtle();
  const Extended scale = currentScale();
  memos.keepFor(scale);
  // Nobody wrote the turtle's variables since the turtle was stored into
  // them: the load was already worked out then.
  const NextLoad& next = memos.next;
  if (next.known && next.stamp == turtleVariablesStamp()) {
    t = next.turtle;
    return;
  }
  // Read and store one field at a time, so an error leaves the earlier
  // fields loaded.
  t.x = loadX(getVariable(builtin::kX), scale);
  t.y = loadY(getVariable(builtin::kY), scale);
  t.color = loadColor(getVariable(builtin::kColor));
  t.linewidth = loadLinewidth(getVariable(builtin::kLinewidth));
  t.angle = loadAngle(getVariable(builtin::kAngle));
  t.size = loadSize(getVariable(builtin::kSize));
}

void turtleToVariables() {
  const TurtleState& t = turtle();
  const Extended scale = currentScale();
  memos.keepFor(scale);
  NextLoad& next = memos.next;
  TurtleState& n = next.turtle;
  // Nobody wrote the variables since the last store, which also worked out
  // the load that followed: a field the action left as loaded, whose store
  // gives back the variable it was loaded from ("settled"), is skipped.
  // Real6 holds no -0 and no NaN, so == compares the bits.
  const bool untouched = next.known && next.stamp == turtleVariablesStamp();
  next.known = false;
  // What the next load will give for each field is worked out right after
  // the field is stored (each conversion keeps to its own memos, so the
  // order among the fields does not matter). A load that would raise is
  // left to the load itself, which raises in its place.
  bool predicted = true;
  auto predict = [&predicted](auto work) {
    if (!predicted) return;
    try {
      work();
    } catch (const RunError&) {
      predicted = false;
    }
  };
  VariableMemos& m = memos.toVariables;
  auto perScale = [scale](Extended v) { return toReal6(divide(v, scale)); };
  // A zero field gives +0, as the rounding would; a field too small for the
  // exact form goes the general way. Exact both ways, x and y come back as
  // they are.
  const Extended inverse = memos.inverse;
  if (!(untouched && next.settledX && t.x == n.x)) {
    if (memos.exactToVariable(t.x)) {
      setVariableExactly(builtin::kX, t.x != 0 ? t.x * inverse : 0);
      n.x = t.x;
      next.settledX = true;
    } else {
      const Real6 x = m.x.get(t.x, [&] { return perScale(t.x); });
      setVariable(builtin::kX, x);
      predict([&] {
        n.x = loadX(x, scale);
        next.settledX = false;
      });
    }
  }
  if (!(untouched && next.settledY && t.y == n.y)) {
    if (memos.exactToVariable(t.y)) {
      setVariableExactly(builtin::kY, t.y != 0 ? -t.y * inverse : 0);
      n.y = t.y;
      next.settledY = true;
    } else {
      const Real6 y = m.y.get(t.y, [&] { return perScale(-t.y); });
      setVariable(builtin::kY, y);
      predict([&] {
        n.y = loadY(y, scale);
        next.settledY = false;
      });
    }
  }
  // Whole numbers come back as they are: always settled.
  if (!(untouched && t.color == n.color)) {
    setVariableExactly(builtin::kColor, t.color);
    n.color = t.color;
  }
  if (!(untouched && t.linewidth == n.linewidth)) {
    setVariableExactly(builtin::kLinewidth, t.linewidth);
    n.linewidth = t.linewidth;
  }
  auto storedAngle = [](Real6 a) {
    return memos.toVariables.angle.get(a, [&] { return toReal6((a * -360) * (1.0L / kTwoPi)); });
  };
  auto storedSize = [](Real6 s) { return memos.toVariables.size.get(s, [&] { return toReal6(s * 100); }); };
  if (!(untouched && next.settledAngle && t.angle == n.angle)) {
    const Real6 angle = storedAngle(t.angle);
    setVariable(builtin::kAngle, angle);
    predict([&] {
      n.angle = loadAngle(angle);
      next.settledAngle = storedAngle(n.angle) == angle;
    });
  }
  if (!(untouched && next.settledSize && t.size == n.size)) {
    const Real6 size = storedSize(t.size);
    setVariable(builtin::kSize, size);
    predict([&] {
      n.size = loadSize(size);
      next.settledSize = storedSize(n.size) == size;
    });
  }
  if (!predicted) return;
  next.known = true;
  next.stamp = turtleVariablesStamp();
}

}  // namespace tuvik

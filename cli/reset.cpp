#include "cli/reset.h"

#include "vars/variables.h"

namespace tuvik::cli {

void ResetSequence() {
  ResetVariables();
  // The turtle's start values as the environment reset gives them.
  SetVariable("x", Real6::From(0));
  SetVariable("y", Real6::From(0));
  SetVariable("color", Real6::From(255));
  SetVariable("linewidth", Real6::From(1));
  SetVariable("angle", Real6::From(0));
  SetVariable("size", Real6::From(100));
}

}  // namespace tuvik::cli

#include "cli/reset.h"

#include "draw/picture.h"
#include "env/environments.h"
#include "vars/variables.h"

namespace tuvik::cli {

void ResetSequence() {
  ResetVariables();
  ResetEnvironments();
  ClearPicture();
}

}  // namespace tuvik::cli

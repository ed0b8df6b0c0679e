// A weak stand-in so the window builds and its tests run before the engine
// is in. The definition is weak and this library is linked after the core,
// so the real engine always replaces it. Delete this file once it has
// landed.

#include "interp/engine.h"

namespace tuvik {

__attribute__((weak)) void RunProgram(const Kids_Program&, int) {}

}  // namespace tuvik

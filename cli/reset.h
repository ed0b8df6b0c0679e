#pragma once

namespace tuvik::cli {

// The reset sequence of a fresh start: variables, environments, picture.
// Until the picture exists this sets the turtle's start values directly.
void ResetSequence();

}  // namespace tuvik::cli

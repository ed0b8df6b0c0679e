#pragma once

namespace tuvik::cli {

// The reset sequence of a fresh start: variables, environments, picture.
void ResetSequence();

}  // namespace tuvik::cli

#pragma once
// "Play Sound": starts a wave or MIDI file and returns at once.

#include <string>

namespace tuvik {

void PlaySound(const std::string& fileName);

}  // namespace tuvik

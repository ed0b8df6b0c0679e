#pragma once
// "Play Sound": starts a wave or MIDI file and returns at once.

#include <string>

namespace tuvik {

// Missing file: the plain box "Cannot find sound file: NAME". A name whose
// extension is ".mid" (any case) plays as MIDI beside the wave sound and
// ends the previous MIDI sound; a MIDI file that cannot be played raises
// RunError. Every other file plays as a wave, ending the previous wave; one
// that is no playable wave gives a short default tone. Without an audio
// device programs still run, silently.
void playSound(const std::string& fileName);

// What the player holds now (tests, diagnostics).
struct SoundStatus {
  bool deviceOpen = false;
  std::string wave;  // file of the last wave sound started ("" = none)
  bool waveIsDefaultTone = false;
  bool wavePlaying = false;
  std::string midi;  // file of the last MIDI sound started
  bool midiPlaying = false;
};
SoundStatus currentSound();

// The part of the name from its last "." after the last "\" or ":", in
// lower case; empty when there is none.
std::string soundExtension(const std::string& fileName);

}  // namespace tuvik

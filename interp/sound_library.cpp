#include "interp/sound_library.h"

#include "base/shared_library.h"

namespace tuvik {

namespace {

SoundLibrary openSound() {
  SoundLibrary lib;
  SharedLibrary sdl("libSDL2-2.0.so.0");
  sdl.resolve(lib.initSubSystem, "SDL_InitSubSystem");
  sdl.resolve(lib.quitSubSystem, "SDL_QuitSubSystem");
  sdl.resolve(lib.getError, "SDL_GetError");
  sdl.resolve(lib.rwFromConstMem, "SDL_RWFromConstMem");
  SharedLibrary mixer("libSDL2_mixer-2.0.so.0");
  mixer.resolve(lib.init, "Mix_Init");
  mixer.resolve(lib.openAudio, "Mix_OpenAudio");
  mixer.resolve(lib.allocateChannels, "Mix_AllocateChannels");
  mixer.resolve(lib.setSoundFonts, "Mix_SetSoundFonts");
  mixer.resolve(lib.loadWavRw, "Mix_LoadWAV_RW");
  mixer.resolve(lib.freeChunk, "Mix_FreeChunk");
  mixer.resolve(lib.playChannel, "Mix_PlayChannel");
  mixer.resolve(lib.haltChannel, "Mix_HaltChannel");
  mixer.resolve(lib.playing, "Mix_Playing");
  mixer.resolve(lib.loadMus, "Mix_LoadMUS");
  mixer.resolve(lib.freeMusic, "Mix_FreeMusic");
  mixer.resolve(lib.playMusic, "Mix_PlayMusic");
  mixer.resolve(lib.haltMusic, "Mix_HaltMusic");
  mixer.resolve(lib.playingMusic, "Mix_PlayingMusic");
  if (!sdl.ok() || !mixer.ok()) return SoundLibrary{.error = !sdl.ok() ? sdl.error() : mixer.error()};
  return lib;
}

SynthLibrary openSynth() {
  SynthLibrary lib;
  SharedLibrary synth("libfluidsynth.so.3");
  synth.resolve(lib.setLogFunction, "fluid_set_log_function");
  synth.resolve(lib.isMidiFile, "fluid_is_midifile");
  if (!synth.ok()) return SynthLibrary{.error = synth.error()};
  return lib;
}

}  // namespace

const SoundLibrary& soundLibrary() {
  static const SoundLibrary lib = openSound();
  return lib;
}

const SynthLibrary& synthLibrary() {
  static const SynthLibrary lib = openSynth();
  return lib;
}

}  // namespace tuvik

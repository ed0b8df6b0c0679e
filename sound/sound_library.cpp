#include "sound/sound_library.h"

#include "base/shared_library.h"

namespace tuvik {

namespace {

SoundLibrary openSound() {
  using S = SoundLibrary;
  const std::vector<LibraryFile<S>> files = {
      {"libSDL2-2.0.so.0",
       {
           {"SDL_SetHint", &S::setHint},
           {"SDL_InitSubSystem", &S::initSubSystem},
           {"SDL_QuitSubSystem", &S::quitSubSystem},
           {"SDL_GetError", &S::getError},
           {"SDL_RWFromConstMem", &S::rwFromConstMem},
       }},
      {"libSDL2_mixer-2.0.so.0",
       {
           {"Mix_Init", &S::init},
           {"Mix_OpenAudio", &S::openAudio},
           {"Mix_AllocateChannels", &S::allocateChannels},
           {"Mix_SetSoundFonts", &S::setSoundFonts},
           {"Mix_LoadWAV_RW", &S::loadWavRw},
           {"Mix_FreeChunk", &S::freeChunk},
           {"Mix_PlayChannel", &S::playChannel},
           {"Mix_HaltChannel", &S::haltChannel},
           {"Mix_Playing", &S::playing},
           {"Mix_LoadMUS", &S::loadMus},
           {"Mix_FreeMusic", &S::freeMusic},
           {"Mix_PlayMusic", &S::playMusic},
           {"Mix_HaltMusic", &S::haltMusic},
           {"Mix_PlayingMusic", &S::playingMusic},
       }},
  };
  SoundLibrary lib;
  lib.error = loadEntryPoints(lib, files);
  return lib;
}

SynthLibrary openSynth() {
  using S = SynthLibrary;
  const std::vector<LibraryFile<S>> files = {
      {"libfluidsynth.so.3",
       {
           {"fluid_set_log_function", &S::setLogFunction},
           {"fluid_is_midifile", &S::isMidiFile},
       }},
  };
  SynthLibrary lib;
  lib.error = loadEntryPoints(lib, files);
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

#pragma once
// The sound libraries, opened on the first sound only: a program that plays
// nothing never maps the mixer, SDL and their audio back ends.

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <string>

namespace tuvik {

struct SoundLibrary {
  decltype(&::SDL_SetHint) setHint = nullptr;
  decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&::SDL_GetError) getError = nullptr;
  decltype(&::SDL_RWFromConstMem) rwFromConstMem = nullptr;
  decltype(&::Mix_Init) init = nullptr;
  decltype(&::Mix_OpenAudio) openAudio = nullptr;
  decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&::Mix_SetSoundFonts) setSoundFonts = nullptr;
  decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&::Mix_FreeChunk) freeChunk = nullptr;
  decltype(&::Mix_PlayChannel) playChannel = nullptr;
  decltype(&::Mix_HaltChannel) haltChannel = nullptr;
  decltype(&::Mix_Playing) playing = nullptr;
  decltype(&::Mix_LoadMUS) loadMus = nullptr;
  decltype(&::Mix_FreeMusic) freeMusic = nullptr;
  decltype(&::Mix_PlayMusic) playMusic = nullptr;
  decltype(&::Mix_HaltMusic) haltMusic = nullptr;
  decltype(&::Mix_PlayingMusic) playingMusic = nullptr;
  // Empty when every entry point above was found.
  std::string error;
};

struct SynthLibrary {
  decltype(&::fluid_set_log_function) setLogFunction = nullptr;
  decltype(&::fluid_is_midifile) isMidiFile = nullptr;
  std::string error;
};

// Opened once, on the first call; the entries are null and `error` says why
// when a library or one of its entry points is missing.
const SoundLibrary& soundLibrary();
const SynthLibrary& synthLibrary();

}  // namespace tuvik

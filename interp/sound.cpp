#include "interp/sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "base/host.h"
#include "vars/real6.h"

namespace tuvik {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kWaveChannel = 0;

struct Player {
  bool tried = false;  // the device is opened on the first sound only
  bool open = false;
  Mix_Chunk* wave = nullptr;
  Mix_Chunk* tone = nullptr;
  Mix_Music* music = nullptr;
  std::string waveName;
  bool waveIsTone = false;
  std::string midiName;
};

Player& player() {
  static Player p;
  return p;
}

void SilenceFluidSynth() {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

bool EnsureDevice() {
  Player& p = player();
  if (p.tried) return p.open;
  p.tried = true;
  SilenceFluidSynth();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Tuvik: no sound device (%s); sounds are not played\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    std::fprintf(stderr, "Tuvik: no sound device (%s); sounds are not played\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  if (std::filesystem::exists(kSoundFont)) Mix_SetSoundFonts(kSoundFont);
  p.open = true;
  return true;
}

// The stand-in for the desktop's default sound: a short falling two-note
// chime, built as a wave file in memory so the mixer converts it.
Mix_Chunk* DefaultTone() {
  Player& p = player();
  if (p.tone) return p.tone;
  constexpr int kRate = 22050;
  constexpr int kSamples = kRate / 4;
  std::vector<uint8_t> file(44 + kSamples * 2);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    file[at] = static_cast<uint8_t>(v);
    file[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(&file[0], "RIFF", 4);
  put32(4, static_cast<uint32_t>(file.size() - 8));
  std::memcpy(&file[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, kRate);
  put32(28, kRate * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&file[36], "data", 4);
  put32(40, kSamples * 2);
  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double freq = i < kSamples / 2 ? 880.0 : 660.0;
    const double fade = 1.0 - static_cast<double>(i % (kSamples / 2)) / (kSamples / 2);
    const double s = std::sin(2 * std::numbers::pi * freq * t) * fade * 0.4;
    put16(44 + static_cast<size_t>(i) * 2, static_cast<uint16_t>(static_cast<int16_t>(s * 32767)));
  }
  p.tone = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  return p.tone;
}

// The wave player plays RIFF wave files only, whatever the mixer could
// decode beyond them.
bool LooksLikeWave(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  char head[12] = {};
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

void PlayWave(const std::string& fileName) {
  Player& p = player();
  // Also without a device: the file's fate is known.
  if (!EnsureDevice()) return;
  Mix_HaltChannel(kWaveChannel);
  if (p.wave) Mix_FreeChunk(p.wave);
  p.wave = LooksLikeWave(fileName) ? Mix_LoadWAV(fileName.c_str()) : nullptr;
  p.waveName = fileName;
  p.waveIsTone = p.wave == nullptr;
  Mix_Chunk* chunk = p.wave ? p.wave : DefaultTone();
  if (chunk) Mix_PlayChannel(kWaveChannel, chunk, 0);
}

uint32_t Big32(const uint8_t* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

// A standard MIDI file: the header chunk with format 0 to 2, at least one
// track and a nonzero division, followed by chunks that fit the file and at
// least one track chunk. The mixer's synthesiser accepts anything and plays
// silence, so damage has to be found here.
bool IsPlayableMidi(const std::string& fileName) {
  if (!fluid_is_midifile(fileName.c_str())) return false;
  std::ifstream in(fileName, std::ios::binary);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 14 || std::memcmp(data.data(), "MThd", 4) != 0) return false;
  const uint32_t headerLength = Big32(&data[4]);
  if (headerLength < 6 || headerLength > data.size() - 8) return false;
  const unsigned format = (data[8] << 8) | data[9];
  const unsigned tracks = (data[10] << 8) | data[11];
  const unsigned division = (data[12] << 8) | data[13];
  if (format > 2 || tracks == 0 || division == 0) return false;
  size_t at = 8 + headerLength;
  unsigned found = 0;
  while (at + 8 <= data.size()) {
    const uint32_t length = Big32(&data[at + 4]);
    if (length > data.size() - at - 8) return false;
    if (std::memcmp(&data[at], "MTrk", 4) == 0) ++found;
    at += 8 + length;
  }
  return found > 0;
}

void PlayMidi(const std::string& fileName) {
  Player& p = player();
  const bool device = EnsureDevice();
  // Opening a new file ends the previous MIDI sound, even when it fails.
  if (p.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(p.music);
    p.music = nullptr;
  }
  p.midiName.clear();
  if (!IsPlayableMidi(fileName)) throw RunError("Cannot play " + fileName + ": not a valid MIDI file");
  if (!device) return;
  p.music = Mix_LoadMUS(fileName.c_str());
  if (!p.music) throw RunError(Mix_GetError());
  p.midiName = fileName;
  Mix_PlayMusic(p.music, 0);
}

bool FileExists(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(fileName, ec);
}

}  // namespace

std::string SoundExtension(const std::string& fileName) {
  const size_t folder = fileName.find_last_of("\\:");
  const size_t start = folder == std::string::npos ? 0 : folder + 1;
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || dot < start) return {};
  std::string ext = fileName.substr(dot);
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext;
}

void PlaySound(const std::string& fileName) {
  if (!FileExists(fileName)) {
    host().ShowMessage("Cannot find sound file: " + fileName);
    return;
  }
  if (SoundExtension(fileName) == ".mid") {
    PlayMidi(fileName);
  } else {
    PlayWave(fileName);
  }
}

SoundStatus CurrentSound() {
  const Player& p = player();
  SoundStatus s;
  s.deviceOpen = p.open;
  s.wave = p.waveName;
  s.waveIsDefaultTone = p.waveIsTone;
  s.midi = p.midiName;
  if (p.open) {
    s.wavePlaying = Mix_Playing(kWaveChannel) != 0;
    s.midiPlaying = Mix_PlayingMusic() != 0;
  }
  return s;
}

}  // namespace tuvik

#include "sound/sound.h"

#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

#include "base/host.h"
#include "base/messages.h"
#include "base/run_error.h"
#include "base/safe_file.h"
#include "base/sealed_run.h"
#include "sound/sound_library.h"

namespace tuvik {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kWaveChannel = 0;
// A larger sound file is refused unread.
constexpr int64_t kMaxSoundFileBytes = 256 * 1024 * 1024;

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

void silenceFluidSynth() {
  const SynthLibrary& synth = synthLibrary();
  if (!synth.setLogFunction) return;
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    synth.setLogFunction(level, nullptr, nullptr);
  }
}

bool ensureDevice() {
  Player& p = player();
  if (p.tried) return p.open;
  p.tried = true;
  silenceFluidSynth();
  const SoundLibrary& mix = soundLibrary();
  if (!mix.error.empty()) {
    std::fprintf(stderr, "Tuvik: no sound device (%s); sounds are not played\n", mix.error.c_str());
    return false;
  }
  // SDL's own SIGINT and SIGTERM handlers only queue a quit event, which
  // nobody reads: the window and tuvik-cli keep the signals' own meaning.
  mix.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (mix.initSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Tuvik: no sound device (%s); sounds are not played\n", mix.getError());
    return false;
  }
  mix.init(MIX_INIT_MID);
  if (mix.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    std::fprintf(stderr, "Tuvik: no sound device (%s); sounds are not played\n", mix.getError());
    mix.quitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix.allocateChannels(1);
  if (std::filesystem::exists(kSoundFont)) mix.setSoundFonts(kSoundFont);
  p.open = true;
  return true;
}

// The stand-in for the desktop's default sound: a short falling two-note
// chime, built as a wave file in memory so the mixer converts it.
Mix_Chunk* defaultTone() {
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
    constexpr int kHalf = kSamples / 2;
    const double fade = 1.0 - static_cast<double>(i % kHalf) / kHalf;
    const double s = std::sin(2 * std::numbers::pi * freq * t) * fade * 0.4;
    put16(44 + static_cast<size_t>(i) * 2, static_cast<uint16_t>(static_cast<int16_t>(s * 32767)));
  }
  p.tone =
      soundLibrary().loadWavRw(soundLibrary().rwFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  return p.tone;
}

uint32_t little32(const uint8_t* b) {
  return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}
uint16_t little16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

// The wave player plays RIFF wave files only, whatever the mixer could
// decode beyond them, and only those whose header describes sound the
// mixer can convert without absurd allocations: PCM, float, A-law or
// mu-law samples (also in the extensible form), 1 to 8 channels, 8000 to
// 192000 samples a second, whole frames, and fmt and data chunks that lie
// within the file. Anything else gets the default tone.
bool isPlayableWave(const std::string& file) {
  const auto* b = reinterpret_cast<const uint8_t*>(file.data());
  const size_t size = file.size();
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return false;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= size) {
    const uint32_t length = little32(b + at + 4);
    const uint8_t* body = b + at + 8;
    if (length > size - at - 8) return false;
    if (std::memcmp(b + at, "fmt ", 4) == 0) {
      if (length < 16) return false;
      uint16_t tag = little16(body);
      const uint16_t channels = little16(body + 2);
      const uint32_t rate = little32(body + 4);
      const uint16_t blockAlign = little16(body + 12);
      const uint16_t bits = little16(body + 14);
      if (tag == 0xFFFE) {  // extensible: the real format is the subformat's first two bytes
        if (length < 40) return false;
        tag = little16(body + 24);
      }
      const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      const bool floating = tag == 3 && (bits == 32 || bits == 64);
      const bool law = (tag == 6 || tag == 7) && bits == 8;
      if (!(pcm || floating || law)) return false;
      if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000) return false;
      if (blockAlign != channels * (bits / 8)) return false;
      haveFormat = true;
    } else if (std::memcmp(b + at, "data", 4) == 0) {
      return haveFormat;
    }
    at += 8 + length + (length & 1);  // chunks are padded to even lengths
  }
  return false;
}

void playWave(const std::string& fileName) {
  Player& p = player();
  // Also without a device: the file's fate is known.
  if (!ensureDevice()) return;
  const SoundLibrary& mix = soundLibrary();
  mix.haltChannel(kWaveChannel);
  if (p.wave) mix.freeChunk(p.wave);
  // The checked bytes themselves go to the mixer: the file cannot change
  // between the check and the load.
  std::string bytes;
  const bool playable = readFileBounded(fileName, kMaxSoundFileBytes, bytes) == 0 && isPlayableWave(bytes);
  p.wave =
      playable ? mix.loadWavRw(mix.rwFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1) : nullptr;
  p.waveName = fileName;
  p.waveIsTone = p.wave == nullptr;
  Mix_Chunk* chunk = p.wave ? p.wave : defaultTone();
  if (chunk) mix.playChannel(kWaveChannel, chunk, 0);
}

uint32_t big32(const uint8_t* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

// A standard MIDI file: the header chunk with format 0 to 2, at least one
// track and a nonzero division, followed by chunks that fit the file and at
// least one track chunk. The mixer's synthesiser accepts anything and plays
// silence, so damage has to be found here.
bool isPlayableMidi(const std::string& fileName) {
  std::string bytes;
  if (readFileBounded(fileName, kMaxSoundFileBytes, bytes) != 0) return false;
  // Without the synthesiser library the header checks below still decide.
  const SynthLibrary& synth = synthLibrary();
  if (synth.isMidiFile && !synth.isMidiFile(fileName.c_str())) return false;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t dataSize = bytes.size();
  if (dataSize < 14 || std::memcmp(data, "MThd", 4) != 0) return false;
  const uint32_t headerLength = big32(&data[4]);
  if (headerLength < 6 || headerLength > dataSize - 8) return false;
  const unsigned format = (data[8] << 8) | data[9];
  const unsigned tracks = (data[10] << 8) | data[11];
  const unsigned division = (data[12] << 8) | data[13];
  if (format > 2 || tracks == 0 || division == 0) return false;
  size_t at = 8 + headerLength;
  unsigned found = 0;
  while (at + 8 <= dataSize) {
    const uint32_t length = big32(&data[at + 4]);
    if (length > dataSize - at - 8) return false;
    if (std::memcmp(&data[at], "MTrk", 4) == 0) ++found;
    at += 8 + length;
  }
  return found > 0;
}

void playMidi(const std::string& fileName) {
  Player& p = player();
  const bool device = ensureDevice();
  // Opening a new file ends the previous MIDI sound, even when it fails.
  const SoundLibrary& mix = soundLibrary();
  if (p.music) {
    mix.haltMusic();
    mix.freeMusic(p.music);
    p.music = nullptr;
  }
  p.midiName.clear();
  if (!isPlayableMidi(fileName)) throw RunError(fillMessage(kMidiNotValid, {fileName}));
  if (!device) return;
  p.music = mix.loadMus(fileName.c_str());
  if (!p.music) throw RunError(mix.getError());
  p.midiName = fileName;
  mix.playMusic(p.music, 0);
}

bool fileExists(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(fileName, ec);
}

}  // namespace

std::string soundExtension(const std::string& fileName) {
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

void playSound(const std::string& fileName) {
  if (!mayReadFile(fileName) || !fileExists(fileName)) {
    host().showMessage(fillMessage(kSoundMissing, {fileName}));
    return;
  }
  if (!seal().playsSounds) return;
  if (soundExtension(fileName) == ".mid") {
    playMidi(fileName);
  } else {
    playWave(fileName);
  }
}

SoundStatus currentSound() {
  const Player& p = player();
  SoundStatus s;
  s.deviceOpen = p.open;
  s.wave = p.waveName;
  s.waveIsDefaultTone = p.waveIsTone;
  s.midi = p.midiName;
  if (p.open) {
    s.wavePlaying = soundLibrary().playing(kWaveChannel) != 0;
    s.midiPlaying = soundLibrary().playingMusic() != 0;
  }
  return s;
}

}  // namespace tuvik

/*
 * Plays sample files and generated ones through playSound and reads the outcome from currentSound,
 * from the boxes the host recorded and from the RunError that a bad MIDI file raises. The
 * extension decides the path: .mid goes to the MIDI player, other names to the wave player, which
 * falls back to a default tone. The audio device outlives a single test, and SDL picks its driver
 * when audio is opened, so the suites that need the disk driver or a failing one skip themselves
 * if a device is already open.
 */
#include "sound/sound.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/run_state.h"
#include "interp/engine.h"
#include "interp/program_builder.h"
#include "interp/world.h"
#include "support/recording_host.h"
#include "vars/real6.h"

namespace tuvik {
namespace {

// No test may reach a real sound card; a run without the test environment
// still gets the silent driver.
const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

std::string sound(const char* name) { return std::string(TUVIK_TEST_DATA) + "/sounds/" + name; }

struct ExtensionCase {
  const char* name;
  const char* extension;
};

class Extension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(Extension, TakenAfterLastFolderSeparator) {
  EXPECT_EQ(soundExtension(GetParam().name), GetParam().extension);
}

// Backslash and colon end a folder name, so dir.mid\file has no extension, but the forward slash
// does not: dir.d/file gives .d/file. The last dot counts, and the result is in lower case.
INSTANTIATE_TEST_SUITE_P(
    Sound, Extension,
    ::testing::Values(ExtensionCase{"tune.mid", ".mid"}, ExtensionCase{"TUNE.MID", ".mid"},
                      ExtensionCase{"tune.MiD", ".mid"}, ExtensionCase{"tune.midi", ".midi"},
                      ExtensionCase{"song.mp3", ".mp3"}, ExtensionCase{"a.b.wav", ".wav"},
                      ExtensionCase{"noext", ""}, ExtensionCase{"dir.mid\\file", ""},
                      ExtensionCase{"c.mid:file", ""}, ExtensionCase{"c:\\dir.x\\song.Mid", ".mid"},
                      ExtensionCase{"dir.d/file", ".d/file"}),
    [](const auto& row) { return "Case" + std::to_string(row.index); });

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(&host_); }
  testing::RecordingHost host_;
};

TEST_F(SoundTest, MissingFileShowsItsNameUnchanged) {
  for (const char* name : {"nothere.wav", "No Such.MID", "."}) {
    host_.clear();
    playSound(name);
    EXPECT_EQ(host_.boxes, (std::vector<testing::Box>{{testing::Box::Kind::Message,
                                                       std::string("Cannot find sound file: ") + name}}));
  }
}

struct PlayCase {
  const char* file;
  bool defaultTone;
};

class Waves : public SoundTest, public ::testing::WithParamInterface<PlayCase> {};

// Everything that is not ".mid" goes to the wave player; what is no wave
// gives the default tone.
TEST_P(Waves, PlaysOnTheWaveChannel) {
  const std::string file = sound(GetParam().file);
  playSound(file);
  const SoundStatus s = currentSound();
  ASSERT_TRUE(s.deviceOpen);
  // The status keeps the name that was asked for, even while the default tone sounds in its place.
  EXPECT_EQ(s.wave, file);
  EXPECT_EQ(s.waveIsDefaultTone, GetParam().defaultTone);
  EXPECT_TRUE(s.wavePlaying);
  EXPECT_TRUE(host_.boxes.empty());
}

// beep-as.mp3 must play as itself, so an unexpected extension alone does not bring the tone.
// arpeggio.midi gets the tone because .midi does not lead to the MIDI player.
INSTANTIATE_TEST_SUITE_P(Sound, Waves,
                         ::testing::Values(PlayCase{"beep-660hz.wav", false}, PlayCase{"beep-as.mp3", false},
                                           PlayCase{"not-a-wave.wav", true}, PlayCase{"arpeggio.midi", true}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

TEST_F(SoundTest, NewWaveReplacesPreviousWave) {
  playSound(sound("long-440hz.wav"));
  playSound(sound("beep-660hz.wav"));
  const SoundStatus s = currentSound();
  EXPECT_EQ(s.wave, sound("beep-660hz.wav"));
  EXPECT_TRUE(s.wavePlaying);
}

class Midi : public SoundTest, public ::testing::WithParamInterface<const char*> {};

// The wave is started second: if the two shared one slot, it would end the MIDI file and replace
// its name.
TEST_P(Midi, PlaysBesideTheWave) {
  playSound(sound(GetParam()));
  playSound(sound("beep-660hz.wav"));
  const SoundStatus s = currentSound();
  EXPECT_EQ(s.midi, sound(GetParam()));
  EXPECT_TRUE(s.midiPlaying);
  EXPECT_TRUE(s.wavePlaying);
  EXPECT_EQ(s.wave, sound("beep-660hz.wav"));
}

INSTANTIATE_TEST_SUITE_P(Sound, Midi, ::testing::Values("arpeggio.mid", "arpeggio.MID"),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

class BadMidi : public SoundTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadMidi, RaisesAndEndsPreviousMidi) {
  // A good file plays first, so that midiPlaying being false afterwards shows that the failed load
  // ended it.
  playSound(sound("arpeggio.mid"));
  EXPECT_THROW(playSound(sound(GetParam())), RunError);
  EXPECT_FALSE(currentSound().midiPlaying);
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_P(BadMidi, EndsTheRunWithAnError) {
  runState() = RunState{};
  const Program p =
      testing::makeProgram({testing::setVar("t", "1"), testing::act(cmd::PlaySound, sound(GetParam())),
                            testing::setVar("t", "2")});
  // The error passes out of runProgram to the caller, yet the host is still told once that the run
  // ended, and the running flag is cleared.
  EXPECT_THROW(runProgram(p, 1), RunError);
  EXPECT_EQ(host_.runsEnded, 1);
  EXPECT_FALSE(runState().running);
}

INSTANTIATE_TEST_SUITE_P(Sound, BadMidi, ::testing::Values("damaged.mid", "notmidi.mid"),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// Crafted wave headers never reach the mixer: anything it could not
// convert sensibly plays the default tone instead.
struct WaveCase {
  const char* name;
  uint16_t format, channels;
  uint32_t rate;
  uint16_t bits;
  int64_t dataClaim;  // bytes the data chunk claims; -1: what it holds
  bool defaultTone;
};

std::string craftedWave(const WaveCase& c) {
  // Bytes for one sample on all channels: 16-bit mono gives 2, so a second at 22050 Hz is 44100
  // bytes. The division drops part bytes: 12 bits count as 1 byte, 4 bits as 0.
  const uint32_t frame = c.channels * (c.bits / 8u);
  // A wave that plays holds a second of sound: the mixer takes about 46 ms
  // at each pass, and a shorter wave could be used up by a pass between the
  // play and the check. Those that get the tone hold 256 bytes, against
  // which their headers are crafted.
  std::string samples(c.defaultTone ? 256 : size_t{c.rate} * frame, '\0');
  // The bytes run 0, 37, 74, 111, 20 and so on, so the sound is not silence. They stay below 0x80,
  // so four of them read as a float are never infinite or NaN.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>((i * 37) & 0x7F);
  std::string s(44, '\0');
  // Wave headers are little-endian, so the low byte goes first whatever the host's order: 22050 is
  // 0x5622 and is stored as 22 56.
  auto put16 = [&s](size_t at, uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  std::memcpy(&s[0], "RIFF", 4);
  // The RIFF size leaves out the file's first 8 bytes: 36 + 256 = 292 for a file of 300. It stays
  // true even when the data chunk's claim does not.
  put32(4, static_cast<uint32_t>(36 + samples.size()));
  std::memcpy(&s[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, c.format);
  put16(22, c.channels);
  put32(24, c.rate);
  // The unsigned product wraps for the largest rate: 0xFFFFFFFF * 4 is stored as 0xFFFFFFFC.
  put32(28, c.rate * frame);
  put16(32, frame);
  put16(34, c.bits);
  std::memcpy(&s[36], "data", 4);
  put32(40, c.dataClaim < 0 ? static_cast<uint32_t>(samples.size()) : static_cast<uint32_t>(c.dataClaim));
  return s + samples;
}

class CraftedWaves : public SoundTest, public ::testing::WithParamInterface<WaveCase> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("tuvik-waves-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_P(CraftedWaves, PlayOrGiveTheDefaultTone) {
  const WaveCase& c = GetParam();
  const std::string file = (folder_ / (std::string(c.name) + ".wav")).string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before playSound opens it.
  std::ofstream(file, std::ios::binary) << craftedWave(c);
  playSound(file);
  const SoundStatus s = currentSound();
  ASSERT_TRUE(s.deviceOpen);
  EXPECT_EQ(s.wave, file);
  EXPECT_EQ(s.waveIsDefaultTone, c.defaultTone);
  EXPECT_TRUE(s.wavePlaying);
  EXPECT_TRUE(host_.boxes.empty());
}

// The rate limits are tried from both sides: 8000 and 192000 Hz play, 7999 and 192001 give the
// tone. A claim of 257 bytes is one more than the 256 held.
INSTANTIATE_TEST_SUITE_P(Sound, CraftedWaves,
                         ::testing::Values(WaveCase{"Pcm16Mono", 1, 1, 22050, 16, -1, false},
                                           WaveCase{"Pcm8Stereo", 1, 2, 8000, 8, -1, false},
                                           WaveCase{"Float32", 3, 2, 192000, 32, -1, false},
                                           WaveCase{"MuLaw", 7, 1, 8000, 8, -1, false},
                                           WaveCase{"OneHertz", 1, 1, 1, 16, -1, true},
                                           WaveCase{"BelowRange", 1, 1, 7999, 16, -1, true},
                                           WaveCase{"AboveRange", 1, 1, 192001, 16, -1, true},
                                           WaveCase{"HugeRate", 1, 2, 0xFFFFFFFFu, 16, -1, true},
                                           WaveCase{"FourGigabytes", 1, 1, 22050, 16, 0xFFFFFFF0ll, true},
                                           WaveCase{"OneByteTooMany", 1, 1, 22050, 16, 257, true},
                                           WaveCase{"NoChannels", 1, 0, 22050, 16, -1, true},
                                           WaveCase{"NineChannels", 1, 9, 22050, 16, -1, true},
                                           WaveCase{"Adpcm", 2, 1, 22050, 4, -1, true},
                                           WaveCase{"OddBits", 1, 1, 22050, 12, -1, true},
                                           WaveCase{"ZeroBits", 1, 1, 22050, 0, -1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CraftedWaves, HostileFilesNeverReachTheMixer) {
  namespace fs = std::filesystem;
  // No fmt chunk before the data; a file above 256 MB (sparse: a valid
  // header, then nothing); a link to an endless device; a pipe.
  std::string noFormat = craftedWave({"x", 1, 1, 22050, 16, -1, false});
  // Only the chunk's name changes; its length of 16 stays, so a reader can step over it and find
  // the data chunk at offset 36.
  std::memcpy(&noFormat[12], "junk", 4);
  std::ofstream(folder_ / "noformat.wav", std::ios::binary) << noFormat;
  {
    std::ofstream(folder_ / "sparse.wav", std::ios::binary) << craftedWave({"x", 1, 1, 22050, 16, -1, false});
    // The header still claims just 44100 bytes and would be accepted in a small file, so the size
    // of the file is what brings the tone.
    fs::resize_file(folder_ / "sparse.wav", 300ull << 20);
  }
  for (const char* name : {"noformat.wav", "sparse.wav"}) {
    playSound((folder_ / name).string());
    EXPECT_TRUE(currentSound().waveIsDefaultTone) << name;
  }
  fs::create_symlink("/dev/zero", folder_ / "zero.wav");
  ASSERT_EQ(::mkfifo((folder_ / "fifo.mid").c_str(), 0600), 0);
  // Neither is a regular file, and both are reported as not found, even the .mid one, which does
  // not raise. Opening a pipe that has no writer would block, and /dev/zero has no end to read to.
  for (const char* name : {"zero.wav", "fifo.mid"}) {
    host_.clear();
    const std::string path = (folder_ / name).string();
    playSound(path);
    EXPECT_EQ(host_.texts(), std::vector<std::string>{"Cannot find sound file: " + path});
  }
  // A MIDI file above the bound is refused unread as a damaged one is.
  fs::copy_file(sound("arpeggio.mid"), folder_ / "big.mid");
  fs::resize_file(folder_ / "big.mid", 300ull << 20);
  EXPECT_THROW(playSound((folder_ / "big.mid").string()), RunError);
  // Linux gives ru_maxrss in kilobytes, so the limit is 400 MB. It is the peak of the whole
  // process, so a file read whole and freed again still counts, as does memory that earlier tests
  // used.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss / 1024, 400);
}

// With SDL's disk driver what would be heard is written to a file: the
// samples show that a wave really played, and that a second wave cut the
// first one short.
class DiskAudio : public SoundTest {
 protected:
  void SetUp() override {
    (void)kDummyAudio;
    // The variables below matter only when the device is opened. A disk test that ran earlier in
    // the same process can cause this skip too.
    if (currentSound().deviceOpen) GTEST_SKIP() << "the device is already open with another driver";
    out_ = std::filesystem::temp_directory_path() / ("tuvik-disk-audio-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove(out_); }

  // Seconds of output that are not silence (16-bit stereo at 44100 Hz).
  double audibleSeconds() {
    std::ifstream in(out_, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t loud = 0;
    // Steps by frames of 4 bytes, looks at the left channel only, and leaves out a last frame that
    // is not fully written.
    for (size_t i = 0; i + 4 <= raw.size(); i += 4) {
      int16_t left;
      std::memcpy(&left, &raw[i], 2);
      // Samples near a zero crossing count as silent, so the result falls a little short of the
      // true length. 13230 loud frames give 0.3 seconds.
      if (left > 300 || left < -300) ++loud;
    }
    return static_cast<double>(loud) / 44100.0;
  }

  std::filesystem::path out_;
};

TEST_F(DiskAudio, WaveIsHeard) {
  playSound(sound("beep-660hz.wav"));
  ASSERT_TRUE(currentSound().deviceOpen);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_GT(audibleSeconds(), 0.15);
}

TEST_F(DiskAudio, SecondWaveEndsTheFirst) {
  playSound(sound("long-440hz.wav"));  // 2 seconds
  ASSERT_TRUE(currentSound().deviceOpen);
  playSound(sound("beep-660hz.wav"));  // 0.3 seconds
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // Had the first wave gone on, well over a second would be loud; when it is cut short, little
  // more than the second wave's 0.3 seconds remains.
  const double heard = audibleSeconds();
  EXPECT_GT(heard, 0.15);
  EXPECT_LT(heard, 0.6);
}

// A machine without sound still runs programs: one note on stderr, then
// silence; damaged MIDI files are still reported.
TEST(NoDevice, SoundsAreSkippedQuietly) {
  if (currentSound().deviceOpen) GTEST_SKIP() << "the device is already open";
  testing::RecordingHost host;
  // Replaces whatever driver was set before; SDL has none of this name, so opening the device
  // fails.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  playSound(sound("beep-660hz.wav"));
  playSound(sound("arpeggio.mid"));
  playSound(sound("not-a-wave.wav"));
  EXPECT_THROW(playSound(sound("damaged.mid")), RunError);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Three playable requests and a damaged file came before this, so a count of one shows that the
  // note is not repeated for later sounds.
  size_t notes = 0;
  for (size_t at = err.find("no sound device"); at != std::string::npos;
       at = err.find("no sound device", at + 1)) {
    ++notes;
  }
  EXPECT_EQ(notes, 1u) << err;
  EXPECT_FALSE(currentSound().deviceOpen);
  EXPECT_FALSE(currentSound().wavePlaying);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace tuvik

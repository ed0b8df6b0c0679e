/*
 * Plays real files through PlaySound and checks the outcome from three sides: the status
 * CurrentSound returns, the message boxes the recording host collects, and the samples SDL's disk
 * driver writes. A name ending in .mid, in either case, goes to the MIDI player, and other
 * existing files go to the wave player. The two players run side by side, but a new sound replaces
 * the one before it on its own player. The audio device belongs to the process and stays open
 * between tests, so the disk and no-device tests must come before anything else opens it and skip
 * themselves otherwise.
 */
#include "interp/sound.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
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
#include "interp/world.h"
#include "program_builder.h"
#include "support/recording_host.h"
#include "vars/real6.h"

namespace tuvik {
namespace {

// No test may reach a real sound card; a run without the test environment
// still gets the silent driver.
const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

std::string Sound(const char* name) { return std::string(TUVIK_TEST_DATA) + "/sounds/" + name; }

struct ExtensionCase {
  const char* name;
  const char* extension;
};

class Extension : public ::testing::TestWithParam<ExtensionCase> {};

// The expected extension is lower case and includes the dot, while a name without a dot after its
// last separator gives an empty string.
TEST_P(Extension, TakenAfterLastFolderSeparator) {
  EXPECT_EQ(SoundExtension(GetParam().name), GetParam().extension);
}

// Backslash and colon count as folder separators and the forward slash does not. So
// "dir.mid\\file" has no extension, since its dot lies before the backslash, but "dir.d/file"
// gives ".d/file". Of several dots the last one counts: "a.b.wav" gives ".wav".
INSTANTIATE_TEST_SUITE_P(
    Sound, Extension,
    ::testing::Values(ExtensionCase{"tune.mid", ".mid"}, ExtensionCase{"TUNE.MID", ".mid"},
                      ExtensionCase{"tune.MiD", ".mid"}, ExtensionCase{"tune.midi", ".midi"},
                      ExtensionCase{"song.mp3", ".mp3"}, ExtensionCase{"a.b.wav", ".wav"},
                      ExtensionCase{"noext", ""}, ExtensionCase{"dir.mid\\file", ""},
                      ExtensionCase{"c.mid:file", ""}, ExtensionCase{"c:\\dir.x\\song.Mid", ".mid"},
                      ExtensionCase{"dir.d/file", ".d/file"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(&host); }
  testing::RecordingHost host;
};

// The box is the same for a wave name, a MIDI name and a folder: "." exists on disk but is still
// reported as not found. Clearing the host on each pass keeps the comparison to exactly one box.
TEST_F(SoundTest, MissingFileShowsItsNameUnchanged) {
  for (const char* name : {"nothere.wav", "No Such.MID", "."}) {
    host.Clear();
    PlaySound(name);
    EXPECT_EQ(host.boxes, (std::vector<testing::Box>{{testing::Box::Kind::Message,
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
  const std::string file = Sound(GetParam().file);
  PlaySound(file);
  const SoundStatus s = CurrentSound();
  ASSERT_TRUE(s.deviceOpen);
  EXPECT_EQ(s.wave, file);
  // The wave name is the requested file even when the default tone sounds in its place, so this
  // flag is what tells the two apart.
  EXPECT_EQ(s.waveIsDefaultTone, GetParam().defaultTone);
  EXPECT_TRUE(s.wavePlaying);
  EXPECT_TRUE(host.boxes.empty());
}

// The second file is named .mp3 yet plays as itself, so the content decides and not the name.
// "arpeggio.midi" gets the default tone because ".midi" is not ".mid", which sends it to the wave
// player.
INSTANTIATE_TEST_SUITE_P(Sound, Waves,
                         ::testing::Values(PlayCase{"beep-660hz.wav", false}, PlayCase{"beep-as.mp3", false},
                                           PlayCase{"not-a-wave.wav", true}, PlayCase{"arpeggio.midi", true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(SoundTest, NewWaveReplacesPreviousWave) {
  PlaySound(Sound("long-440hz.wav"));
  PlaySound(Sound("beep-660hz.wav"));
  const SoundStatus s = CurrentSound();
  EXPECT_EQ(s.wave, Sound("beep-660hz.wav"));
  EXPECT_TRUE(s.wavePlaying);
}

class Midi : public SoundTest, public ::testing::WithParamInterface<const char*> {};

// The MIDI file starts first, so a wave that stopped or replaced it would show in the status read
// afterwards.
TEST_P(Midi, PlaysBesideTheWave) {
  PlaySound(Sound(GetParam()));
  PlaySound(Sound("beep-660hz.wav"));
  const SoundStatus s = CurrentSound();
  EXPECT_EQ(s.midi, Sound(GetParam()));
  EXPECT_TRUE(s.midiPlaying);
  EXPECT_TRUE(s.wavePlaying);
  EXPECT_EQ(s.wave, Sound("beep-660hz.wav"));
}

INSTANTIATE_TEST_SUITE_P(Sound, Midi, ::testing::Values("arpeggio.mid", "arpeggio.MID"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

class BadMidi : public SoundTest, public ::testing::WithParamInterface<const char*> {};

// A good tune is started first, so the false midiPlaying shows that the failed call also ended the
// old tune. The error travels as an exception, and no box is shown at this level.
TEST_P(BadMidi, RaisesAndEndsPreviousMidi) {
  PlaySound(Sound("arpeggio.mid"));
  EXPECT_THROW(PlaySound(Sound(GetParam())), RunError);
  EXPECT_FALSE(CurrentSound().midiPlaying);
  EXPECT_TRUE(host.boxes.empty());
}

// The error passes out of RunProgram to the caller, yet the run is still closed properly: the host
// hears of its end exactly once and the running flag is cleared.
TEST_P(BadMidi, EndsTheRunWithAnError) {
  runState() = RunState{};
  const Kids_Program p =
      testing::MakeProgram({testing::SetVar("t", "1"), testing::Act(cmd::PlaySound, Sound(GetParam())),
                            testing::SetVar("t", "2")});
  EXPECT_THROW(RunProgram(p, 1), RunError);
  EXPECT_EQ(host.runsEnded, 1);
  EXPECT_FALSE(runState().running);
}

INSTANTIATE_TEST_SUITE_P(Sound, BadMidi, ::testing::Values("damaged.mid", "notmidi.mid"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// With SDL's disk driver what would be heard is written to a file: the
// samples show that a wave really played, and that a second wave cut the
// first one short.
class DiskAudio : public SoundTest {
 protected:
  void SetUp() override {
    (void)kDummyAudio;
    if (CurrentSound().deviceOpen) GTEST_SKIP() << "the device is already open with another driver";
    out_ = std::filesystem::temp_directory_path() / ("tuvik-disk-audio-" + std::to_string(getpid()) + ".raw");
    // The last argument 1 overwrites the dummy driver set at startup. Both variables must be in
    // place before the first PlaySound, which opens the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
  }
  // This also runs after a skip in SetUp, when out_ is still empty and there is no file to remove.
  void TearDown() override { std::filesystem::remove(out_); }

  // Seconds of output that are not silence (16-bit stereo at 44100 Hz).
  double AudibleSeconds() {
    std::ifstream in(out_, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t loud = 0;
    // A frame is 4 bytes, left sample then right, and an incomplete frame at the end is ignored.
    // The left channel alone is measured: 13230 loud frames give 13230 / 44100 = 0.3 seconds.
    // Samples near a wave's zero crossings fall under the threshold, so the result is a little
    // below the true length.
    for (size_t i = 0; i + 4 <= raw.size(); i += 4) {
      int16_t left;
      std::memcpy(&left, &raw[i], 2);
      if (left > 300 || left < -300) ++loud;
    }
    return static_cast<double>(loud) / 44100.0;
  }

  std::filesystem::path out_;
};

TEST_F(DiskAudio, WaveIsHeard) {
  PlaySound(Sound("beep-660hz.wav"));
  ASSERT_TRUE(CurrentSound().deviceOpen);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_GT(AudibleSeconds(), 0.15);
}

TEST_F(DiskAudio, SecondWaveEndsTheFirst) {
  PlaySound(Sound("long-440hz.wav"));  // 2 seconds
  ASSERT_TRUE(CurrentSound().deviceOpen);
  PlaySound(Sound("beep-660hz.wav"));  // 0.3 seconds
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const double heard = AudibleSeconds();
  EXPECT_GT(heard, 0.15);
  // Had the first wave gone on, about 1.5 seconds would have been heard by now. The limit of 0.6
  // leaves room for the 0.3 second beep and the short start of the first wave.
  EXPECT_LT(heard, 0.6);
}

// A machine without sound still runs programs: one note on stderr, then
// silence; damaged MIDI files are still reported.
TEST(NoDevice, SoundsAreSkippedQuietly) {
  if (CurrentSound().deviceOpen) GTEST_SKIP() << "the device is already open";
  testing::RecordingHost host;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  PlaySound(Sound("beep-660hz.wav"));
  PlaySound(Sound("arpeggio.mid"));
  PlaySound(Sound("not-a-wave.wav"));
  // The file is parsed even without a device, so a damaged one still raises.
  EXPECT_THROW(PlaySound(Sound("damaged.mid")), RunError);
  const std::string err = ::testing::internal::GetCapturedStderr();
  size_t notes = 0;
  // Counts how often the note occurs in the captured text. Three playable sounds came before, so a
  // note for each call would give 3 and not 1.
  for (size_t at = err.find("no sound device"); at != std::string::npos;
       at = err.find("no sound device", at + 1)) {
    ++notes;
  }
  EXPECT_EQ(notes, 1u) << err;
  EXPECT_FALSE(CurrentSound().deviceOpen);
  EXPECT_FALSE(CurrentSound().wavePlaying);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace tuvik

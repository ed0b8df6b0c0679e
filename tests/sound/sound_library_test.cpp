/*
 * Checks how libraries are opened at run time, from a single function up to the tables the sound
 * player uses. The first two suites need only the C maths library: one opens it and asks for a
 * function by name, the other fills a small table from a list of files and expects either a full
 * table or a cleared one with a reason. The last test loads the real sound and synthesizer tables,
 * so those libraries must be installed.
 */
#include "sound/sound_library.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/shared_library.h"

namespace tuvik {
namespace {

struct OpenCase {
  const char* name;
  const char* soname;
  const char* symbol;
  bool ok;
  const char* errorNames;  // part of the reason when it fails
};

class SharedLibraryOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(SharedLibraryOpen, ResolvesOrSaysWhy) {
  const OpenCase& c = GetParam();
  SharedLibrary lib(c.soname);
  double (*function)(double) = nullptr;
  // Resolving is tried even when the library did not open: the pointer must then stay null, and
  // the reason must still contain the library's name.
  lib.resolve(function, c.symbol);
  EXPECT_EQ(lib.ok(), c.ok);
  if (c.ok) {
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function(0.0), 1.0);  // the real cosine, not some other entry
  } else {
    EXPECT_EQ(function, nullptr);
    EXPECT_NE(lib.error().find(c.errorNames), std::string::npos) << lib.error();
  }
}

INSTANTIATE_TEST_SUITE_P(Loader, SharedLibraryOpen,
                         ::testing::Values(OpenCase{"Found", "libm.so.6", "cos", true, ""},
                                           OpenCase{"MissingEntry", "libm.so.6", "tuvik_no_such_entry", false,
                                                    "tuvik_no_such_entry"},
                                           OpenCase{"MissingLibrary", "libtuvik-missing.so.0", "cos", false,
                                                    "libtuvik-missing.so.0"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Two entry points of the C maths library, as a loader table fills them.
struct MathEntries {
  double (*cosine)(double) = nullptr;
  double (*sine)(double) = nullptr;
};

struct TableCase {
  const char* name;
  std::vector<LibraryFile<MathEntries>> files;
  const char* errorNames;  // empty when every entry resolves
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class LoaderTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(LoaderTable, FillsEveryEntryOrNone) {
  const TableCase& c = GetParam();
  MathEntries entries;
  const std::string error = loadEntryPoints(entries, c.files);
  if (std::string(c.errorNames).empty()) {
    EXPECT_EQ(error, "");
    ASSERT_NE(entries.cosine, nullptr);
    ASSERT_NE(entries.sine, nullptr);
    // At zero the cosine is 1 and the sine 0, so two entries stored in each other's place would
    // show.
    EXPECT_EQ(entries.cosine(0.0), 1.0);
    EXPECT_EQ(entries.sine(0.0), 0.0);
  } else {
    EXPECT_NE(error.find(c.errorNames), std::string::npos) << error;
    // Half a library is no library: what did resolve is dropped too.
    EXPECT_EQ(entries.cosine, nullptr);
    EXPECT_EQ(entries.sine, nullptr);
  }
}

using M = MathEntries;
// In EarlierFileSaysWhy both files fail, and the reason must contain the first one's name. In
// LaterFileFails the cosine can be found before the sine fails, and it must still end up null.
INSTANTIATE_TEST_SUITE_P(
    Loader, LoaderTable,
    ::testing::Values(TableCase{"AllFound", {{"libm.so.6", {{"cos", &M::cosine}, {"sin", &M::sine}}}}, ""},
                      TableCase{"SplitOverTwoFiles",
                                {{"libm.so.6", {{"cos", &M::cosine}}}, {"libm.so.6", {{"sin", &M::sine}}}},
                                ""},
                      TableCase{"MissingEntryDropsTheOthers",
                                {{"libm.so.6", {{"cos", &M::cosine}, {"tuvik_no_such_entry", &M::sine}}}},
                                "tuvik_no_such_entry"},
                      TableCase{"EarlierFileSaysWhy",
                                {{"libtuvik-missing.so.0", {{"cos", &M::cosine}}},
                                 {"libm.so.6", {{"tuvik_no_such_entry", &M::sine}}}},
                                "libtuvik-missing.so.0"},
                      TableCase{"LaterFileFails",
                                {{"libm.so.6", {{"cos", &M::cosine}}},
                                 {"libm.so.6", {{"tuvik_no_such_entry", &M::sine}}}},
                                "tuvik_no_such_entry"}),
    [](const auto& row) { return std::string(row.param.name); });

// How many of the given entry points were not found.
template <typename... F>
int missing(F... entries) {
  // The fold adds 1 for a null pointer and 0 otherwise: (found, null, found) gives 0 + 1 + 0 = 1.
  // It needs at least one argument, as a fold over + has no value for an empty pack.
  return ((entries == nullptr ? 1 : 0) + ...);
}

// Every entry point the player calls is there in the installed libraries; a
// misspelt name would only show on the first sound.
TEST(LibrariesOnDemand, SoundEntryPointsResolve) {
  const SoundLibrary& s = soundLibrary();
  EXPECT_EQ(s.error, "");
  // The count tells how many pointers are null but not which. The list is written by hand, so a
  // new entry in the table is checked only once it is added here.
  EXPECT_EQ(
      missing(s.setHint, s.initSubSystem, s.quitSubSystem, s.getError, s.rwFromConstMem, s.init, s.openAudio,
              s.allocateChannels, s.setSoundFonts, s.loadWavRw, s.freeChunk, s.playChannel, s.haltChannel,
              s.playing, s.loadMus, s.freeMusic, s.playMusic, s.haltMusic, s.playingMusic),
      0);
  const SynthLibrary& synth = synthLibrary();
  EXPECT_EQ(synth.error, "");
  EXPECT_EQ(missing(synth.setLogFunction, synth.isMidiFile), 0);
}

}  // namespace
}  // namespace tuvik

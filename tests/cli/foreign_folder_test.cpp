// A child's program runs with its folder as the current one (the gallery,
// run --in-program-folder). Nothing found there may run as code, whatever
// empty or relative entries the loader's search path holds; and a sound
// played on the way leaves SIGTERM and SIGINT stopping the run.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/library_search.h"
#include "cli_child.h"
#include "interp/program_builder.h"
#include "model/command_table.h"

namespace tuvik {
namespace {

namespace fs = std::filesystem;

using testing::act;
using testing::CliFolderTest;
using testing::CliResult;

// Sets an environment variable for one scope, then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct EntriesCase {
  const char* name;
  const char* list;
  const char* separators;
  const char* kept;
};

class SearchEntries : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(SearchEntries, KeepOnlyWhatTheCurrentFolderCannotChange) {
  const EntriesCase& c = GetParam();
  EXPECT_EQ(absoluteSearchEntries(c.list, c.separators), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    LibrarySearch, SearchEntries,
    ::testing::Values(EntriesCase{"Absolute", "/opt/x:/usr/lib", ":", "/opt/x:/usr/lib"},
                      EntriesCase{"TrailingEmpty", "/opt/x:", ":", "/opt/x"},
                      EntriesCase{"LeadingEmpty", ":/opt/x", ":", "/opt/x"},
                      EntriesCase{"MiddleEmpty", "/opt/x::/opt/y", ":", "/opt/x:/opt/y"},
                      EntriesCase{"OnlyEmpty", ":", ":", ""}, EntriesCase{"Dot", ".:/opt/x", ":", "/opt/x"},
                      EntriesCase{"Relative", "lib:../lib:/opt/x", ":", "/opt/x"},
                      EntriesCase{"SemicolonsToo", "/opt/x;;lib;/opt/y", ":;", "/opt/x;/opt/y"},
                      EntriesCase{"ProgramsOwnFolder", "$ORIGIN/../lib:${ORIGIN}:$ORIGINAL", ":;",
                                  "$ORIGIN/../lib:${ORIGIN}"},
                      EntriesCase{"LoaderVariableThatIsRelative", "$LIB:/opt/x", ":;", "/opt/x"}),
    [](const auto& row) { return std::string(row.param.name); });

// A program that opens every late library: SDL and the mixer for its
// sound, the metafile readers for its pictures, the GUI module for its text.
// (A planted library that lacks what its caller needs fails to load before
// its constructor runs, so the sound, whose libraries need nothing from
// each other here, comes first.)
Program everyLateLibrary() {
  return testing::makeProgram({act(cmd::PlaySound, "beep.wav"), act(cmd::LoadImage, "blue.wmf"),
                               act(cmd::LoadImage, "red.emf"), act(cmd::Text, "Tuvik")});
}

void copyData(const std::string& from, const fs::path& to) {
  fs::copy_file(fs::path(TUVIK_TEST_DATA) / from, to, fs::copy_options::overwrite_existing);
}

struct PlantedCase {
  const char* name;
  const char* subcommand;
  const char* libraryPath;  // LD_LIBRARY_PATH
  const char* plantedIn;    // the program folder's subfolder that holds the libraries
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class PlantedLibrary : public CliFolderTest, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedLibrary, NeverRuns) {
  const PlantedCase& c = GetParam();
  const fs::path folder = dir_ / c.plantedIn;
  fs::create_directories(folder);
  for (const auto& planted : fs::directory_iterator(TUVIK_PLANTED_DIR))
    fs::copy_file(planted.path(), folder / planted.path().filename());
  copyData("sounds/beep-660hz.wav", dir_ / "beep.wav");
  copyData("images/blue-rect-40x24.wmf", dir_ / "blue.wmf");
  copyData("images/red-rect-40x24.emf", dir_ / "red.emf");
  write("main.tvk", everyLateLibrary());
  // The marker lies outside the folder, so that the gallery's private copy
  // of it cannot hide a run.
  const fs::path marker = dir_.string() + ".ran";
  fs::remove(marker);
  const fs::path outside = dir_.string() + "-start";
  fs::create_directories(outside);
  // The loader's trace of every process, the gallery's children too.
  const std::string trace = dir_.string() + "-trace";
  CliResult r;
  {
    const ScopedVariable markerName("TUVIK_PLANTED_MARKER", marker.string());
    const ScopedVariable libraries("LD_LIBRARY_PATH", std::string(c.libraryPath));
    const ScopedVariable debug("LD_DEBUG", std::string("libs"));
    const ScopedVariable debugOutput("LD_DEBUG_OUTPUT", trace);
    const std::string program = (dir_ / "main.tvk").string();
    if (std::string(c.subcommand) == "run")
      r = testing::runCliIn(outside, {"run", "--in-program-folder", program});
    else
      r = testing::runCliIn(outside, {"gallery", (outside / "page.html").string(), program});
  }
  const bool ran = fs::exists(marker);
  const std::string which = ran ? testing::readAll(marker) : "";
  fs::remove(marker);
  fs::remove_all(outside);
  // Every file the loader tried once a process's main had begun, from
  // every process's trace. (What it looks for before that, it finds from
  // the folder the caller started in, not the program's.)
  std::vector<std::string> tried;
  bool soughtSound = false;
  for (const auto& file : fs::directory_iterator(dir_.parent_path())) {
    if (file.path().string().rfind(trace + ".", 0) != 0) continue;
    std::istringstream lines(testing::readAll(file.path()));
    bool started = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.find("transferring control") != std::string::npos) started = true;
      if (started && line.find("find library=libSDL2-2.0.so.0") != std::string::npos) soughtSound = true;
      const std::string::size_type at = started ? line.find("trying file=") : std::string::npos;
      if (at != std::string::npos) tried.push_back(line.substr(at + 12));
    }
    fs::remove(file.path());
  }
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(ran) << "planted libraries that ran: " << which;
  // The late libraries were looked for at all, or the rest proves nothing.
  ASSERT_TRUE(soughtSound);
  for (const std::string& f : tried) EXPECT_EQ(f.front(), '/') << "looked for " << f;
}

const PlantedCase kPlantedCases[] = {
    {"RunTrailingEmptyEntry", "run", "/opt/x:", "."},
    {"RunLeadingEmptyEntry", "run", ":/opt/x", "."},
    {"RunMiddleEmptyEntry", "run", "/opt/x::/opt/y", "."},
    {"RunSemicolonEmptyEntry", "run", "/opt/x;", "."},
    {"RunDotEntry", "run", ".", "."},
    {"RunRelativeEntry", "run", "/opt/x:lib", "lib"},
    {"GalleryTrailingEmptyEntry", "gallery", "/opt/x:", "."},
    {"GalleryRelativeEntry", "gallery", "lib:/opt/x", "lib"},
};

INSTANTIATE_TEST_SUITE_P(LibrarySearch, PlantedLibrary, ::testing::ValuesIn(kPlantedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Waits up to `seconds` for `pid` to end (a zombie, not yet reaped).
bool endsWithin(pid_t pid, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream in(stat);
    std::string pidText, name, state;
    in >> pidText >> name >> state;
    if (!in || state == "Z") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class SignalAfterSound : public CliFolderTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalAfterSound, StillStopsTheRun) {
  const SignalCase& c = GetParam();
  copyData("sounds/long-440hz.wav", dir_ / "long.wav");
  // Plays, leaves a sign that it did, then turns for ever.
  write("main.tvk", testing::makeProgram({act(cmd::PlaySound, "long.wav"), act(cmd::SaveImage, "played.bmp"),
                                          act(cmd::CallProcedure2)},
                                         {act(cmd::RotateRight6), act(cmd::CallProcedure2)}));
  bool played = false, ended = false;
  const CliResult r = testing::runCliIn(dir_, {"run", "main.tvk"}, 0, [&](pid_t pid) {
    for (int i = 0; i < 1000 && !played; ++i) {
      played = fs::exists(dir_ / "played.bmp");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, c.signal);
    ended = endsWithin(pid, 10);
    if (!ended) kill(pid, SIGKILL);
  });
  ASSERT_TRUE(played) << r.err;
  EXPECT_TRUE(ended) << r.err;
  EXPECT_NE(r.status, 128 + SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(CliRun, SignalAfterSound,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"Interrupt", SIGINT}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tuvik

// tuvik-cli gallery [options] OUT.html PROGRAM.tvk...
// Runs a class's programs side by side, each in its own `tuvik-cli run`
// process in its program's folder, and has the GUI library write one page
// that shows every program: its picture, its listing and what it said, or
// why it failed.

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/host.h"
#include "base/run_error.h"
#include "base/translation.h"
#include "cli/app.h"
#include "cli/argument_reader.h"
#include "cli/gallery_parts.h"
#include "cli/process_pool.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "draw/gui_parts.h"
#include "listing/listing.h"
#include "model/program.h"
#include "model/program_file.h"

namespace tuvik::cli {

namespace {

namespace fs = std::filesystem;

// Each run's bound: far above what a class's program draws with.
constexpr uint64_t kChildMemoryBytes = uint64_t{2} << 30;

const char* const kTimeoutWanted = "--timeout wants a number of seconds";
const char* const kJobsWanted = "--jobs wants a number from 1 to 256";
const char* const kSheetWanted = "--sheet wants a file name";
const char* const kLanguageWanted = "--language wants en, de, fr or es";

SubcommandForm galleryForm() {
  return {
      "gallery",
      "[options] OUT.html PROGRAM.tvk...",
      "Runs every program, each in its own folder and process, and writes one page that\n"
      "shows each program's picture, listing and messages, or why it failed.\n",
      "usage: tuvik-cli gallery [--timeout SECONDS] [--jobs N] [--sheet OUT.png] OUT.html "
      "PROGRAM.tvk...\n",
      {{"timeout", "SECONDS", "stop each program after SECONDS (default 10)", kTimeoutWanted},
       {"jobs", "N", "run N programs at a time (default: one per processor)", kJobsWanted},
       {"language", "CODE", "the page in that language: de, fr or es (default: English)", kLanguageWanted},
       {"sheet", "OUT.png", "also write a contact sheet of the pictures to OUT.png", kSheetWanted}}};
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The signal that asked the gallery to stop; 0 while none did.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStop(int signal) { stopSignal = signal; }

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Messages of the program's own run, each without its line end.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Progress {
 public:
  explicit Progress(size_t total) : total_(total), bar_(isatty(2)) {
    if (bar_) bar("");
  }
  void finished(const std::string& name, const char* word) {
    ++done_;
    if (bar_) {
      bar(escapeControls(name, true));
      if (done_ == total_) std::fprintf(stderr, "\n");
    } else {
      std::fprintf(stderr, "%zu/%zu %s: %s\n", done_, total_, name.c_str(), word);
    }
    std::fflush(stderr);
  }
  // Whether the bar stands on a line that is not yet ended.
  bool drawn() const { return bar_ && done_ < total_; }

 private:
  // Redrawn in place: the bar, the count, the program that just finished.
  void bar(const std::string& last) const {
    constexpr size_t kWidth = 30;
    const size_t filled = done_ * kWidth / total_;
    std::fprintf(stderr, "\r\033[K[%s%s] %zu/%zu %s", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), done_, total_, last.c_str());
    std::fflush(stderr);
  }

  size_t total_, done_ = 0;
  bool bar_;
};

// How the child ended, by its status alone, what it said and the picture
// it left.
void classify(GalleryProgram& program, const ChildEnd& end, const fs::path& pictureFile) {
  program.messages = lines(end.output);
  if (end.killed || end.exitStatus == kTimedOutStatus)
    program.outcome = Outcome::TimedOut;
  else if (end.exitStatus == 0)
    program.outcome = Outcome::Finished;
  else if (end.exitStatus == 1)
    program.outcome = Outcome::Failed;
  else if (end.exitStatus == 2)
    program.outcome = Outcome::Unreadable;
  else
    program.outcome = Outcome::Crashed;
  program.exitStatus = end.exitStatus;
  program.png = readAll(pictureFile);
}

// Reading a program for its listing reports nothing: the run already did.
void list(GalleryProgram& program) {
  SilentHost silent;
  Host* previous = setHost(&silent);
  Program read;
  try {
    program.listed = loadProgram(program.name, read);
  } catch (const RunError&) {
    program.listed = false;
  }
  setHost(previous);
  if (program.listed) program.listing = buildListing(read);
}

// The page and the sheet are written by the GUI library beside the
// program; null when it is missing.
GalleryParts* galleryParts() {
  using Entry = GalleryParts* (*)();
  const auto entry = reinterpret_cast<Entry>(guiLibrarySymbol(kGalleryPartsEntry));
  return entry ? entry() : nullptr;
}

}  // namespace

int gallery(int argc, char** argv) {
  ArgumentReader reader(galleryForm());
  if (const std::optional<int> answered = reader.read(argc, argv)) return *answered;
  std::string timeout = "10";
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string sheet, page;
  std::vector<GalleryProgram> programs;
  char* rest = nullptr;
  if (reader.isSet("timeout")) {
    timeout = reader.value("timeout");
    const double seconds = std::strtod(timeout.c_str(), &rest);
    if (timeout.empty() || *rest || !(seconds > 0) || seconds > 1e7) return reader.fail(kTimeoutWanted);
  }
  if (reader.isSet("jobs")) {
    const std::string text = reader.value("jobs");
    const long n = std::strtol(text.c_str(), &rest, 10);
    if (text.empty() || *rest || n < 1 || n > 256) return reader.fail(kJobsWanted);
    jobs = static_cast<unsigned>(n);
  }
  // The page in that language; the runs' messages and the progress line
  // stay English.
  if (reader.isSet("language") && !useLanguage(reader.value("language"))) return reader.fail(kLanguageWanted);
  if (reader.isSet("sheet")) {
    sheet = reader.value("sheet");
    if (sheet.empty()) return reader.fail(kSheetWanted);
  }
  for (const std::string& file : reader.files()) {
    if (page.empty())
      page = file;
    else
      programs.emplace_back().name = file;
  }
  if (page.empty()) return reader.fail("no page to write");
  if (programs.empty()) return reader.fail("no program files");
  GalleryParts* parts = galleryParts();
  if (!parts) {
    std::fprintf(stderr, "tuvik-cli gallery: cannot load libtuvik_gui.so\n");
    return 2;
  }

  // The contact sheet's captions need fonts from the start.
  const LazyHeadlessApplication app;
  parts->prepareFonts();
  std::error_code error;
  const std::string self = fs::read_symlink("/proc/self/exe", error).string();
  if (error) return reader.fail("cannot find its own program file");
  std::string pattern = (fs::temp_directory_path() / "tuvik-gallery-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "tuvik-cli gallery: cannot make a temporary folder\n");
    return 1;
  }
  const fs::path work = pattern;
  auto pictureFile = [&](size_t i) { return work / (std::to_string(i) + ".png"); };
  // A run that keeps the processor busy past its timeout, or grows past
  // what a classroom machine can give every child at once, is ended.
  const auto cpuSeconds = static_cast<unsigned>(std::ceil(std::strtod(timeout.c_str(), nullptr))) + 10;
  std::vector<ChildCommand> children;
  for (size_t i = 0; i < programs.size(); ++i) {
    children.push_back(
        {{self, "run", "--timeout", timeout, "--sealed", "--picture", pictureFile(i).string(), "--",
          programs[i].name},
         // A gallery is made in silence and without a screen; each
         // run's private folder is made in the gallery's own.
         {{"SDL_AUDIODRIVER", "dummy"}, {"QT_QPA_PLATFORM", "offscreen"}, {"TMPDIR", work.string()}},
         cpuSeconds,
         kChildMemoryBytes});
  }

  // A program that never lets the timeout in is ended by its own runner a
  // few seconds later; this is the last resort beyond that.
  const auto hardLimit = std::chrono::duration_cast<ProcessPool::Clock::duration>(
      std::chrono::duration<double>(std::strtod(timeout.c_str(), nullptr) + 15));
  Progress progress(programs.size());
  std::vector<bool> ran(programs.size());
  catchStopSignals();
  const auto ended = [&](size_t i, const ChildEnd& end) {
    classify(programs[i], end, pictureFile(i));
    ran[i] = true;
    progress.finished(programs[i].name, outcomeRow(programs[i].outcome).word);
  };
  const bool whole = ProcessPool(jobs, hardLimit).run(children, ended, &stopSignal);
  fs::remove_all(work, error);

  // Stopped: the page shows the programs that had finished, and says so.
  std::vector<GalleryProgram> shown;
  for (size_t i = 0; i < programs.size(); ++i)
    if (ran[i]) shown.push_back(std::move(programs[i]));
  for (GalleryProgram& program : shown) list(program);
  const int written = parts->write(shown, timeout, page, sheet, !whole);
  if (whole) return written;
  if (progress.drawn()) std::fprintf(stderr, "\n");
  std::fprintf(stderr, "tuvik-cli gallery: stopped; the page shows the %zu of %zu programs that finished\n",
               shown.size(), programs.size());
  return 128 + stopSignal;
}

}  // namespace tuvik::cli

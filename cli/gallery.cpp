// tuvik-cli gallery [options] OUT.html PROGRAM.tvk...
// Runs a class's programs side by side, each in its own `tuvik-cli run`
// process in its program's folder, and has the GUI library write one page
// that shows every program: its picture, its listing and what it said, or
// why it failed.

#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "draw/gui_parts.h"
#include "listing/listing.h"
#include "model/program.h"
#include "model/program_file.h"

namespace tuvik::cli {

namespace {

namespace fs = std::filesystem;

const char* const kTimeoutWanted = "--timeout wants a number of seconds";
const char* const kJobsWanted = "--jobs wants a number from 1 to 256";
const char* const kSheetWanted = "--sheet wants a file name";
const char* const kLanguageWanted = "--language wants en, de, fr or es";

SubcommandSpec gallerySpec() {
  return {"gallery",
          "[options] OUT.html PROGRAM.tvk...",
          "Runs every program, each in its own folder and process, and writes one page that\n"
          "shows each program's picture, listing and messages, or why it failed.\n",
          "usage: tuvik-cli gallery [--timeout SECONDS] [--jobs N] [--sheet OUT.png] OUT.html "
          "PROGRAM.tvk...\n",
          {{"timeout", "SECONDS", "stop each program after SECONDS (default 10)", kTimeoutWanted},
           {"jobs", "N", "run N programs at a time (default: one per processor)", kJobsWanted},
           {"language", "CODE", "the listings in that language: de, fr or es (default: English)",
            kLanguageWanted},
           {"sheet", "OUT.png", "also write a contact sheet of the pictures to OUT.png", kSheetWanted}}};
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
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
      bar(name);
      if (done_ == total_) std::fprintf(stderr, "\n");
    } else {
      std::fprintf(stderr, "%zu/%zu %s: %s\n", done_, total_, name.c_str(), word);
    }
    std::fflush(stderr);
  }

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

// What the child's status and stderr say about how it ended, and the
// picture it left.
void classify(GalleryProgram& program, const ChildEnd& end, const fs::path& errorFile,
              const fs::path& pictureFile) {
  program.messages.clear();
  bool timedOut = end.killed;
  for (const std::string& line : lines(readAll(errorFile))) {
    if (line == kStoppedByTimeout || line == kDoesNotRespond)
      timedOut = true;
    else
      program.messages.push_back(line);
  }
  if (timedOut)
    program.outcome = Outcome::TimedOut;
  else if (end.exitStatus == 0)
    program.outcome = Outcome::Finished;
  else if (end.exitStatus == 1)
    program.outcome = Outcome::Failed;
  else if (end.exitStatus == 2)
    program.outcome = Outcome::Unreadable;
  else
    program.outcome = Outcome::Crashed;
  if (program.outcome == Outcome::Crashed)
    program.messages.push_back(end.exitStatus >= 128
                                   ? "Ended by signal " + std::to_string(end.exitStatus - 128)
                                   : "Exit status " + std::to_string(end.exitStatus));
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
  ArgumentReader reader(gallerySpec());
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
  // The listings in that language; the runs' messages stay English.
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
  auto errorFile = [&](size_t i) { return work / (std::to_string(i) + ".err"); };
  std::vector<ChildCommand> children;
  for (size_t i = 0; i < programs.size(); ++i) {
    children.push_back({{self, "run", "--timeout", timeout, "--report-timeout", "--in-program-folder",
                         "--picture", pictureFile(i).string(), "--", programs[i].name},
                        errorFile(i).string(),
                        // A gallery is made in silence and without a screen.
                        {{"SDL_AUDIODRIVER", "dummy"}, {"QT_QPA_PLATFORM", "offscreen"}}});
  }

  // A program that never lets the timeout in is ended by its own runner a
  // few seconds later; this is the last resort beyond that.
  const auto hardLimit = std::chrono::duration_cast<ProcessPool::Clock::duration>(
      std::chrono::duration<double>(std::strtod(timeout.c_str(), nullptr) + 15));
  Progress progress(programs.size());
  ProcessPool(jobs, hardLimit).run(children, [&](size_t i, const ChildEnd& end) {
    classify(programs[i], end, errorFile(i), pictureFile(i));
    progress.finished(programs[i].name, outcomeRow(programs[i].outcome).word);
  });

  for (GalleryProgram& program : programs) list(program);
  fs::remove_all(work, error);
  return parts->write(programs, timeout, page, sheet);
}

}  // namespace tuvik::cli

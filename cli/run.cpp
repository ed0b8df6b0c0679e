// tuvik-cli run [options] PROGRAM.tvk
// Runs a program without a window, as "Run Fast" would, and writes what it
// drew. Ctrl-C and the timeout stop the run as the Stop button does.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/host.h"
#include "base/run_error.h"
#include "base/run_state.h"
#include "base/sealed_run.h"
#include "cli/app.h"
#include "cli/argument_reader.h"
#include "cli/stderr_host.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "draw/gui_parts.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "interp/world.h"
#include "model/program.h"
#include "model/program_file.h"
#include "sound/sound.h"
#include "vars/random.h"
#include "vars/real6.h"
#include "vars/variables.h"

namespace tuvik::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;
std::atomic<bool> runOver{false};

extern "C" void onInterrupt(int) {
  interrupted = 1;
  // A second Ctrl-C ends the process at once: a program that set "frozen"
  // above 0 never looks at its events.
  std::signal(SIGINT, SIG_DFL);
}

class RunHost : public StderrHost {
 public:
  void setDeadline(std::chrono::steady_clock::time_point deadline) {
    deadline_ = deadline;
    hasDeadline_ = true;
  }

  void processEvents() override {
    if (stopped_) return;
    if (interrupted) {
      stop();
    } else if (hasDeadline_ && std::chrono::steady_clock::now() >= deadline_) {
      timedOut_ = true;
      stop();
    }
  }

  bool timedOut() const { return timedOut_; }

  // A long Sleep ends early when the run is stopped meanwhile.
  void wait(int milliseconds) override {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    if (hasDeadline_ && deadline_ < until) until = deadline_;
    while (!interrupted && std::chrono::steady_clock::now() < until) {
      const auto left = until - std::chrono::steady_clock::now();
      std::this_thread::sleep_for(
          std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(20)));
    }
  }

 private:
  // What the Stop button does.
  void stop() {
    stopped_ = true;
    runState().running = false;
    runState().paused = false;
  }

  std::chrono::steady_clock::time_point deadline_{};
  bool hasDeadline_ = false;
  bool stopped_ = false;
  bool timedOut_ = false;
};

// A variable name as --variables prints it: unchanged when it is plain
// printable text, else in double quotes with C escapes, so that every line
// still splits at its first "=" outside quotes.
std::string printedName(const std::string& name) {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x7F && c != '=' && c != '"' && c != '\\';
  });
  if (plain) return name;
  std::string out = "\"";
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (b < 0x20 || b >= 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", b);
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Written as the window's Save Picture writes it.
bool writePicture(const std::string& out) {
  try {
    guiParts().savePicture(pictureBitmap(currentPicture()), out);
    return true;
  } catch (const RunError&) {
    return false;
  }
}

// What the command line asks of a run.
struct RunOptions {
  int procedure = 1;
  bool large = false;
  bool seeded = false;
  unsigned long long seed = 0;
  double timeout = 0;
  std::string picture;
  bool variables = false;
  bool inProgramFolder = false;
  bool reportTimeout = false;
  // The gallery's runs: a private copy of the program's folder, and the
  // timeout told by the exit status alone.
  bool sealed = false;
  std::string file;
};

const char* const kUsage =
    "usage: tuvik-cli run [--procedure N] [--large] [--seed N] [--timeout SECONDS]\n"
    "                     [--picture OUT] [--variables] [--in-program-folder]\n"
    "                     [--report-timeout] PROGRAM.tvk\n";

const char* const kProcedureWanted = "--procedure wants a number from 1 to 6";
const char* const kSeedWanted = "--seed wants a whole number";
const char* const kTimeoutWanted = "--timeout wants a number of seconds";
const char* const kPictureWanted = "--picture wants a file name";

SubcommandForm runForm() {
  return {"run",
          "[options] PROGRAM.tvk",
          "Runs a program without a window, as Run Fast would, and writes what it drew.\n",
          kUsage,
          {{"procedure", "N", "start with procedure N (1 to 6; default 1)", kProcedureWanted},
           {"large", nullptr, "draw on the large picture", nullptr},
           {"seed", "N", "start the random numbers from the whole number N", kSeedWanted},
           {"timeout", "SECONDS", "stop the run after SECONDS, as Stop does", kTimeoutWanted},
           {"picture", "OUT", "write the picture to OUT as Save Picture does", kPictureWanted},
           {"variables", nullptr, "print every variable as NAME=VALUE after the run", nullptr},
           {"in-program-folder", nullptr, "find pictures, sounds and programs beside the program", nullptr},
           {"report-timeout", nullptr, "say on stderr when the timeout ended the run", nullptr},
           {"sealed", nullptr,
            "run in a private copy of the program's folder, reading nothing outside it; "
            "exit status 3 when the timeout ended the run",
            nullptr}}};
}

// Reads the arguments into `o`; the exit status when they are wrong or
// --help answered.
std::optional<int> readOptions(int argc, char** argv, RunOptions& o) {
  ArgumentReader reader(runForm());
  if (const std::optional<int> answered = reader.read(argc, argv)) return answered;
  char* end = nullptr;
  if (reader.isSet("procedure")) {
    const std::string text = reader.value("procedure");
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || n < 1 || n > kProcedureCount) return reader.fail(kProcedureWanted);
    o.procedure = static_cast<int>(n);
  }
  o.large = reader.isSet("large");
  if (reader.isSet("seed")) {
    const std::string text = reader.value("seed");
    o.seed = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || *end || text[0] == '-') return reader.fail(kSeedWanted);
    o.seeded = true;
  }
  if (reader.isSet("timeout")) {
    const std::string text = reader.value("timeout");
    o.timeout = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !(o.timeout > 0) || o.timeout > 1e7) return reader.fail(kTimeoutWanted);
  }
  if (reader.isSet("picture")) {
    o.picture = reader.value("picture");
    if (o.picture.empty()) return reader.fail(kPictureWanted);
  }
  o.variables = reader.isSet("variables");
  o.inProgramFolder = reader.isSet("in-program-folder");
  o.reportTimeout = reader.isSet("report-timeout");
  o.sealed = reader.isSet("sealed");
  const std::vector<std::string>& files = reader.files();
  if (files.empty()) return reader.fail("no program file");
  if (files.size() > 1) return reader.fail("only one program file");
  o.file = files.front();
  return std::nullopt;
}

// The timeout counts from the start: loading the program is part of the
// run.
void startTimeout(RunHost& runHost, double timeout, bool sealed) {
  const auto start = std::chrono::steady_clock::now();
  runHost.setDeadline(start + std::chrono::microseconds(static_cast<long long>(timeout * 1e6)));
  // A program that keeps "frozen" above 0 never lets the timeout in, and
  // a load or an action may take long; give them a short grace period,
  // then end the process.
  const auto grace =
      std::chrono::microseconds(static_cast<long long>(timeout * 1e6)) + std::chrono::milliseconds(500);
  std::thread([grace, start, sealed] {
    while (std::chrono::steady_clock::now() - start < grace) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (runOver.load()) return;
    }
    if (sealed) _exit(kTimedOutStatus);
    std::fprintf(stderr, "%s\n", kDoesNotRespond);
    std::fflush(stderr);
    _exit(1);
  }).detach();
}

// Names in the program (pictures, sounds, programs) are then found beside
// it; the program and the picture named on the command line stay where the
// caller meant. False after telling stderr why.
bool enterProgramFolder(RunOptions& o) {
  std::error_code error;
  if (!o.picture.empty()) o.picture = std::filesystem::absolute(o.picture, error).string();
  const std::filesystem::path folder = std::filesystem::absolute(o.file, error).parent_path();
  std::filesystem::current_path(folder, error);
  if (error) {
    std::fprintf(stderr, "tuvik-cli run: cannot enter the folder %s\n", folder.string().c_str());
    return false;
  }
  return true;
}

// The sealed run's folder: a private copy of the readable files beside the
// program, which it may change at will; nothing outside it is found.
// Empty after telling stderr why not.
std::string enterSealedFolder(RunOptions& o) {
  std::error_code error;
  if (!o.picture.empty()) o.picture = std::filesystem::absolute(o.picture, error).string();
  const std::filesystem::path file = std::filesystem::absolute(o.file, error);
  std::string folder = makePrivateFolder("tuvik-sealed-");
  bool entered = !folder.empty() && copyReadableFiles(file.parent_path().string(), folder);
  if (entered) {
    std::filesystem::current_path(folder, error);
    entered = !error;
  }
  if (!entered) {
    std::fprintf(stderr, "tuvik-cli run: cannot make a private folder for the run\n");
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
    return {};
  }
  o.file = file.filename().string();
  seal().on = true;
  return folder;
}

}  // namespace

int run(int argc, char** argv) {
  RunOptions o;
  if (const std::optional<int> wrong = readOptions(argc, argv, o)) return *wrong;

  // Ctrl-C from here on stops the run as Stop does, even while the program
  // is still being loaded.
  std::signal(SIGINT, onInterrupt);
  RunHost runHost;
  if (o.timeout > 0) startTimeout(runHost, o.timeout, o.sealed);

  const LazyHeadlessApplication app;
  resetWorld(&runHost);
  struct Restore {
    ~Restore() { setHost(nullptr); }
  } restore;

  Program program;
  try {
    if (!loadProgram(o.file, program)) return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Error: %s\n", forTerminal(2, e.what()).c_str());
    return 2;
  }
  std::string sealedFolder;
  if (o.sealed) {
    sealedFolder = enterSealedFolder(o);
    if (sealedFolder.empty()) return 2;
  } else if (o.inProgramFolder && !enterProgramFolder(o)) {
    return 2;
  }

  if (o.seeded) fixRandomSeed(o.seed);
  selectPicture(o.large ? PictureId::Large : PictureId::Small);
  int status = 0;
  try {
    runProgram(program, o.procedure);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Error: %s\n", forTerminal(2, e.what()).c_str());
    status = 1;
  }
  runOver.store(true);
  std::signal(SIGINT, SIG_DFL);
  if (o.reportTimeout && runHost.timedOut()) std::fprintf(stderr, "%s\n", kStoppedByTimeout);
  if (o.sealed && runHost.timedOut()) status = kTimedOutStatus;

  if (!o.picture.empty() && !writePicture(o.picture)) {
    std::fprintf(stderr, "tuvik-cli run: cannot write the picture to %s\n", o.picture.c_str());
    status = 1;
  }
  if (o.variables) {
    for (const Variable& v : allVariables())
      std::printf("%s=%s\n", printedName(v.name).c_str(), formatReal(v.value).c_str());
  }
  std::fflush(stdout);
  std::fflush(stderr);
  if (!sealedFolder.empty()) {
    std::error_code error;
    std::filesystem::current_path("/", error);
    std::filesystem::remove_all(sealedFolder, error);
  }
  // Everything the run makes is written and flushed; tearing down the
  // world, the application and the libraries would only cost time. With a
  // sound device open the normal way out is kept, so the device is closed;
  // under the address sanitizer too, so its leak check still runs.
#ifndef __SANITIZE_ADDRESS__
  if (!currentSound().deviceOpen) std::_Exit(status);
#endif
  return status;
}
}  // namespace tuvik::cli

// tuvik-cli thumbnail [--size N] IN.tvk OUT.png
// The picture a program draws, made small for a file manager. A file
// manager runs whatever lies in a download folder, so the run is sealed:
// it sees only a private copy of the program's folder, saves no picture,
// plays no sound, calls no other program file, and ends after a second of
// processor time or at its memory bound. Only OUT.png is written.

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/host.h"
#include "base/run_error.h"
#include "base/run_state.h"
#include "base/sealed_run.h"
#include "cli/app.h"
#include "cli/argument_reader.h"
#include "cli/subcommands.h"
#include "draw/gui_parts.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "interp/world.h"
#include "model/program.h"
#include "model/program_file.h"
#include "vars/random.h"

namespace tuvik::cli {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultSize = 128;
constexpr int kMaxSize = 1024;
constexpr rlim_t kProcessorSeconds = 1;
constexpr rlim_t kMemoryBytes = rlim_t{1} << 30;
// A program that sleeps or waits for keys uses no processor time; its run
// ends after this long all the same.
constexpr auto kWallTime = std::chrono::seconds(2);
// A program that keeps "frozen" above 0 never looks at its events: past
// this, the process ends without a thumbnail.
constexpr auto kGrace = std::chrono::milliseconds(500);
// The same picture every time for a program that draws at random.
constexpr unsigned long long kSeed = 0;

volatile std::sig_atomic_t processorTimeSpent = 0;
std::atomic<bool> runOver{false};

extern "C" void onProcessorLimit(int) { processorTimeSpent = 1; }

class ThumbnailHost : public SilentHost {
 public:
  explicit ThumbnailHost(Clock::time_point deadline) : deadline_(deadline) {}

  void processEvents() override {
    if (processorTimeSpent || Clock::now() >= deadline_) {
      runState().running = false;
      runState().paused = false;
    }
  }

  void wait(int milliseconds) override {
    const auto until = std::min(deadline_, Clock::now() + std::chrono::milliseconds(milliseconds));
    while (!processorTimeSpent && Clock::now() < until)
      std::this_thread::sleep_for(
          std::min<Clock::duration>(until - Clock::now(), std::chrono::milliseconds(20)));
  }

 private:
  Clock::time_point deadline_;
};

const char* const kSizeWanted = "--size wants a number from 1 to 1024";

SubcommandForm thumbnailForm() {
  return {"thumbnail",
          "[options] IN.tvk OUT.png",
          "Draws a program's picture, small, for a file manager, in a sealed run.\n",
          "usage: tuvik-cli thumbnail [--size N] IN.tvk OUT.png\n",
          {{"size", "N", "fit the picture into N by N pixels (1 to 1024; default 128)", kSizeWanted}}};
}

void limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit bound{soft, hard};
  setrlimit(resource, &bound);
}

// Past the processor bound SIGXCPU stops the run as Stop does; the hard
// bound a little later, or the watch below, ends a run that never looks.
void limitTheRun(const std::string& folder) {
  struct sigaction action {};
  action.sa_handler = onProcessorLimit;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXCPU, &action, nullptr);
  limit(RLIMIT_CPU, kProcessorSeconds, kProcessorSeconds + 2);
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer reserves terabytes of shadow memory up front.
  limit(RLIMIT_AS, kMemoryBytes, kMemoryBytes);
#endif
  const auto start = Clock::now();
  std::thread([start, folder] {
    Clock::time_point stopAsked{};
    while (!runOver.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (stopAsked == Clock::time_point{} && (processorTimeSpent || Clock::now() - start >= kWallTime))
        stopAsked = Clock::now();
      if (stopAsked != Clock::time_point{} && Clock::now() - stopAsked > kGrace && !runOver.load()) {
        std::error_code error;
        fs::remove_all(folder, error);
        _exit(1);
      }
    }
  }).detach();
}

}  // namespace

int thumbnail(int argc, char** argv) {
  ArgumentReader reader(thumbnailForm());
  if (const std::optional<int> answered = reader.read(argc, argv)) return *answered;
  int size = kDefaultSize;
  if (reader.isSet("size")) {
    const std::string text = reader.value("size");
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || n < 1 || n > kMaxSize) return reader.fail(kSizeWanted);
    size = static_cast<int>(n);
  }
  const std::vector<std::string>& files = reader.files();
  if (files.size() != 2) return reader.fail("wants one program file and one picture file");
  const std::string& in = files[0];
  std::error_code error;
  const std::string out = fs::absolute(files[1], error).string();

  Program program;
  SilentHost silent;
  setHost(&silent);
  bool read = false;
  try {
    read = loadProgram(in, program);
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) {
    std::fprintf(stderr, "tuvik-cli thumbnail: cannot read %s\n", in.c_str());
    setHost(nullptr);
    return 1;
  }

  const std::string folder = makePrivateFolder("tuvik-thumbnail-");
  if (folder.empty() || !copyReadableFiles(fs::absolute(in, error).parent_path().string(), folder) ||
      chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "tuvik-cli thumbnail: cannot make a private folder for the run\n");
    if (!folder.empty()) fs::remove_all(folder, error);
    setHost(nullptr);
    return 1;
  }
  seal() = Seal{.on = true, .savesPictures = false, .playsSounds = false, .callsPrograms = false};
  limitTheRun(folder);

  ThumbnailHost thumbnailHost(Clock::now() + kWallTime);
  const LazyHeadlessApplication app;
  resetWorld(&thumbnailHost);
  fixRandomSeed(kSeed);
  selectPicture(PictureId::Small);
  try {
    runProgram(program, 1);
  } catch (const std::exception&) {
    // What it drew before the error is its picture.
  }
  runOver.store(true);
  int status = 0;
  try {
    guiParts().saveThumbnail(pictureBitmap(currentPicture()), out, size);
  } catch (const std::exception&) {
    std::fprintf(stderr, "tuvik-cli thumbnail: cannot write the picture to %s\n", out.c_str());
    status = 1;
  }
  setHost(nullptr);
  if (chdir("/") != 0) status = 1;
  fs::remove_all(folder, error);
  std::fflush(stderr);
#ifndef __SANITIZE_ADDRESS__
  std::_Exit(status);
#endif
  return status;
}

}  // namespace tuvik::cli

#pragma once
// Child processes run side by side, a few at a time: the gallery's runs of
// `tuvik-cli run`.

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tuvik::cli {

// The first and the last few kilobytes of a child's output, and how much
// lay between them: a program that writes without end costs the gallery no
// more than this.
class CappedOutput {
 public:
  static constexpr size_t kKeptBytes = 4096;  // at each end

  void add(const char* data, size_t size);
  // What was kept; when bytes were left out, a line between the two ends
  // says how many.
  std::string text() const;

 private:
  std::string head_, tail_;
  uint64_t total_ = 0;
};

// A child to run: its command line (the program file first), the
// environment variables set for it and the bounds of its processor time
// and memory (0: none). Its stdout goes nowhere; its stderr is captured,
// capped.
struct ChildCommand {
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> environment;
  unsigned cpuSeconds = 0;
  uint64_t memoryBytes = 0;
};

// How a child ended.
struct ChildEnd {
  int exitStatus = 0;   // 128 + the signal for a signal; 127 when it could not start
  bool killed = false;  // by the pool, past the hard limit
  std::string output;   // its stderr, capped
};

class ProcessPool {
 public:
  using Clock = std::chrono::steady_clock;
  using Ended = std::function<void(size_t index, const ChildEnd& end)>;

  // At most `jobs` children at a time; one still running `hardLimit` after
  // its start is killed.
  ProcessPool(unsigned jobs, Clock::duration hardLimit) : jobs_(jobs), hardLimit_(hardLimit) {}

  // Starts the children in their order and returns once every one has
  // ended; `ended` hears of each as it ends, with its index. When `stop`
  // becomes nonzero (a signal handler sets it) the running children are
  // killed at once, unheard of, no more start, and it returns false.
  bool run(const std::vector<ChildCommand>& commands, const Ended& ended,
           const volatile std::sig_atomic_t* stop = nullptr) const;

 private:
  unsigned jobs_;
  Clock::duration hardLimit_;
};

}  // namespace tuvik::cli

#pragma once
// Child processes run side by side, a few at a time: the gallery's runs of
// `tuvik-cli run`.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tuvik::cli {

// A child to run: its command line (the program file first), the file that
// takes its stderr (its stdout goes nowhere) and the environment variables
// set for it.
struct ChildCommand {
  std::vector<std::string> arguments;
  std::string errorFile;
  std::vector<std::pair<std::string, std::string>> environment;
};

// How a child ended.
struct ChildEnd {
  int exitStatus = 0;   // 128 + the signal for a signal; 127 when it could not start
  bool killed = false;  // by the pool, past the hard limit
};

class ProcessPool {
 public:
  using Clock = std::chrono::steady_clock;
  using Ended = std::function<void(size_t index, const ChildEnd& end)>;

  // At most `jobs` children at a time; one still running `hardLimit` after
  // its start is killed.
  ProcessPool(unsigned jobs, Clock::duration hardLimit) : jobs_(jobs), hardLimit_(hardLimit) {}

  // Starts the children in their order and returns once every one has
  // ended; `ended` hears of each as it ends, with its index.
  void run(const std::vector<ChildCommand>& commands, const Ended& ended) const;

 private:
  unsigned jobs_;
  Clock::duration hardLimit_;
};

}  // namespace tuvik::cli

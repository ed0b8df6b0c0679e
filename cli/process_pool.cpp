#include "cli/process_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace tuvik::cli {

void CappedOutput::add(const char* data, size_t size) {
  total_ += size;
  const size_t toHead = std::min(size, kKeptBytes - head_.size());
  head_.append(data, toHead);
  tail_.append(data + toHead, size - toHead);
  // Trimmed now and then, not on every byte.
  if (tail_.size() > 4 * kKeptBytes) tail_.erase(0, tail_.size() - kKeptBytes);
}

std::string CappedOutput::text() const {
  const std::string tail = tail_.size() > kKeptBytes ? tail_.substr(tail_.size() - kKeptBytes) : tail_;
  const uint64_t leftOut = total_ - head_.size() - tail.size();
  if (leftOut == 0) return head_ + tail;
  std::string out = head_;
  if (!out.empty() && out.back() != '\n') out += '\n';
  out += "[" + std::to_string(leftOut) + " bytes of output left out]\n";
  return out + tail;
}

namespace {

// A child as the pool follows it.
struct Child {
  pid_t pid = 0;
  int output = -1;  // the read end of its stderr
  CappedOutput captured;
  ProcessPool::Clock::time_point started;
  bool killed = false;
  int exitStatus = -1;  // -1 until it ended
};

void limit(int resource, uint64_t soft, uint64_t hard) {
  const rlimit bound{static_cast<rlim_t>(soft), static_cast<rlim_t>(hard)};
  setrlimit(resource, &bound);
}

pid_t start(const ChildCommand& command, int& output) {
  std::vector<std::string> args = command.arguments;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open("/dev/null", O_WRONLY);
    if (out < 0) _exit(127);
    dup2(out, 1);
    dup2(pipeEnds[1], 2);
    for (const auto& [name, value] : command.environment) setenv(name.c_str(), value.c_str(), 1);
    // SIGXCPU at the soft bound, SIGKILL a second later.
    if (command.cpuSeconds) limit(RLIMIT_CPU, command.cpuSeconds, command.cpuSeconds + 1);
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer reserves terabytes of shadow memory up front.
    if (command.memoryBytes) limit(RLIMIT_AS, command.memoryBytes, command.memoryBytes);
#endif
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  if (pid < 0) {
    close(pipeEnds[0]);
    return pid;
  }
  fcntl(pipeEnds[0], F_SETFL, fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
  output = pipeEnds[0];
  return pid;
}

// Takes in what the child wrote so far; false at its end.
bool readOutput(Child& c) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(c.output, buffer, sizeof buffer);
    if (n > 0) {
      c.captured.add(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

void closeOutput(Child& c) {
  if (c.output < 0) return;
  readOutput(c);
  close(c.output);
  c.output = -1;
}

}  // namespace

bool ProcessPool::run(const std::vector<ChildCommand>& commands, const Ended& ended,
                      const volatile std::sig_atomic_t* stop) const {
  std::vector<Child> children(commands.size());
  size_t next = 0, running = 0, finished = 0;
  auto report = [&](size_t i) {
    Child& c = children[i];
    closeOutput(c);
    ++finished;
    ended(i, ChildEnd{c.exitStatus, c.killed, c.captured.text()});
  };
  while (finished < children.size()) {
    if (stop && *stop) {
      for (Child& c : children) {
        if (c.pid <= 0 || c.exitStatus >= 0) continue;
        kill(c.pid, SIGKILL);
        waitpid(c.pid, nullptr, 0);
        closeOutput(c);
      }
      return false;
    }
    while (running < jobs_ && next < children.size()) {
      const size_t i = next++;
      Child& c = children[i];
      c.started = Clock::now();
      c.pid = start(commands[i], c.output);
      if (c.pid < 0) {
        c.exitStatus = 127;
        report(i);
      } else {
        ++running;
      }
    }
    int status = 0;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid <= 0) {
      std::vector<pollfd> outputs;
      for (Child& c : children) {
        if (c.pid > 0 && c.exitStatus < 0 && !c.killed && Clock::now() - c.started > hardLimit_) {
          kill(c.pid, SIGKILL);
          c.killed = true;
        }
        if (c.output >= 0) outputs.push_back({c.output, POLLIN, 0});
      }
      // Waits for output, or a little while for a child to end.
      if (poll(outputs.data(), outputs.size(), 10) > 0) {
        for (Child& c : children) {
          if (c.output >= 0 && !readOutput(c)) {
            close(c.output);
            c.output = -1;
          }
        }
      }
      continue;
    }
    for (size_t i = 0; i < children.size(); ++i) {
      Child& c = children[i];
      if (c.pid != pid || c.exitStatus >= 0) continue;
      c.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      --running;
      report(i);
    }
  }
  return true;
}

}  // namespace tuvik::cli

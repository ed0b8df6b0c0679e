#include "cli/process_pool.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace tuvik::cli {

namespace {

// A child as the pool follows it.
struct Child {
  pid_t pid = 0;
  ProcessPool::Clock::time_point started;
  bool killed = false;
  int exitStatus = -1;  // -1 until it ended
};

pid_t start(const ChildCommand& command) {
  std::vector<std::string> args = command.arguments;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(command.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    for (const auto& [name, value] : command.environment) setenv(name.c_str(), value.c_str(), 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

}  // namespace

void ProcessPool::run(const std::vector<ChildCommand>& commands, const Ended& ended) const {
  std::vector<Child> children(commands.size());
  size_t next = 0, running = 0, finished = 0;
  while (finished < children.size()) {
    while (running < jobs_ && next < children.size()) {
      const size_t i = next++;
      Child& c = children[i];
      c.started = Clock::now();
      c.pid = start(commands[i]);
      if (c.pid < 0) {
        c.exitStatus = 127;
        ++finished;
        ended(i, ChildEnd{c.exitStatus, c.killed});
      } else {
        ++running;
      }
    }
    int status = 0;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid <= 0) {
      for (Child& c : children) {
        if (c.pid > 0 && c.exitStatus < 0 && !c.killed && Clock::now() - c.started > hardLimit_) {
          kill(c.pid, SIGKILL);
          c.killed = true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    for (size_t i = 0; i < children.size(); ++i) {
      Child& c = children[i];
      if (c.pid != pid || c.exitStatus >= 0) continue;
      c.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      --running;
      ++finished;
      ended(i, ChildEnd{c.exitStatus, c.killed});
    }
  }
}

}  // namespace tuvik::cli

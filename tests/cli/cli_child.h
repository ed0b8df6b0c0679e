#pragma once
// tuvik-cli as a child process, for the end-to-end tests: where it is, how
// to run it in a folder of its own, and what it left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/program.h"
#include "model/program_file.h"
#include "support/recording_host.h"

namespace tuvik::testing {

namespace fs = std::filesystem;

inline std::string cliPath() {
  if (const char* env = std::getenv("TUVIK_CLI"); env && *env) return env;
  return (fs::read_symlink("/proc/self/exe").parent_path() / "tuvik-cli").string();
}

inline std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct CliResult {
  int status = -1;
  std::string out, err;
  double seconds = 0;
  long peakMegabytes = 0;  // the child's largest resident size
};

// Runs tuvik-cli with `args` (the subcommand first) in `dir`; with
// interruptAfterMs > 0 sends SIGINT (Ctrl-C) that many milliseconds after
// the start. `meanwhile`, when given, is called with the process id while
// it runs. `environment` is set for it last.
inline CliResult runCliIn(const fs::path& dir, const std::vector<std::string>& args, int interruptAfterMs = 0,
                          const std::function<void(pid_t)>& meanwhile = {},
                          const std::vector<std::pair<std::string, std::string>>& environment = {}) {
  const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  std::vector<std::string> all = {cliPath()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (interruptAfterMs > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(interruptAfterMs));
    kill(pid, SIGINT);
  }
  if (meanwhile) meanwhile(pid);
  int wstatus = 0;
  rusage usage{};
  wait4(pid, &wstatus, 0, &usage);
  CliResult r;
  r.peakMegabytes = usage.ru_maxrss / 1024;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  r.out = readAll(out);
  r.err = readAll(err);
  return r;
}

// A fresh folder for every test, named after it, removed afterwards.
class CliFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tuvik-cli-" + std::string(info->test_suite_name()) + "-" + std::to_string(getpid()) +
                       "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const Program& p) {
    RecordingHost quiet;
    ASSERT_NO_THROW(saveProgram((dir_ / name).string(), p));
  }
  fs::path dir_;
};

}  // namespace tuvik::testing

#include "base/host.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace tuvik {

namespace {

class SilentHost : public Host {
 public:
  void showMessage(const std::string&) override {}
  void showError(const std::string&) override {}
  Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
};

SilentHost silentHost;
Host* currentHost = &silentHost;

}  // namespace

void Host::wait(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Host& host() { return *currentHost; }

Host* setHost(Host* h) {
  Host* previous = currentHost;
  currentHost = h ? h : &silentHost;
  return previous == &silentHost ? nullptr : previous;
}

void StderrHost::showMessage(const std::string& text) { std::fprintf(stderr, "Tuvik: %s\n", text.c_str()); }

void StderrHost::showError(const std::string& text) { std::fprintf(stderr, "Error: %s\n", text.c_str()); }

Host::Answer StderrHost::askYesNoCancel(const std::string& text) {
  std::fprintf(stderr, "Tuvik: %s\n", text.c_str());
  return Answer::No;
}

}  // namespace tuvik

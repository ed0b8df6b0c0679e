#include "base/host.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace tuvik {

namespace {

class SilentHost : public Host {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
  Answer AskYesNoCancel(const std::string&) override { return Answer::Cancel; }
};

SilentHost silentHost;
Host* currentHost = &silentHost;

}  // namespace

void Host::Wait(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Host& host() { return *currentHost; }

Host* SetHost(Host* h) {
  Host* previous = currentHost;
  currentHost = h ? h : &silentHost;
  return previous == &silentHost ? nullptr : previous;
}

void StderrHost::ShowMessage(const std::string& text) { std::fprintf(stderr, "Tuvik: %s\n", text.c_str()); }

void StderrHost::ShowError(const std::string& text) { std::fprintf(stderr, "Error: %s\n", text.c_str()); }

Host::Answer StderrHost::AskYesNoCancel(const std::string& text) {
  std::fprintf(stderr, "Tuvik: %s\n", text.c_str());
  return Answer::No;
}

}  // namespace tuvik

#include "base/host.h"

#include <chrono>
#include <thread>

namespace tuvik {

namespace {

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

}  // namespace tuvik

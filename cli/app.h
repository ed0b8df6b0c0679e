#pragma once
// What the subcommands that draw or write pictures share.

namespace tuvik::cli {

// Text needs fonts, and fonts need an application object. No window is
// shown, so the screenless platform serves unless the caller chose one, and
// Qt's own notes stay off the caller's stderr.
void prepareHeadless();

// A headless GUI application, made only when the core first needs it (text,
// metafiles): making it, and loading the GUI library, costs more than the
// rest of a run that draws neither. It goes with this object.
class LazyHeadlessApplication {
 public:
  LazyHeadlessApplication();
  ~LazyHeadlessApplication();
  LazyHeadlessApplication(const LazyHeadlessApplication&) = delete;
  LazyHeadlessApplication& operator=(const LazyHeadlessApplication&) = delete;
};

// The lines with which `run --report-timeout` tells that the timeout ended
// the run, and that the program never let the timeout in and was ended.
inline constexpr const char* kStoppedByTimeout = "tuvik-cli run: stopped by the timeout";
inline constexpr const char* kDoesNotRespond =
    "tuvik-cli run: the program does not respond to the timeout; ended";

// The exit status of a sealed run that the timeout ended, whatever the
// program printed.
inline constexpr int kTimedOutStatus = 3;

}  // namespace tuvik::cli

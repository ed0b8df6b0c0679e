#include "ui/window/window_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "base/run_state.h"
#include "draw/cursor.h"
#include "ui/dialogs/variables_window.h"
#include "ui/window/main_window.h"
#include "ui/window/text.h"
#include "vars/variables.h"

namespace tuvik::ui {

namespace {

QWidget* boxParent(MainWindow* form) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (form != nullptr && form->isVisible()) return form;
  return nullptr;
}

// Counts the passes over events in progress, however they are left.
class EventPass {
 public:
  explicit EventPass(int& depth) : depth_(depth) { ++depth_; }
  ~EventPass() { --depth_; }
  EventPass(const EventPass&) = delete;
  EventPass& operator=(const EventPass&) = delete;

 private:
  int& depth_;
};

}  // namespace

WindowHost::WindowHost() : previous_(setHost(this)) {
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  clock_ = [timer] { return timer->nsecsElapsed(); };
}
WindowHost::~WindowHost() { setHost(previous_); }

void WindowHost::pointAtRunError() {
  if (inRun_ && eventDepth_ == 0 && mainWindow_ != nullptr) mainWindow_->pointAtRunError();
}

void WindowHost::showMessage(const std::string& text) {
  pointAtRunError();
  flushScreen();
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tuvik"), translatedMessage(text), QMessageBox::Ok,
                  boxParent(mainWindow_));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void WindowHost::showError(const std::string& text) {
  pointAtRunError();
  if (mainWindow_ != nullptr) mainWindow_->announceRunError(toQt(text));
  flushScreen();
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("WindowHost", "Error"),
                  translatedMessage(text), QMessageBox::Ok, boxParent(mainWindow_));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Host::Answer WindowHost::askYesNoCancel(const std::string& text) {
  flushScreen();
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WindowHost", "Warning"),
                  translatedMessage(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  boxParent(mainWindow_));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

void WindowHost::processEvents() {
  const RunState& rs = runState();
  if (rs.paused && !rs.stepRequested) {
    // The engine keeps asking while paused: show the picture and the values
    // as they stand, then sleep until the user does something instead of
    // spinning.
    flushScreen();
    const EventPass pass(eventDepth_);
    refreshVariables(true);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // A pass over the event queue costs a few system calls, more than most
  // actions; input that arrives is still seen within a millisecond.
  const qint64 now = clock_();
  if (lastEvents_ >= 0 && now - lastEvents_ < kEventNanoseconds) return;
  lastEvents_ = now;
  // The picture views paint straight from the pictures, at any pass.
  showHeldCursor();
  if (pictureDirty_ && (lastRepaint_ < 0 || now - lastRepaint_ >= repaintInterval_)) {
    pictureDirty_ = false;
    lastRepaint_ = now;
    if (mainWindow_ != nullptr) mainWindow_->updatePicture();
    QCoreApplication::processEvents();
    repaintInterval_ = std::max(kFrameMilliseconds * qint64{1'000'000}, kRepaintSpacing * (clock_() - now));
    return;
  }
  const EventPass pass(eventDepth_);
  refreshVariables(false);
  QCoreApplication::processEvents();
}

void WindowHost::wait(int milliseconds) {
  // Slow mode and Sleep hold the run without processing events; what was
  // drawn so far must be visible during the wait, unless the program froze
  // the screen ("frozen" above 0), which then waits with it.
  const Real6* frozen = findVariable("frozen");
  if (frozen == nullptr || *frozen <= 0) flushScreen();
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WindowHost::flushScreen() {
  showHeldCursor();
  pictureDirty_ = false;
  lastRepaint_ = clock_();
  if (mainWindow_ != nullptr) mainWindow_->repaintNow();
}

void WindowHost::placeStepMarker(int procedure, int position) {
  if (mainWindow_ != nullptr) mainWindow_->placeStepMarker(procedure, position);
}

void WindowHost::actionReached(int procedure, int position) {
  if (mainWindow_ != nullptr) mainWindow_->actionReached(procedure, position);
}

void WindowHost::updateScreen() {
  // Only noted here; processEvents and the moments a run holds decide when
  // it is painted.
  pictureDirty_ = true;
}

void WindowHost::runStarted() {
  inRun_ = true;
  if (mainWindow_ != nullptr) mainWindow_->runStarted();
}

void WindowHost::runEnded() {
  inRun_ = false;
  if (mainWindow_ != nullptr) mainWindow_->runEnded();
  flushScreen();
  refreshVariables(true);
}

void WindowHost::refreshVariables(bool exact) {
  if (mainWindow_ == nullptr) return;
  VariablesWindow* window = mainWindow_->variablesWindow();
  if (window == nullptr || !window->isVisible()) return;
  if (exact) {
    window->refreshNow();
  } else {
    window->refreshLive();
  }
}

}  // namespace tuvik::ui

#include "ui/window_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "base/run_state.h"
#include "vars/variables.h"
#include "ui/main_form.h"
#include "ui/text.h"

namespace tuvik::ui {

namespace {

QWidget* BoxParent(TMainForm* form) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (form != nullptr && form->isVisible()) return form;
  return nullptr;
}

}  // namespace

WindowHost::WindowHost() : previous_(SetHost(this)) {
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  clock_ = [timer] { return timer->nsecsElapsed(); };
}
WindowHost::~WindowHost() { SetHost(previous_); }

void WindowHost::ShowMessage(const std::string& text) {
  FlushScreen();
  QMessageBox box(QMessageBox::NoIcon, "Tuvik", ToQt(text), QMessageBox::Ok, BoxParent(form_));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void WindowHost::ShowError(const std::string& text) {
  FlushScreen();
  QMessageBox box(QMessageBox::Critical, "Error", ToQt(text), QMessageBox::Ok, BoxParent(form_));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Host::Answer WindowHost::AskYesNoCancel(const std::string& text) {
  FlushScreen();
  QMessageBox box(QMessageBox::Warning, "Warning", ToQt(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, BoxParent(form_));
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

void WindowHost::ProcessEvents() {
  const RunState& rs = runState();
  if (rs.paused && !rs.stepRequested) {
    // The engine keeps asking while paused: show the picture as it stands,
    // then sleep until the user does something instead of spinning.
    FlushScreen();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // A pass over the event queue costs a few system calls, more than most
  // actions; input that arrives is still seen within a millisecond.
  const qint64 now = clock_();
  if (lastEvents_ >= 0 && now - lastEvents_ < kEventNanoseconds) return;
  lastEvents_ = now;
  if (pictureDirty_ && (lastRepaint_ < 0 || now - lastRepaint_ >= repaintInterval_)) {
    pictureDirty_ = false;
    lastRepaint_ = now;
    if (form_ != nullptr) form_->UpdatePicture();
    QCoreApplication::processEvents();
    repaintInterval_ = std::max(kFrameMilliseconds * qint64{1'000'000}, kRepaintSpacing * (clock_() - now));
    return;
  }
  QCoreApplication::processEvents();
}

void WindowHost::Wait(int milliseconds) {
  // Slow mode and Sleep hold the run without processing events; what was
  // drawn so far must be visible during the wait, unless the program froze
  // the screen ("frozen" above 0), which then waits with it.
  const Real6* frozen = FindVariable("frozen");
  if (frozen == nullptr || *frozen <= 0) FlushScreen();
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WindowHost::FlushScreen() {
  pictureDirty_ = false;
  lastRepaint_ = clock_();
  if (form_ != nullptr) form_->RepaintNow();
}

void WindowHost::PlaceStepMarker(int procedure, int position) {
  if (form_ != nullptr) form_->PlaceStepMarker(procedure, position);
}

void WindowHost::UpdateScreen() {
  // Only noted here; ProcessEvents and the moments a run holds decide when
  // it is painted.
  pictureDirty_ = true;
}

void WindowHost::RunStarted() {
  if (form_ != nullptr) form_->RunStarted();
}

void WindowHost::RunEnded() {
  if (form_ != nullptr) form_->RunEnded();
  FlushScreen();
}

}  // namespace tuvik::ui

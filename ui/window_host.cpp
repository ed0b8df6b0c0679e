#include "ui/window_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

WindowHost::WindowHost() : previous_(SetHost(this)) {}
WindowHost::~WindowHost() { SetHost(previous_); }

void WindowHost::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, "Tuvik", ToQt(text), QMessageBox::Ok, BoxParent(form_));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void WindowHost::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, "Error", ToQt(text), QMessageBox::Ok, BoxParent(form_));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Host::Answer WindowHost::AskYesNoCancel(const std::string& text) {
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

void WindowHost::ProcessEvents() { QCoreApplication::processEvents(); }

void WindowHost::PlaceStepMarker(int procedure, int position) {
  if (form_ != nullptr) form_->PlaceStepMarker(procedure, position);
}

void WindowHost::UpdateScreen() {
  if (form_ != nullptr) form_->UpdatePicture();
}

void WindowHost::RunStarted() {
  if (form_ != nullptr) form_->RunStarted();
}

void WindowHost::RunEnded() {
  if (form_ != nullptr) form_->RunEnded();
}

}  // namespace tuvik::ui

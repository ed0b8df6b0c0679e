/*
 * Builds a message box, shows it modally and turns the button that closed it into a RunBoxAnswer.
 * Building and asking are joined only by object names: askRunBox knows Help and Stop by the names
 * makeRunBox gave them, whatever their translated labels say.
 */
#include "ui/window/run_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace tuvik::ui {

std::unique_ptr<QMessageBox> makeRunBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                        const RunBoxExtras& extras, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(icon, caption, text, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  if (!extras.where.isEmpty()) {
    box->setInformativeText(extras.where);
    // A listing line may hold < and &; it is shown as typed, as the text is.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
      label->setTextFormat(Qt::PlainText);
  }
  if (extras.offerHelp) {
    QPushButton* help =
        box->addButton(QCoreApplication::translate("RunBox", "What does this mean?"), QMessageBox::HelpRole);
    help->setObjectName(kHelpButtonName);
  }
  // Esc stands for Stop when that button is offered and for OK otherwise; OK stays the default
  // button in both cases.
  QAbstractButton* escape = box->button(QMessageBox::Ok);
  if (extras.offerStop) {
    QPushButton* stop =
        box->addButton(QCoreApplication::translate("RunBox", "Stop"), QMessageBox::RejectRole);
    stop->setObjectName(kStopButtonName);
    escape = stop;
  }
  // With a second button Esc would otherwise do nothing.
  box->setEscapeButton(escape);
  box->setDefaultButton(QMessageBox::Ok);
  return box;
}

RunBoxAnswer askRunBox(QMessageBox& box) {
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  // Closed without a click on a button, for instance by code; this counts as a plain OK, not as
  // Stop.
  if (clicked == nullptr) return RunBoxAnswer::Ok;
  if (clicked->objectName() == QLatin1String(kStopButtonName)) return RunBoxAnswer::Stop;
  if (clicked->objectName() == QLatin1String(kHelpButtonName)) return RunBoxAnswer::Help;
  return RunBoxAnswer::Ok;
}

QString actionPlaceLine(int procedure, int position, const QString& listing) {
  // The listing goes in last, since a later arg() would also replace a marker such as %2 inside
  // it.
  return QCoreApplication::translate("RunBox", "In procedure %1, action %2: %3")
      .arg(procedure)
      .arg(position)
      .arg(listing);
}

}  // namespace tuvik::ui

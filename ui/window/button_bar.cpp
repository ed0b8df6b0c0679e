#include "ui/window/button_bar.h"

#include <QButtonGroup>
#include <QToolButton>

#include "ui/palette/icons.h"
#include "ui/window/geometry.h"
#include "ui/window/text.h"
#include "ui/window/window_parts.h"
#include "ui/window/zoom.h"

namespace tuvik::ui {

namespace {

QToolButton* makeButton(QFrame* bar, const char* name, const char* hint, int left, Glyph glyph,
                        bool checkable) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  setTranslatedToolTip(button, "ButtonBar", hint);
  button->setGeometry(buttonRect(left));
  button->setIcon(buttonGlyph(glyph));
  button->setIconSize(kGlyphSize);
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  button->setProperty(kGlyphProperty, static_cast<int>(glyph));
  return button;
}

}  // namespace

ButtonBar::ButtonBar(QFrame* bar, QObject* groupOwner) {
  newBtn = makeButton(bar, "NewBtn", QT_TRANSLATE_NOOP("ButtonBar", "New Program"), kNewBtnLeft, Glyph::New,
                      false);
  loadBtn = makeButton(bar, "LoadBtn", QT_TRANSLATE_NOOP("ButtonBar", "Load Program"), kLoadBtnLeft,
                       Glyph::Load, false);
  saveBtn = makeButton(bar, "SaveBtn", QT_TRANSLATE_NOOP("ButtonBar", "Save Program"), kSaveBtnLeft,
                       Glyph::Save, false);
  printBtn = makeButton(bar, "PrintBtn", QT_TRANSLATE_NOOP("ButtonBar", "Print Program"), kPrintBtnLeft,
                        Glyph::Print, false);
  cursorBtn = makeButton(bar, "CursorBtn", QT_TRANSLATE_NOOP("ButtonBar", "Show Cursor"), kCursorBtnLeft,
                         Glyph::Cursor, true);
  screenBtn = makeButton(bar, "ScreenBtn", QT_TRANSLATE_NOOP("ButtonBar", "Full Screen"), kScreenBtnLeft,
                         Glyph::FullScreen, true);
  slowBtn = makeButton(bar, "SlowBtn", QT_TRANSLATE_NOOP("ButtonBar", "Run Slow"), kSlowBtnLeft,
                       Glyph::RunSlow, true);
  fastBtn = makeButton(bar, "FastBtn", QT_TRANSLATE_NOOP("ButtonBar", "Run Fast"), kFastBtnLeft,
                       Glyph::RunFast, true);
  stepBtn = makeButton(bar, "StepBtn", QT_TRANSLATE_NOOP("ButtonBar", "Single Step"), kStepBtnLeft,
                       Glyph::Step, false);
  pauseBtn =
      makeButton(bar, "PauseBtn", QT_TRANSLATE_NOOP("ButtonBar", "Pause"), kPauseBtnLeft, Glyph::Pause, true);
  stopBtn =
      makeButton(bar, "StopBtn", QT_TRANSLATE_NOOP("ButtonBar", "Stop"), kStopBtnLeft, Glyph::Stop, true);
  saveImgBtn = makeButton(bar, "SaveImgBtn", QT_TRANSLATE_NOOP("ButtonBar", "Save Picture to a File"),
                          kSaveImgBtnLeft, Glyph::SavePicture, false);
  helpBtn =
      makeButton(bar, "HelpBtn", QT_TRANSLATE_NOOP("ButtonBar", "Help"), kHelpBtnLeft, Glyph::Guide, false);
  infoBtn =
      makeButton(bar, "InfoBtn", QT_TRANSLATE_NOOP("ButtonBar", "Info"), kInfoBtnLeft, Glyph::Info, false);
  quitBtn =
      makeButton(bar, "QuitBtn", QT_TRANSLATE_NOOP("ButtonBar", "Quit"), kQuitBtnLeft, Glyph::Quit, false);
  undoBtn =
      makeButton(bar, "UndoBtn", QT_TRANSLATE_NOOP("ButtonBar", "Undo"), kUndoBtnLeft, Glyph::Undo, false);
  redoBtn =
      makeButton(bar, "RedoBtn", QT_TRANSLATE_NOOP("ButtonBar", "Redo"), kRedoBtnLeft, Glyph::Redo, false);
  variablesBtn = makeButton(bar, "VariablesBtn", QT_TRANSLATE_NOOP("ButtonBar", "Variables"),
                            kVariablesBtnLeft, Glyph::Variables, false);

  runGroup = new QButtonGroup(groupOwner);
  runGroup->setExclusive(true);
  for (QToolButton* b : {slowBtn, fastBtn, pauseBtn, stopBtn}) runGroup->addButton(b);
  cursorBtn->setChecked(true);
  stopBtn->setChecked(true);
  stepBtn->setEnabled(false);
  pauseBtn->setEnabled(false);

  int n = 1;
  for (int left : {136, 208, 376})
    new BevelLine(bar, QStringLiteral("Bevel%1").arg(n++), QRect(left, -4, 2, 41), false);
  for (int left : {656, 696, 736})
    new BevelLine(bar, QStringLiteral("Bevel%1").arg(n++), QRect(left, 0, 2, 41), false);
  new BevelLine(bar, "Bevel7", QRect(kUndoBevelLeft, -4, 2, 41), false);
}

ShortcutTable ButtonBar::shortcuts(const std::function<void()>& openGuide) const {
  const auto click = [](QToolButton* button) { return [button] { button->click(); }; };
  return {
      {Qt::CTRL | Qt::Key_N, "NewBtn", ShortcutTime::Idle, click(newBtn)},
      {Qt::CTRL | Qt::Key_O, "LoadBtn", ShortcutTime::Idle, click(loadBtn)},
      {Qt::CTRL | Qt::Key_S, "SaveBtn", ShortcutTime::Idle, click(saveBtn)},
      {Qt::CTRL | Qt::Key_P, "PrintBtn", ShortcutTime::Idle, click(printBtn)},
      {Qt::CTRL | Qt::Key_Z, "UndoBtn", ShortcutTime::Idle, click(undoBtn)},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "RedoBtn", ShortcutTime::Idle, click(redoBtn)},
      {Qt::CTRL | Qt::Key_Y, "RedoBtn", ShortcutTime::Idle, click(redoBtn)},
      // Starts a run, or changes the speed of one like the buttons.
      {QKeyCombination(Qt::Key_F5), "FastBtn", ShortcutTime::Always, click(fastBtn)},
      {Qt::SHIFT | Qt::Key_F5, "SlowBtn", ShortcutTime::Always, click(slowBtn)},
      {QKeyCombination(Qt::Key_F8), "VariablesBtn", ShortcutTime::Always, click(variablesBtn)},
      // The guide opens at the command under the mouse, if any.
      {QKeyCombination(Qt::Key_F1), "HelpBtn", ShortcutTime::Always, openGuide},
  };
}

}  // namespace tuvik::ui

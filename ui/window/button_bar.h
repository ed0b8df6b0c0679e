#pragma once
// The button bar along the top of the main window: its buttons, the group
// that makes the run buttons exclusive, and the keys that click them.

#include <QFrame>
#include <functional>

#include "ui/window/shortcuts.h"

class QButtonGroup;
class QObject;
class QToolButton;

namespace tuvik::ui {

struct ButtonBar {
  // Makes the buttons and the bevel lines in `bar`; the group belongs to
  // `groupOwner`.
  ButtonBar(QFrame* bar, QObject* groupOwner);
  ButtonBar() = default;

  // A shortcut clicks its button, so it does exactly what the button does
  // and nothing while the button is disabled. `openGuide` is what the
  // guide key does.
  ShortcutTable shortcuts(const std::function<void()>& openGuide) const;

  QButtonGroup* runGroup = nullptr;
  QToolButton* newBtn = nullptr;
  QToolButton* loadBtn = nullptr;
  QToolButton* saveBtn = nullptr;
  QToolButton* printBtn = nullptr;
  QToolButton* cursorBtn = nullptr;
  QToolButton* screenBtn = nullptr;
  QToolButton* slowBtn = nullptr;
  QToolButton* fastBtn = nullptr;
  QToolButton* stepBtn = nullptr;
  QToolButton* pauseBtn = nullptr;
  QToolButton* stopBtn = nullptr;
  QToolButton* undoBtn = nullptr;
  QToolButton* redoBtn = nullptr;
  QToolButton* helpBtn = nullptr;
  QToolButton* saveImgBtn = nullptr;
  QToolButton* infoBtn = nullptr;
  QToolButton* quitBtn = nullptr;
  QToolButton* variablesBtn = nullptr;
};

}  // namespace tuvik::ui

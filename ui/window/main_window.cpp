#include "ui/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "base/host.h"
#include "base/run_state.h"
#include "draw/cursor.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "listing/listing.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/listing_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/dialogs/variables_window.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/key_editor.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/palette_layout.h"
#include "ui/run/run_controls.h"
#include "ui/run/run_marks.h"
#include "ui/window/accessible_views.h"
#include "ui/window/geometry.h"
#include "ui/window/keyboard_focus.h"
#include "ui/window/run_box.h"
#include "ui/window/text.h"
#include "ui/window/window_caption.h"
#include "ui/window/window_parts.h"
#include "ui/window/window_placement.h"
#include "ui/window/zoom.h"
#include "vars/variables.h"

namespace tuvik::ui {

bool screenWideEnough(int width) { return width >= kMinimumScreenWidth; }

MainWindow::MainWindow(const QStringList& arguments, int screenWidth)
    : editor_(new Editor(this)),
      files_(std::make_unique<FileDialogs>(this, *editor_)),
      drag_(std::make_unique<DragController>(*editor_, [this](QPoint global) { return targetAt(global); })) {
  setObjectName("MainForm");
  setWindowTitle(kWindowTitle);
  // The maximize box picks the largest zoom that fits the screen; the
  // window itself keeps a fixed size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWindowWidth, kWindowHeight);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(8);
  setFont(f);

  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screenWidth < 0) screenWidth = screen != nullptr ? screen->geometry().width() : kMinimumScreenWidth;
  if (!screenWideEnough(screenWidth)) {
    refused_ = true;
    host().showMessage(QT_TRANSLATE_NOOP("Messages", "Screen size is too small. 800x600 is the minimum."));
    return;
  }
  if (screen != nullptr) move(screen->geometry().center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));

  // Everything stands in one scrolled sheet, so that a zoom larger than the
  // screen keeps every control within reach. At a size that fits, no scroll
  // bar shows and the sheet is the window's whole inside.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("WindowScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setGeometry(0, 0, kWindowWidth, kWindowHeight);
  contents_ = new QWidget;
  contents_->setObjectName("WindowContents");
  contents_->resize(kWindowWidth, kWindowHeight);
  scroll_->setWidget(contents_);

  makePanel(contents_, "Panel6", kPanel6Rect);
  buildButtonBar();
  palettePanel_ = makePanel(contents_, "Panel5", kPalettePanelRect);
  const PaletteParts paletteParts = buildPalette(palettePanel_);
  wirePalette(paletteParts);
  smallPanel_ = makePanel(contents_, "SmallPanel", kSmallPanelRect);
  smallImage_ = new LivePicture(smallPanel_, "SmallImage", kSmallImageRect);
  smallView_ = pictureImage(PictureId::Small);
  smallImage_->setImage(&smallView_);
  proceduresPanel_ = makePanel(contents_, "Panel4", kProceduresPanelRect);
  wireProcedures(buildProcedures(proceduresPanel_));
  // Made after the palette and the strips so that it lies over them when
  // shown; their edges must not show through.
  largePanel_ = makePanel(contents_, "LargePanel", kLargePanelRect);
  largePanel_->setAutoFillBackground(true);
  largeImage_ = new LivePicture(largePanel_, "LargeImage", kLargeImageRect);
  largeView_ = pictureImage(PictureId::Large);
  largeImage_->setImage(&largeView_);
  largeImage_->hide();
  largePanel_->hide();
  for (LivePicture* picture : {smallImage_, largeImage_})
    connect(picture, &LivePicture::pointer, this, &MainWindow::onPointerOverPicture);
  run_ = std::make_unique<RunControls>(buttons_, std::vector<QWidget*>{proceduresPanel_, palettePanel_},
                                       *editor_, *runMarks_);

  connect(editor_, &Editor::procedureChanged, this, [this](int n) {
    strips_[static_cast<size_t>(n - 1)]->redraw(editor_->procedure(n));
    runMarks_->edited();
  });
  connect(editor_, &Editor::currentProcedureChanged, this, [this](int n) {
    for (QWidget* b : border_) b->hide();
    if (n >= 1 && n <= kProcedureCount) border_[static_cast<size_t>(n - 1)]->show();
  });
  connect(editor_, &Editor::documentChanged, this, &MainWindow::updateCaption);
  connect(&editor_->history(), &QUndoStack::canUndoChanged, this, &MainWindow::updateHistoryButtons);
  connect(&editor_->history(), &QUndoStack::canRedoChanged, this, &MainWindow::updateHistoryButtons);

  selectPicture(PictureId::Small);
  resetSequence();
  setCursorVisible(true);
  onNewClicked();
  if (arguments.size() > 1) {
    // A program opened from the command line finds its pictures, sounds and
    // programs beside it, as one chosen in the Load dialog does.
    const QFileInfo file(arguments.at(1));
    if (file.isFile()) {
      const QString path = file.absoluteFilePath();
      enterFolderOf(path);
      loadIntoEditor(fromQt(path));
    } else {
      loadIntoEditor(fromQt(arguments.at(1)));
    }
  }
  // The history begins with the window: nothing of the start-up to undo.
  editor_->clearHistory();
  updateCaption();
  updateHistoryButtons();
  shortcuts_ = buttons_.shortcuts([this] { toggleGuide(); });
  // F8 puts away the Variables window it opened, as F1 does the guide.
  for (Shortcut& row : shortcuts_)
    if (row.keys == QKeyCombination(Qt::Key_F8)) row.act = [this] { toggleVariables(); };
  buildKeyboard(paletteParts.icons);
  // A control the keys reach is scrolled into view, and the focus frame
  // follows the sheet as it scrolls.
  followers_.push_back(connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget*, QWidget* now) { revealControl(now); }));
  for (QScrollBar* bar : {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()})
    followers_.push_back(connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (focus_ != nullptr) focus_->reframe();
    }));

  // Typed keys and Esc reach a running program whichever control has the
  // focus.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  for (const QMetaObject::Connection& c : followers_) disconnect(c);
}

void MainWindow::setDialogs(InfoDialog* info, ValueDialog* value, ListingWindow* print) {
  infoForm_ = info;
  valueForm_ = value;
  listingWindow_ = print;
  drag_->setValueDialog(value);
  if (zoom_ != kNoZoom)
    for (QWidget* dialog : std::initializer_list<QWidget*>{valueForm_, infoForm_})
      if (dialog != nullptr) applyZoom(dialog, zoom_);
}

void MainWindow::connectButton(QToolButton* button, void (MainWindow::*handler)()) {
  connect(button, &QToolButton::clicked, this,
          [this, handler] { reportingErrors([this, handler] { (this->*handler)(); }); });
}

void MainWindow::buildButtonBar() {
  buttons_ = ButtonBar(findChild<QFrame*>("Panel6"), this);
  connectButton(buttons_.newBtn, &MainWindow::onNewClicked);
  connectButton(buttons_.loadBtn, &MainWindow::onLoadClicked);
  connectButton(buttons_.saveBtn, &MainWindow::onSaveClicked);
  connectButton(buttons_.printBtn, &MainWindow::onPrintClicked);
  connectButton(buttons_.saveImgBtn, &MainWindow::onSaveImgClicked);
  connectButton(buttons_.helpBtn, &MainWindow::onHelpClicked);
  connectButton(buttons_.infoBtn, &MainWindow::onInfoClicked);
  connectButton(buttons_.quitBtn, &MainWindow::onQuitClicked);
  connectButton(buttons_.slowBtn, &MainWindow::onSlowClicked);
  connectButton(buttons_.fastBtn, &MainWindow::onFastClicked);
  connectButton(buttons_.stepBtn, &MainWindow::onStepClicked);
  connectButton(buttons_.pauseBtn, &MainWindow::onPauseClicked);
  connectButton(buttons_.stopBtn, &MainWindow::onStopClicked);
  connectButton(buttons_.cursorBtn, &MainWindow::onCursorClicked);
  connectButton(buttons_.screenBtn, &MainWindow::onScreenClicked);
  connectButton(buttons_.undoBtn, &MainWindow::onUndoClicked);
  connectButton(buttons_.redoBtn, &MainWindow::onRedoClicked);
  connectButton(buttons_.variablesBtn, &MainWindow::onVariablesClicked);
}

void MainWindow::buildKeyboard(const std::vector<PaletteIcon*>& icons) {
  installAccessibleViews();
  announcer_ = new Announcer(this);
  keyEditor_ = new KeyEditor(*editor_, this);
  keyEditor_->setValueAsker([this](Action& action) {
    return valueForm_ == nullptr || reportingErrors([&] { valueForm_->editActionValues(action); });
  });
  FocusParts parts;
  for (QToolButton* button : findChild<QFrame*>("Panel6")->findChildren<QToolButton*>())
    parts.bar.push_back(button);
  std::sort(parts.bar.begin(), parts.bar.end(),
            [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  parts.pages = palettePanel_->findChild<QTabWidget*>();
  parts.icons = icons;
  parts.procedureButtons = procedureButtons_;
  parts.strips = strips_;
  parts.pictures = {smallImage_, largeImage_};
  focus_ = new KeyboardFocus(this, std::move(parts), *keyEditor_, [this](int n) { showProcedure(n); });

  // Keys beside the bar's: the procedure Run starts, Single Step and Pause.
  static const char* const kProcedureButtonNames[kProcedureCount] = {"Proc1Btn", "Proc2Btn", "Proc3Btn",
                                                                     "Proc4Btn", "Proc5Btn", "Proc6Btn"};
  for (int n = 1; n <= kProcedureCount; ++n)
    shortcuts_.push_back({QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(Qt::Key_1 + n - 1)),
                          kProcedureButtonNames[n - 1], ShortcutTime::Idle, [this, n] { showProcedure(n); }});
  shortcuts_.push_back(
      {QKeyCombination(Qt::Key_F7), "StepBtn", ShortcutTime::Always, [this] { buttons_.stepBtn->click(); }});
  shortcuts_.push_back({QKeyCombination(Qt::Key_F9), "PauseBtn", ShortcutTime::Running,
                        [this] { buttons_.pauseBtn->click(); }});
  // The Variables window takes no keys from a click; this key brings them
  // there and back.
  shortcuts_.push_back({QKeyCombination(Qt::ShiftModifier, Qt::Key_F8), "VariablesBtn", ShortcutTime::Always,
                        [this] { moveKeysToVariables(); }});
  nameControls();
}

void MainWindow::nameControls() {
  // The bar's buttons are named by their tooltips, and told with their keys.
  for (QToolButton* button : findChild<QFrame*>("Panel6")->findChildren<QToolButton*>()) {
    button->setAccessibleName(button->toolTip());
    QStringList keys;
    for (const Shortcut& row : shortcuts_)
      if (button->objectName() == QLatin1String(row.what))
        keys << QKeySequence(row.keys).toString(QKeySequence::NativeText);
    button->setAccessibleDescription(
        keys.isEmpty()
            ? button->toolTip()
            : QCoreApplication::translate("MainWindow", "%1 (%2)").arg(button->toolTip(), keys.join(", ")));
  }
  if (auto* trash = findChild<QWidget*>("TrashBtn")) {
    trash->setAccessibleName(QCoreApplication::translate("MainWindow", "Trash"));
    trash->setAccessibleDescription(QCoreApplication::translate(
        "MainWindow", "Takes away an action dropped on it; Delete does so on a strip"));
  }
  palettePanel_->findChild<QTabWidget*>()->setAccessibleName(
      QCoreApplication::translate("MainWindow", "Command pages"));
}

QString MainWindow::spokenAction(int n, int p) const {
  if (n < 1 || n > kProcedureCount) return {};
  const Procedure& proc = editor_->procedure(n);
  if (p < 1 || p > proc.actionCount) return {};
  return accessibleActionName(toQt(actionListingLine(proc.action(p)).text), p, proc.actionCount, n);
}

void MainWindow::announceRunError(const QString& text) {
  if (announcer_ == nullptr) return;
  const RunMarks::Place place = runMarks_->errorPlace();
  const QString where = spokenAction(place.procedure, place.position);
  announcer_->announce(where.isEmpty()
                           ? QCoreApplication::translate("MainWindow", "Error: %1").arg(text)
                           : QCoreApplication::translate("MainWindow", "Error: %1 At %2").arg(text, where));
}

void MainWindow::wirePalette(const PaletteParts& parts) {
  DragController* drag = drag_.get();
  for (PaletteIcon* icon : parts.icons) {
    connect(icon, &PaletteIcon::iconPressed, this,
            [drag](int code, QPoint global) { drag->onIconPressed(code, global); });
    connect(icon, &DragSourceView::pointerMoved, this,
            [drag](QPoint global, Qt::MouseButtons buttons) { drag->onPointerMoved(global, buttons); });
    connect(icon, &DragSourceView::pointerReleased, this,
            [drag](QPoint global) { drag->onPointerReleased(global); });
  }
}

void MainWindow::wireProcedures(const ProcedureParts& parts) {
  DragController* drag = drag_.get();
  border_ = parts.borders;
  procedureButtons_ = parts.buttons;
  strips_ = parts.strips;
  stepMarker_ = parts.stepMarker;
  for (ProcedureButton* button : parts.buttons)
    connect(button, &ProcedureButton::clicked, this, &MainWindow::showProcedure);
  for (StripView* strip : parts.strips) {
    connect(strip, &StripView::actionPressed, this,
            [drag](int n, int p, Qt::KeyboardModifiers modifiers, QPoint global) {
              drag->onActionPressed(n, p, modifiers, global);
            });
    connect(strip, &StripView::actionRightClicked, this,
            [drag](int n, int p) { drag->onActionRightClicked(n, p); });
    connect(strip, &DragSourceView::pointerMoved, this,
            [drag](QPoint global, Qt::MouseButtons buttons) { drag->onPointerMoved(global, buttons); });
    connect(strip, &DragSourceView::pointerReleased, this,
            [drag](QPoint global) { drag->onPointerReleased(global); });
  }
  drag_->setTargets(parts.strips, parts.trash);
  runMarks_ =
      std::make_unique<RunMarks>(strips_, stepMarker_, [this](int n, int a) { placeStepMarker(n, a); });
}

// ---------------------------------------------------------------------------
// Editing

const QImage& MainWindow::stripImage(int n) const { return strips_[static_cast<size_t>(n - 1)]->image(); }

void MainWindow::loadIntoEditor(const std::string& fileName) {
  // A failed read leaves the edited program, its name and its changed flag
  // as they were.
  bool loaded = false;
  if (!reportingErrors([&] { loaded = editor_->load(fileName); }) || !loaded) return;
  showProcedure(1);
  placeStepMarker(1, 1);
  resetSequence();
  updatePicture();
}

void MainWindow::placeStepMarker(int n, int a) {
  const QRect strip = stripRect(n);
  const QRect before = stepMarker_->geometry();
  placeZoomed(stepMarker_, QRect(QPoint(strip.left() + 24 * a - 16, strip.top() - 5), kStepMarkerSize));
  // A run that ended took it off the strips.
  stepMarker_->show();
  runMarks_->markerPlaced(n, a);
  // The marker is placed just before the wait of slow mode or a single
  // step, during which no events are processed: paint it now, so the child
  // sees which action is about to run.
  if (stepMarker_->isVisible()) stepMarker_->parentWidget()->repaint(before.united(stepMarker_->geometry()));
}

void MainWindow::actionReached(int n, int a) { runMarks_->actionReached(n, a); }

void MainWindow::pointAtRunError() { runMarks_->pointAtError(); }

QString MainWindow::takeReportedActionLine() {
  const RunMarks::Place place = runMarks_->takeReported();
  if (place.procedure < 1 || place.procedure > kProcedureCount) return {};
  const Procedure& proc = editor_->procedure(place.procedure);
  // Past the last action the run was at the procedure's end: no action.
  if (place.position < 1 || place.position > proc.actionCount) return {};
  return actionPlaceLine(place.procedure, place.position,
                         toQt(actionListingLine(proc.action(place.position)).text));
}

bool MainWindow::showMessageHelp(const QString& message) {
  if (guideWindow_ == nullptr) makeGuide();
  if (!guideWindow_->showMessageHelp(message)) return false;
  guideWindow_->show();
  guideWindow_->raise();
  guideWindow_->activateWindow();
  return true;
}

QWidget* MainWindow::targetAt(QPoint global) const {
  const QPoint local = mapFromGlobal(global);
  if (!rect().contains(local)) return nullptr;
  return childAt(local);
}

void MainWindow::onPointerOverPicture(QPoint at, Qt::MouseButtons held) {
  setMousePosition(at.x(), at.y());
  const bool left = held.testFlag(Qt::LeftButton);
  const bool right = held.testFlag(Qt::RightButton);
  runState().leftButtonDown = left;
  runState().rightButtonDown = right;
  setVariable("lmouse", Real6::from(left ? 1 : 0));
  setVariable("rmouse", Real6::from(right ? 1 : 0));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) keys_.released();
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* ke = static_cast<QKeyEvent*>(event);
    // The Variables window takes the window's shortcuts too, and nothing else.
    const bool ours = widget != nullptr && widget->window() == this;
    const bool beside =
        widget != nullptr && variablesWindow_ != nullptr && widget->window() == variablesWindow_;
    const bool inGuide = widget != nullptr && guideWindow_ != nullptr && widget->window() == guideWindow_;
    if ((ours || beside) && keys_.firstSight(*ke)) {
      // Esc lets go of a dragged action, and does nothing else then.
      if (ke->key() == Qt::Key_Escape && drag_->cancel()) return true;
      if (handleShortcut(*ke)) return true;
      // Esc stops a run there as here, and else puts that window away (not
      // the guide, which Esc in the main window puts away first).
      if (beside && ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier) {
        if (!buttons_.stopBtn->isChecked()) {
          onStopClicked();
        } else {
          variablesWindow_->close();
        }
        return true;
      }
      if (!ours) return QWidget::eventFilter(watched, event);
      onKeyDown(ke->key());
      // Only keys that type a character count (Delete types none here).
      const QByteArray typed = ke->text().toLatin1();
      if (!typed.isEmpty() && typed.at(0) != '\x7f') onKeyPress(typed.at(0));
      // Halfway through a drag the program under it must stay as it is.
      if (focus_ != nullptr && drag_->idle() && focus_->handleKey(*ke)) return true;
    } else if (inGuide && pressedKeys(*ke) == QKeyCombination(Qt::Key_F1) && keys_.firstSight(*ke)) {
      // The guide takes the focus when F1 opens it; F1 there is F1 again.
      toggleGuide();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Keys

// Zoom keys are the window's own: they never reach a running program as
// typed keys.
bool MainWindow::handleZoomKey(const QKeyEvent& event) {
  const int percent = zoomForKey(event, zoom_);
  if (percent == 0) return false;
  setZoom(percent);
  return true;
}

void MainWindow::onKeyDown(int key) {
  if (key != Qt::Key_Escape) return;
  if (!buttons_.stopBtn->isChecked()) {
    onStopClicked();
  } else if (guideWindow_ != nullptr && guideWindow_->isVisible()) {
    // With no run to stop, Esc puts an extra window away, one a press: the
    // guide, looked at for a moment, before the Variables window, which
    // follows the runs.
    guideWindow_->close();
  } else if (variablesWindow_ != nullptr && variablesWindow_->isVisible()) {
    variablesWindow_->close();
  }
}

void MainWindow::onKeyPress(char key) { runState().lastKey = key; }

bool MainWindow::handleShortcut(const QKeyEvent& event) {
  // The zoom keys come in several spellings (Ctrl with +, =, -, 0, on the
  // keypad too), so they are matched apart from the table.
  if (handleZoomKey(event)) return true;
  bool taken = false;
  const Shortcut* row =
      findShortcut(shortcuts_, pressedKeys(event), run_->inRun() || runState().running, taken);
  // Halfway through a drag the program under it must stay as it is.
  if (row != nullptr && drag_->idle()) row->act();
  return taken;
}

// ---------------------------------------------------------------------------
// Button bar

void MainWindow::onNewClicked() {
  if (changed() && !askToSave()) return;
  editor_->clear();
  resetSequence();
  updatePicture();
  showProcedure(1);
  placeStepMarker(1, 1);
}

void MainWindow::onLoadClicked() {
  if (changed() && !askToSave()) return;
  if (const std::optional<QString> name = files_->chooseProgram()) loadIntoEditor(fromQt(*name));
}

void MainWindow::onSaveClicked() { files_->saveWithDialog(); }

void MainWindow::onPrintClicked() {
  if (listingWindow_ == nullptr) return;
  listingWindow_->showListing(buildListing(editor_->program()));
  listingWindow_->show();
  listingWindow_->raise();
}

void MainWindow::onSaveImgClicked() { files_->savePicture(); }

void MainWindow::onInfoClicked() {
  if (infoForm_ != nullptr) infoForm_->exec();
}

void MainWindow::onHelpClicked() { showGuide(0); }

void MainWindow::makeGuide() {
  guideWindow_ = new GuideWindow(this);
  zoomFonts(guideWindow_, zoom_);
  placeExtraWindow(*guideWindow_);
}

void MainWindow::placeExtraWindow(QWidget& extra) {
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  // Before it is first shown the desktop has not framed it yet; ours is the
  // best guess of its frame.
  const QSize frame = extra.isVisible() ? frameExtra(extra) : frameExtra(*this);
  // The part of the picture in view, on the screen, clear of the bar and
  // the strips (their panels touch it).
  const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  QRect picture = onScreen(smallPanel_).intersected(QRect(mapToGlobal(QPoint(0, 0)), size()));
  picture.setTop(std::max(picture.top(), onScreen(buttons_.newBtn->parentWidget()).bottom() + 1));
  picture.setBottom(std::min(picture.bottom(), onScreen(proceduresPanel_).top() - 1));
  const QRect outer = placeBeside(frameGeometry(), extra.size() + frame, shown->availableGeometry(), picture);
  extra.resize(outer.size() - frame);
  extra.move(outer.topLeft());
}

void MainWindow::toggleVariables() {
  if (variablesWindow_ != nullptr && variablesWindow_->isVisible()) {
    variablesWindow_->close();
  } else {
    buttons_.variablesBtn->click();
  }
}

void MainWindow::toggleGuide() {
  const QPoint at = QCursor::pos();
  const bool open = guideWindow_ != nullptr && guideWindow_->isVisible();
  // Over the guide itself F1 points at what the guide shows; elsewhere at
  // the command under the mouse, or at the first page over none.
  if (open && guideWindow_->frameGeometry().contains(at)) {
    guideWindow_->close();
    return;
  }
  const int code = commandAt(at);
  if (open && guideWindow_->currentCode() == code && guideWindow_->currentMessagePage().isEmpty()) {
    guideWindow_->close();
  } else {
    showGuide(code);
  }
}

void MainWindow::moveKeysToVariables() {
  if (variablesWindow_ != nullptr && variablesWindow_->hasKeys()) {
    activateWindow();
    return;
  }
  if (variablesWindow_ == nullptr || !variablesWindow_->isVisible()) onVariablesClicked();
  variablesWindow_->takeKeys();
}

void MainWindow::showGuide(int code) {
  if (guideWindow_ == nullptr) makeGuide();
  if (code > 0)
    guideWindow_->showCommand(code);
  else
    guideWindow_->showStart();
  guideWindow_->show();
  guideWindow_->raise();
  guideWindow_->activateWindow();
}

int MainWindow::commandAt(QPoint global) const {
  QWidget* target = targetAt(global);
  if (const auto* icon = qobject_cast<const PaletteIcon*>(target)) return icon->tag();
  for (const StripView* strip : strips_) {
    if (target != strip) continue;
    const Procedure& proc = editor_->procedure(strip->procedure());
    const int p = cellAt(unzoomed(strip->mapFromGlobal(QPointF(global)), zoomOf(strip)).x());
    return p >= 1 && p <= proc.actionCount ? proc.action(p).code : 0;
  }
  return 0;
}

void MainWindow::onQuitClicked() {
  onStopClicked();
  if (changed() && !askToSave()) return;
  closeConfirmed_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The frame's close box guards unsaved work the same way Quit does.
  if (!closeConfirmed_) {
    onStopClicked();
    if (changed() && !askToSave()) {
      event->ignore();
      return;
    }
  }
  closeConfirmed_ = false;
  event->accept();
}

void MainWindow::onSlowClicked() { run_->run(true); }
void MainWindow::onFastClicked() { run_->run(false); }
void MainWindow::onStepClicked() { run_->step(); }
void MainWindow::onStopClicked() {
  const bool wasRunning = run_->inRun();
  run_->stop();
  if (wasRunning && announcer_ != nullptr)
    announcer_->announce(QCoreApplication::translate("MainWindow", "Stopped"));
}

void MainWindow::onPauseClicked() {
  run_->pause();
  if (announcer_ == nullptr || !buttons_.pauseBtn->isChecked()) return;
  const RunMarks::Place place = runMarks_->stepPlace();
  const QString next = spokenAction(place.procedure, place.position);
  announcer_->announce(next.isEmpty()
                           ? QCoreApplication::translate("MainWindow", "Paused")
                           : QCoreApplication::translate("MainWindow", "Paused before %1").arg(next));
}

void MainWindow::onCursorClicked() {
  setCursorVisible(buttons_.cursorBtn->isChecked());
  updatePicture();
}

void MainWindow::onScreenClicked() {
  const bool full = buttons_.screenBtn->isChecked();
  largePanel_->setVisible(full);
  largeImage_->setVisible(full);
  smallPanel_->setVisible(!full);
  smallImage_->setVisible(!full);
  if (full) largePanel_->raise();
  selectPicture(full ? PictureId::Large : PictureId::Small);
  clearPicture();
  updatePicture();
}

void MainWindow::onVariablesClicked() {
  if (variablesWindow_ == nullptr) {
    variablesWindow_ = new VariablesWindow(this);
    zoomFonts(variablesWindow_, zoom_);
    placeExtraWindow(*variablesWindow_);
  }
  variablesWindow_->refreshNow();
  variablesWindow_->show();
  variablesWindow_->raise();
}

void MainWindow::runStarted() {
  // Taken before the run locks the strips and the palette, which sends the
  // focus elsewhere.
  focusBeforeRun_ = focusWidget();
  run_->started();
  if (keyEditor_ != nullptr) keyEditor_->setRunning(true);
  if (announcer_ != nullptr) announcer_->announce(QCoreApplication::translate("MainWindow", "Run started"));
  updateHistoryButtons();
  runMarks_->runStarted();
}

void MainWindow::runEnded() {
  run_->ended();
  if (keyEditor_ != nullptr) keyEditor_->setRunning(false);
  // The keys go on where they were; the place is spoken before the end, so
  // the end is not cut short.
  if (focus_ != nullptr) focus_->giveBack(focusBeforeRun_);
  focusBeforeRun_ = nullptr;
  if (announcer_ != nullptr) announcer_->announce(QCoreApplication::translate("MainWindow", "Run ended"));
  updateHistoryButtons();
  runMarks_->runEnded();
}

// ---------------------------------------------------------------------------
// Undo and Redo, caption

void MainWindow::onUndoClicked() { editor_->undo(); }
void MainWindow::onRedoClicked() { editor_->redo(); }

void MainWindow::updateHistoryButtons() {
  if (buttons_.undoBtn == nullptr) return;
  const bool inRun = run_ != nullptr && run_->inRun();
  buttons_.undoBtn->setEnabled(!inRun && editor_->history().canUndo());
  buttons_.redoBtn->setEnabled(!inRun && editor_->history().canRedo());
}

void MainWindow::updateCaption() { setWindowTitle(windowCaption(editor_->fileName(), editor_->changed())); }

// ---------------------------------------------------------------------------
// Zoom

void MainWindow::setZoom(int percent) {
  percent = validZoomStep(percent);
  if (percent == zoom_) return;
  zoom_ = percent;
  applyZoom(this, percent);
  fitIntoScreen();
  // The value dialog and the info box open over the window at its size.
  for (QWidget* dialog : std::initializer_list<QWidget*>{valueForm_, infoForm_})
    if (dialog != nullptr) applyZoom(dialog, percent);
  for (int n = 1; n <= kProcedureCount; ++n)
    strips_[static_cast<size_t>(n - 1)]->redraw(editor_->procedure(n));
  keepOnScreen(*this);
  if (focus_ != nullptr) focus_->reframe();
  // The extra windows read as large as the window, and step aside as it grows.
  for (QWidget* extra : std::initializer_list<QWidget*>{variablesWindow_, guideWindow_}) {
    if (extra == nullptr) continue;
    zoomFonts(extra, percent);
    if (extra->isVisible()) placeExtraWindow(*extra);
  }
  Q_EMIT zoomChanged(percent);
}

void MainWindow::fitIntoScreen() {
  QSize room;
  if (const QScreen* shown = screen()) room = shown->availableGeometry().size() - frameExtra(*this);
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  setFixedSize(sizeWithin(contents_->size(), room, bar));
  scroll_->setGeometry(rect());
  // The scroll bars come and go in a layout pass of their own; take it now,
  // so that the view has its size before anything is scrolled into it.
  QCoreApplication::sendPostedEvents(scroll_, QEvent::LayoutRequest);
}

void MainWindow::revealControl(QWidget* control) {
  if (control == nullptr || !contents_->isAncestorOf(control)) return;
  // A control larger than the view shows from its top-left corner, where a
  // strip's first action and a panel's title are.
  const QRect place(control->mapTo(contents_, QPoint(0, 0)), control->size());
  const QSize view = scroll_->viewport()->size();
  const int halfWidth = (std::min(place.width(), view.width()) + 1) / 2;
  const int halfHeight = (std::min(place.height(), view.height()) + 1) / 2;
  scroll_->ensureVisible(place.x() + halfWidth, place.y() + halfHeight, halfWidth, halfHeight);
}

void MainWindow::rememberZoomAcrossStarts(QSize available) {
  QSettings settings;
  int percent = storedZoom(settings);
  if (!available.isValid() && screen() != nullptr) available = screen()->availableGeometry().size();
  // A zoom chosen on a projector must not make the window too large for a
  // smaller screen later.
  if (available.isValid())
    percent = std::min(percent,
                       largestZoomFitting(QSize(kWindowWidth, kWindowHeight), frameExtra(*this), available));
  setZoom(percent);
  centerOnScreen(*this);
  connect(this, &MainWindow::zoomChanged, this, [](int chosen) {
    QSettings kept;
    storeZoom(kept, chosen);
  });
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    retranslateToolTips(this);
    if (auto* pages = findChild<QTabWidget*>(QStringLiteral("CommandPages")))
      for (int page = 0; page < pages->count() && page < kPaletteCount; ++page)
        pages->setTabText(page, translatedText("PalettePage", kPageTitles[static_cast<size_t>(page)]));
    // The names screen readers hear are made from the tooltips just changed.
    nameControls();
    return;
  }
  if (event->type() != QEvent::WindowStateChange || !windowState().testFlag(Qt::WindowMaximized)) return;
  // The window keeps a fixed size: maximizing picks the largest zoom that
  // fits the screen and centres the window there.
  QTimer::singleShot(0, this, [this] {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    const QRect available = shown->availableGeometry();
    setZoom(largestZoomFitting(QSize(kWindowWidth, kWindowHeight), frameExtra(*this), available.size()));
    centerOnScreen(*this);
  });
}

void MainWindow::repaintNow() {
  PictureBox* shown = largeImage_ != nullptr && largeImage_->isVisible() ? largeImage_ : smallImage_;
  if (shown != nullptr) shown->repaint();
}

void MainWindow::updatePicture() {
  if (smallImage_ != nullptr) smallImage_->update();
  if (largeImage_ != nullptr) largeImage_->update();
}

}  // namespace tuvik::ui

#include "ui/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <exception>
#include <map>

#include "base/host.h"
#include "base/run_state.h"
#include "draw/picture.h"
#include "draw/picture_file.h"
#include "env/environments.h"
#include "interp/engine.h"
#include "listing/listing.h"
#include "model/commands.h"
#include "ui/editor_views.h"
#include "ui/file_folders.h"
#include "ui/geometry.h"
#include "ui/guide_window.h"
#include "ui/info_dialog.h"
#include "ui/listing_window.h"
#include "ui/palette_layout.h"
#include "ui/picture_box.h"
#include "ui/run_marks.h"
#include "ui/text.h"
#include "ui/value_dialog.h"
#include "ui/variables_window.h"
#include "ui/window_caption.h"
#include "ui/zoom.h"
#include "vars/variables.h"

namespace tuvik::ui {

bool screenWideEnough(int width) { return width >= kMinimumScreenWidth; }

const char* const kProcedureFullMessage = "This procedure is full: it holds 28 actions.";

bool reportingErrors(const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& e) {
    host().showError(e.what());
  }
  return false;
}

namespace {

// A separator line: the dark and light edge of a bevel, at its left or right.
class BevelLine : public QWidget {
 public:
  BevelLine(QWidget* parent, const QString& name, QRect place, bool rightEdge)
      : QWidget(parent), rightEdge_(rightEdge) {
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int line = std::max(1, zoomed(1, zoomOf(this)));
    const int x = rightEdge_ ? width() - 2 * line : 0;
    p.fillRect(QRect(x, 0, line, height()), QColor(128, 128, 128));
    p.fillRect(QRect(x + line, 0, line, height()), Qt::white);
  }

 private:
  bool rightEdge_;
};

// The frame of the selected procedure: a 2-pixel black rectangle with a
// transparent inside, under the procedure button.
class ProcedureBorder : public QWidget {
 public:
  ProcedureBorder(QWidget* parent, const QString& name, QRect place) : QWidget(parent) {
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const double zoom = zoomOf(this);
    p.scale(zoom, zoom);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width() / zoom - 2, height() / zoom - 2));
  }
};

QFrame* makePanel(QWidget* parent, const char* name, QRect place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setLineWidth(1);
  return panel;
}

// A file chosen in a dialog leaves its folder as the current one: the bare
// file names in a program's commands are looked up there when it runs.
void enterFolderOf(const QString& file) { QDir::setCurrent(QFileInfo(file).absolutePath()); }

}  // namespace

MainWindow::MainWindow(const QStringList& arguments, int screenWidth) : editor_(new Editor(this)) {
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
    host().showMessage("Screen size is too small. 800x600 is the minimum.");
    return;
  }
  if (screen != nullptr) move(screen->geometry().center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));

  makePanel(this, "Panel6", kPanel6Rect);
  buildButtonBar();
  panel5_ = makePanel(this, "Panel5", kPanel5Rect);
  buildPalette(panel5_);
  smallPanel_ = makePanel(this, "SmallPanel", kSmallPanelRect);
  smallImage_ = new LivePicture(smallPanel_, "SmallImage", kSmallImageRect);
  smallImage_->setImage(&pictureImage(PictureId::Small));
  panel4_ = makePanel(this, "Panel4", kPanel4Rect);
  buildProcedures(panel4_);
  // Made after the palette and the strips so that it lies over them when
  // shown; their edges must not show through.
  largePanel_ = makePanel(this, "LargePanel", kLargePanelRect);
  largePanel_->setAutoFillBackground(true);
  largeImage_ = new LivePicture(largePanel_, "LargeImage", kLargeImageRect);
  largeImage_->setImage(&pictureImage(PictureId::Large));
  largeImage_->hide();
  largePanel_->hide();
  for (LivePicture* picture : {smallImage_, largeImage_})
    connect(picture, &LivePicture::pointer, this, &MainWindow::onPointerOverPicture);

  connect(editor_, &Editor::procedureChanged, this, [this](int n) {
    procImg_[static_cast<size_t>(n - 1)]->redraw(editor_->procedure(n));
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
  dragSource_ = {};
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
  buildShortcuts();

  // Typed keys and Esc reach a running program whichever control has the
  // focus.
  qApp->installEventFilter(this);

  chooseOpen_ = [this](const QString&) -> std::optional<QString> {
    QFileDialog dialog(this, QString(), dialogFolder(), "Tuvik Files (*.tvk)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("tvk");  // a name typed without ".tvk" still finds the program
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
  chooseSave_ = [this](const QString& offered) -> std::optional<QString> {
    QFileDialog dialog(this, QString(), dialogFolder(), "Tuvik Files (*.tvk)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("tvk");
    if (!offered.isEmpty()) dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
  chooseSaveImage_ = [this](const QString& offered) -> std::optional<QString> {
    QFileDialog dialog(this, QString(), QString(), "Bitmap files (*.bmp);;PNG files (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const bool png = offered.endsWith(".png", Qt::CaseInsensitive);
    if (png) dialog.selectNameFilter("PNG files (*.png)");
    dialog.setDefaultSuffix(png ? "png" : "bmp");
    // A name typed without an extension gets the one of the type chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      dialog.setDefaultSuffix(filter.contains("*.png") ? "png" : "bmp");
    });
    dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
}

MainWindow::~MainWindow() {
  if (cursorOverridden_) QApplication::restoreOverrideCursor();
}

void MainWindow::setForms(InfoDialog* info, ValueDialog* value, ListingWindow* print) {
  infoForm_ = info;
  valueForm_ = value;
  printForm_ = print;
  if (zoom_ != kNoZoom)
    for (QWidget* dialog : std::initializer_list<QWidget*>{valueForm_, infoForm_})
      if (dialog != nullptr) applyZoom(dialog, zoom_);
}

QToolButton* MainWindow::makeButton(const char* name, const char* hint, int left, Glyph glyph,
                                    bool checkable) {
  auto* button = new QToolButton(findChild<QFrame*>("Panel6"));
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setGeometry(buttonRect(left));
  button->setIcon(buttonGlyph(glyph));
  button->setIconSize(kGlyphSize);
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  button->setProperty(kGlyphProperty, static_cast<int>(glyph));
  return button;
}

void MainWindow::connectButton(QToolButton* button, void (MainWindow::*handler)()) {
  connect(button, &QToolButton::clicked, this,
          [this, handler] { reportingErrors([this, handler] { (this->*handler)(); }); });
}

void MainWindow::buildButtonBar() {
  auto* bar = findChild<QFrame*>("Panel6");
  newBtn_ = makeButton("NewBtn", "New Program", kNewBtnLeft, Glyph::New, false);
  loadBtn_ = makeButton("LoadBtn", "Load Program", kLoadBtnLeft, Glyph::Load, false);
  saveBtn_ = makeButton("SaveBtn", "Save Program", kSaveBtnLeft, Glyph::Save, false);
  printBtn_ = makeButton("PrintBtn", "Print Program", kPrintBtnLeft, Glyph::Print, false);
  cursorBtn_ = makeButton("CursorBtn", "Show Cursor", kCursorBtnLeft, Glyph::Cursor, true);
  screenBtn_ = makeButton("ScreenBtn", "Full Screen", kScreenBtnLeft, Glyph::FullScreen, true);
  slowBtn_ = makeButton("SlowBtn", "Run Slow", kSlowBtnLeft, Glyph::RunSlow, true);
  fastBtn_ = makeButton("FastBtn", "Run Fast", kFastBtnLeft, Glyph::RunFast, true);
  stepBtn_ = makeButton("StepBtn", "Single Step", kStepBtnLeft, Glyph::Step, false);
  sleepBtn_ = makeButton("SleepBtn", "Pause", kSleepBtnLeft, Glyph::Pause, true);
  stopBtn_ = makeButton("StopBtn", "Stop", kStopBtnLeft, Glyph::Stop, true);
  saveImgBtn_ =
      makeButton("SaveImgBtn", "Save Picture to a File", kSaveImgBtnLeft, Glyph::SavePicture, false);
  guideBtn_ = makeButton("GuideBtn", "Help", kGuideBtnLeft, Glyph::Guide, false);
  helpBtn_ = makeButton("HelpBtn", "Info", kHelpBtnLeft, Glyph::Info, false);
  quitBtn_ = makeButton("QuitBtn", "Quit", kQuitBtnLeft, Glyph::Quit, false);
  undoBtn_ = makeButton("UndoBtn", "Undo", kUndoBtnLeft, Glyph::Undo, false);
  redoBtn_ = makeButton("RedoBtn", "Redo", kRedoBtnLeft, Glyph::Redo, false);
  variablesBtn_ = makeButton("VariablesBtn", "Variables", kVariablesBtnLeft, Glyph::Variables, false);

  runGroup_ = new QButtonGroup(this);
  runGroup_->setExclusive(true);
  for (QToolButton* b : {slowBtn_, fastBtn_, sleepBtn_, stopBtn_}) runGroup_->addButton(b);
  cursorBtn_->setChecked(true);
  stopBtn_->setChecked(true);
  stepBtn_->setEnabled(false);
  sleepBtn_->setEnabled(false);

  int n = 1;
  for (int left : {136, 208, 376})
    new BevelLine(bar, QStringLiteral("Bevel%1").arg(n++), QRect(left, -4, 2, 41), false);
  for (int left : {656, 696, 736})
    new BevelLine(bar, QStringLiteral("Bevel%1").arg(n++), QRect(left, 0, 2, 41), false);
  new BevelLine(bar, "Bevel7", QRect(kUndoBevelLeft, -4, 2, 41), false);

  connectButton(newBtn_, &MainWindow::onNewClicked);
  connectButton(loadBtn_, &MainWindow::onLoadClicked);
  connectButton(saveBtn_, &MainWindow::onSaveClicked);
  connectButton(printBtn_, &MainWindow::onPrintClicked);
  connectButton(saveImgBtn_, &MainWindow::onSaveImgClicked);
  connectButton(guideBtn_, &MainWindow::onGuideClicked);
  connectButton(helpBtn_, &MainWindow::onHelpClicked);
  connectButton(quitBtn_, &MainWindow::onQuitClicked);
  connectButton(slowBtn_, &MainWindow::onSlowClicked);
  connectButton(fastBtn_, &MainWindow::onFastClicked);
  connectButton(stepBtn_, &MainWindow::onStepClicked);
  connectButton(sleepBtn_, &MainWindow::onSleepClicked);
  connectButton(stopBtn_, &MainWindow::onStopClicked);
  connectButton(cursorBtn_, &MainWindow::onCursorClicked);
  connectButton(screenBtn_, &MainWindow::onScreenClicked);
  connectButton(undoBtn_, &MainWindow::onUndoClicked);
  connectButton(redoBtn_, &MainWindow::onRedoClicked);
  connectButton(variablesBtn_, &MainWindow::onVariablesClicked);
}

void MainWindow::buildPalette(QFrame* panel5) {
  commandPages_ = new QTabWidget(panel5);
  commandPages_->setObjectName("CommandPages");
  commandPages_->setGeometry(2, 0, 345, 293);
  static constexpr std::array<const char*, 3> kSheets{"EasySheet", "NormalSheet", "AdvancedSheet"};
  static constexpr std::array<const char*, 3> kPanels{"EasyPanel", "NormalPanel", "AdvancedPanel"};
  // One control per code carries the "task" name that loading looks up: the
  // one on the page shown at start when the code is there.
  std::map<int, int> namedPage;
  for (int page : {1, 2, 0})
    for (const PaletteCell& cell : paletteCells(page)) namedPage.emplace(cell.code, page);
  for (int page = 0; page < 3; ++page) {
    auto* sheet = new QWidget;
    sheet->setObjectName(kSheets[static_cast<size_t>(page)]);
    auto* panel = makePanel(sheet, kPanels[static_cast<size_t>(page)], QRect(2, 0, 333, 265));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    panel->setPalette(pal);
    new BevelLine(panel, QStringLiteral("%1Bevel1").arg(kPanels[static_cast<size_t>(page)]),
                  QRect(100, 8, 9, 249), true);
    new BevelLine(panel, QStringLiteral("%1Bevel2").arg(kPanels[static_cast<size_t>(page)]),
                  QRect(212, 6, 9, 249), true);
    for (const PaletteCell& cell : paletteCells(page)) {
      const bool first = namedPage.at(cell.code) == page;
      const QString name =
          first ? QStringLiteral("task%1").arg(cell.code)
                : QStringLiteral("task%1_%2").arg(cell.code).arg(kSheets[static_cast<size_t>(page)]);
      auto* icon =
          new PaletteIcon(panel, name, QRect(cell.left, cell.top, kButtonSize, kButtonSize), cell.code);
      if (const CommandInfo* info = findCommand(cell.code)) icon->setToolTip(info->hint);
      connect(icon, &PaletteIcon::iconPressed, this, &MainWindow::onIconPressed);
      connect(icon, &DragSourceView::pointerMoved, this, &MainWindow::onPointerMoved);
      connect(icon, &DragSourceView::pointerReleased, this, &MainWindow::onPointerReleased);
    }
    commandPages_->addTab(sheet, kPageTitles[static_cast<size_t>(page)]);
  }
  commandPages_->setCurrentIndex(1);
}

void MainWindow::buildProcedures(QFrame* panel4) {
  trashBtn_ = new PictureBox(panel4, "TrashBtn", kTrashRect);
  trashBtn_->setPicture([](int, double zoom) -> const QPixmap& { return trashPicture(zoom); });
  trashBtn_->setCentred(true);
  new BevelLine(panel4, "Bevel8", QRect(kTrashWidth - 1, 0, 9, kPanel4Height), false);
  for (int n = 1; n <= kProcedureCount; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    border_[i] = new ProcedureBorder(panel4, QStringLiteral("Border%1").arg(n), procedureButtonRect(n));
    border_[i]->hide();
    auto* button = new ProcedureButton(panel4, QStringLiteral("Proc%1Btn").arg(n), procedureButtonRect(n), n);
    connect(button, &ProcedureButton::clicked, this, &MainWindow::showProcedure);
    StripView* strip = new StripView(panel4, QStringLiteral("ProcImg%1").arg(n), stripRect(n), n);
    procImg_[i] = strip;
    connect(strip, &StripView::actionPressed, this, &MainWindow::onActionPressed);
    connect(strip, &StripView::actionRightClicked, this, &MainWindow::onActionRightClicked);
    connect(strip, &DragSourceView::pointerMoved, this, &MainWindow::onPointerMoved);
    connect(strip, &DragSourceView::pointerReleased, this, &MainWindow::onPointerReleased);
  }
  stepImg_ = new PictureBox(panel4, "StepImg", QRect(kStripLeft + 1, 4, 25, 5));
  stepImg_->setPicture([](int, double zoom) -> const QPixmap& { return stepMarkerPicture(zoom); });
  stepImg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  stepImg_->raise();
  runMarks_ = std::make_unique<RunMarks>(procImg_, stepImg_, [this](int n, int a) { placeStepMarker(n, a); });
}

// ---------------------------------------------------------------------------
// Editing

const QImage& MainWindow::stripImage(int n) const { return procImg_[static_cast<size_t>(n - 1)]->image(); }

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

bool MainWindow::askToSave() {
  switch (host().askYesNoCancel("Program has changed. Do you want to save it?")) {
    case Host::Answer::Yes:
      // Only a save that took place lets the command go on: a cancelled
      // save dialog or a failed save abandons it like Cancel.
      return saveWithDialog() == SaveOutcome::Saved;
    case Host::Answer::No:
      return true;
    case Host::Answer::Cancel:
      break;
  }
  return false;
}

void MainWindow::placeStepMarker(int n, int a) {
  const QRect strip = stripRect(n);
  const QRect before = stepImg_->geometry();
  placeZoomed(stepImg_, QRect(QPoint(strip.left() + 24 * a - 16, strip.top() - 5), kStepMarkerSize));
  // A run that ended took it off the strips.
  stepImg_->show();
  runMarks_->markerPlaced(n, a);
  // The marker is placed just before the wait of slow mode or a single
  // step, during which no events are processed: paint it now, so the child
  // sees which action is about to run.
  if (stepImg_->isVisible()) stepImg_->parentWidget()->repaint(before.united(stepImg_->geometry()));
}

void MainWindow::actionReached(int n, int a) { runMarks_->actionReached(n, a); }

void MainWindow::pointAtRunError() { runMarks_->pointAtError(); }

// ---------------------------------------------------------------------------
// Drag and drop: the palette icons and the strips report the mouse; a drag
// becomes real once the pointer has moved the desktop's threshold with the
// button held, and drops on whatever lies under the pointer at the release.

QWidget* MainWindow::targetAt(QPoint global) const {
  const QPoint local = mapFromGlobal(global);
  if (!rect().contains(local)) return nullptr;
  return childAt(local);
}

bool MainWindow::trashAccepts() const { return dragSource_.procedure != 0; }

void MainWindow::beginPending(int paletteCode, QPoint global) {
  dragState_ = DragState::Pending;
  dragCode_ = paletteCode;
  dragStart_ = global;
}

void MainWindow::onIconPressed(int code, QPoint global) {
  if (dragState_ != DragState::Idle) return;
  beginPending(code, global);
}

void MainWindow::onActionPressed(int n, int p, Qt::KeyboardModifiers modifiers, QPoint global) {
  if (dragState_ != DragState::Idle) return;
  dragSource_ = {n, p};
  copyOnDrop_ = modifiers.testFlag(Qt::ControlModifier);
  beginPending(0, global);
}

void MainWindow::onActionRightClicked(int n, int p) {
  if (dragState_ != DragState::Idle) return;
  // A colour value that is no whole number edits nothing.
  if (valueForm_ != nullptr &&
      !reportingErrors([&] { valueForm_->editActionValues(editor_->program().procedure(n).action(p)); }))
    return;
  // The values may or may not have changed: the program counts as changed.
  editor_->actionEdited(n, p);
}

void MainWindow::onPointerMoved(QPoint global, Qt::MouseButtons buttons) {
  if (dragState_ == DragState::Pending && buttons != Qt::NoButton &&
      (global - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
    dragState_ = DragState::Dragging;
  }
  if (dragState_ == DragState::Dragging) updateDragCursor(global);
}

void MainWindow::onPointerReleased(QPoint global) {
  if (dragState_ == DragState::Dragging) finishDrag(global);
  if (dragState_ != DragState::Idle) endDrag();
}

void MainWindow::updateDragCursor(QPoint global) {
  QWidget* target = targetAt(global);
  const bool onStrip = std::find(procImg_.begin(), procImg_.end(), target) != procImg_.end();
  const bool accepted = (onStrip && target->isEnabled()) || (target == trashBtn_ && trashAccepts());
  const Qt::CursorShape shape =
      !accepted
          ? Qt::ForbiddenCursor
          : (dragSource_.procedure != 0 && copyOnDrop_ && onStrip ? Qt::DragCopyCursor : Qt::DragMoveCursor);
  if (!cursorOverridden_) {
    QApplication::setOverrideCursor(QCursor(shape));
    cursorOverridden_ = true;
  } else {
    QApplication::changeOverrideCursor(QCursor(shape));
  }
}

void MainWindow::finishDrag(QPoint global) {
  // The drop may open the value dialog; the drag cursor must not stay on it.
  restoreDragCursor();
  QWidget* target = targetAt(global);
  for (StripView* strip : procImg_) {
    if (target == strip && strip->isEnabled()) {
      stripDrop(strip->procedure(), strip->insertionIndexAt(global));
      return;
    }
  }
  if (target == trashBtn_ && trashAccepts()) trashDrop();
}

void MainWindow::endDrag() {
  dragState_ = DragState::Idle;
  dragCode_ = 0;
  // A drag that began on a strip always clears its source, dropped or not.
  dragSource_ = {};
  copyOnDrop_ = false;
  restoreDragCursor();
}

void MainWindow::restoreDragCursor() {
  if (!cursorOverridden_) return;
  QApplication::restoreOverrideCursor();
  cursorOverridden_ = false;
}

void MainWindow::stripDrop(int n, int index) {
  // Refused before any value dialog, so no value is asked for in vain.
  if (editor_->isFull(n)) {
    host().showMessage(kProcedureFullMessage);
    return;
  }
  if (dragSource_.procedure != 0) {
    editor_->moveAction(dragSource_.procedure, dragSource_.position, n, index, copyOnDrop_);
    return;
  }
  if (dragCode_ == 0) return;
  Action action;
  action.code = dragCode_;
  setDefaultValues(action);
  // The dialog's outcome does not prevent the insertion; only an error does.
  if (valueForm_ != nullptr && !reportingErrors([&] { valueForm_->editActionValues(action); })) return;
  editor_->insert(n, index, action);
}

void MainWindow::trashDrop() {
  if (dragSource_.procedure != 0) {
    editor_->remove(dragSource_.procedure, dragSource_.position);
  } else {
    host().showMessage("Impossible Drag");
  }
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
  // Between two presses of one key comes its release.
  if (event->type() == QEvent::KeyRelease) lastKeyEvent_ = nullptr;
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* ke = static_cast<QKeyEvent*>(event);
    // A key climbs from the focused control to its parents; see it once.
    // Quick presses may share an address and a time stamp (a modifier
    // and the key it modifies), so the keys tell them apart too.
    // The Variables window takes the window's shortcuts too, and nothing else.
    const bool ours = widget != nullptr && widget->window() == this;
    const bool beside =
        widget != nullptr && variablesWindow_ != nullptr && widget->window() == variablesWindow_;
    if ((ours || beside) &&
        !(ke == lastKeyEvent_ && ke->timestamp() == lastKeyTime_ && ke->keyCombination() == lastKeys_)) {
      lastKeyEvent_ = ke;
      lastKeyTime_ = ke->timestamp();
      lastKeys_ = ke->keyCombination();
      if (handleShortcut(*ke)) return true;
      if (!ours) return QWidget::eventFilter(watched, event);
      onKeyDown(ke->key());
      // Only keys that type a character count (Delete types none here).
      const QByteArray typed = ke->text().toLatin1();
      if (!typed.isEmpty() && typed.at(0) != '\x7f') onKeyPress(typed.at(0));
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
  if (key == Qt::Key_Escape && !stopBtn_->isChecked()) onStopClicked();
}

void MainWindow::onKeyPress(char key) { runState().lastKey = key; }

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
  const std::optional<QString> name = chooseOpen_(QString());
  if (!name || name->isEmpty()) return;
  enterFolderOf(*name);
  rememberFolder(*name);
  loadIntoEditor(fromQt(*name));
}

void MainWindow::onSaveClicked() { saveWithDialog(); }

MainWindow::SaveOutcome MainWindow::saveWithDialog() {
  const std::optional<QString> name = chooseSave_(toQt(editor_->fileName()));
  if (!name || name->isEmpty()) return SaveOutcome::Cancelled;
  enterFolderOf(*name);
  rememberFolder(*name);
  if (!reportingErrors([&] { editor_->save(fromQt(*name)); })) return SaveOutcome::Failed;
  return SaveOutcome::Saved;
}

void MainWindow::onPrintClicked() {
  if (printForm_ == nullptr) return;
  printForm_->showListing(buildListing(editor_->program()));
  printForm_->show();
  printForm_->raise();
}

void MainWindow::onSaveImgClicked() {
  const std::optional<QString> name = chooseSaveImage_(lastImageName_);
  if (!name || name->isEmpty()) return;
  enterFolderOf(*name);
  lastImageName_ = *name;
  // The picture in view: Full Screen is released during a run while the
  // large picture stays shown, so ask the pictures, not the button.
  // PNG for a name ending in ".png", a bitmap for any other; written safely.
  reportingErrors([&] { savePictureFile(pictureImage(currentPicture()), fromQt(*name)); });
}

void MainWindow::onHelpClicked() {
  if (infoForm_ != nullptr) infoForm_->exec();
}

void MainWindow::onGuideClicked() { showGuide(0); }

void MainWindow::showGuide(int code) {
  if (guideWindow_ == nullptr) guideWindow_ = new GuideWindow(this);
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
  for (const StripView* strip : procImg_) {
    if (target != strip) continue;
    const Procedure& proc = editor_->procedure(strip->procedure());
    const int p = cellAt(strip->mapFromGlobal(global).x());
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

void MainWindow::runWith(bool slow) {
  saveImgBtn_->setEnabled(false);
  stepBtn_->setEnabled(false);
  runState().slow = slow;
  runState().paused = false;
  runMarks_->runModeChanged();
  if (!runState().running) {
    reportingErrors([this] {
      try {
        runProgram(editor_->program(), editor_->currentProcedure());
      } catch (...) {
        // The run has ended; its box is shown next, pointing at the action.
        pointAtRunError();
        throw;
      }
    });
  }
  stepBtn_->setEnabled(false);
}

void MainWindow::onSlowClicked() { runWith(true); }
void MainWindow::onFastClicked() { runWith(false); }
void MainWindow::onStepClicked() { runState().stepRequested = true; }

void MainWindow::onStopClicked() {
  stepBtn_->setEnabled(false);
  runState().running = false;
  runState().paused = false;
}

void MainWindow::onSleepClicked() {
  if (runState().paused) return;
  stepBtn_->setEnabled(true);
  runState().paused = true;
  saveImgBtn_->setEnabled(true);
  runMarks_->runModeChanged();
}

void MainWindow::onCursorClicked() {
  setCursorVisible(cursorBtn_->isChecked());
  updatePicture();
}

void MainWindow::onScreenClicked() {
  const bool full = screenBtn_->isChecked();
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
    // Beside the main window when the screen has room for it there.
    const QRect frame = frameGeometry();
    const QScreen* screen = this->screen();
    const QPoint right(frame.right() + 8, frame.top());
    if (screen != nullptr && screen->availableGeometry().contains(QRect(right, variablesWindow_->size())))
      variablesWindow_->move(right);
  }
  variablesWindow_->refreshNow();
  variablesWindow_->show();
  variablesWindow_->raise();
}

void MainWindow::runStarted() {
  for (QWidget* w : std::initializer_list<QWidget*>{newBtn_, loadBtn_, saveBtn_, printBtn_, saveImgBtn_,
                                                    helpBtn_, panel4_, panel5_})
    w->setEnabled(false);
  screenWasDown_ = screenBtn_->isChecked();
  screenBtn_->setChecked(false);
  screenBtn_->setEnabled(false);
  sleepBtn_->setEnabled(true);
  inRun_ = true;
  updateHistoryButtons();
  runMarks_->runStarted();
}

void MainWindow::runEnded() {
  if (!stopBtn_->isChecked()) stopBtn_->setChecked(true);
  sleepBtn_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{newBtn_, loadBtn_, saveBtn_, printBtn_, saveImgBtn_,
                                                    helpBtn_, panel4_, panel5_, screenBtn_})
    w->setEnabled(true);
  screenBtn_->setChecked(screenWasDown_);
  inRun_ = false;
  updateHistoryButtons();
  runMarks_->runEnded();
}

// ---------------------------------------------------------------------------
// Undo and Redo, shortcuts, caption

void MainWindow::onUndoClicked() { editor_->undo(); }
void MainWindow::onRedoClicked() { editor_->redo(); }

void MainWindow::updateHistoryButtons() {
  if (undoBtn_ == nullptr) return;
  undoBtn_->setEnabled(!inRun_ && editor_->history().canUndo());
  redoBtn_->setEnabled(!inRun_ && editor_->history().canRedo());
}

void MainWindow::updateCaption() { setWindowTitle(windowCaption(editor_->fileName(), editor_->changed())); }

QString MainWindow::dialogFolder() const { return tuvik::ui::dialogFolder(toQt(editor_->fileName())); }

void MainWindow::buildShortcuts() {
  // A shortcut clicks its button, so it does exactly what the button does
  // and nothing while the button is disabled.
  const auto click = [](QToolButton* button) { return [button] { button->click(); }; };
  shortcuts_ = {
      {Qt::CTRL | Qt::Key_N, "NewBtn", ShortcutTime::Idle, click(newBtn_)},
      {Qt::CTRL | Qt::Key_O, "LoadBtn", ShortcutTime::Idle, click(loadBtn_)},
      {Qt::CTRL | Qt::Key_S, "SaveBtn", ShortcutTime::Idle, click(saveBtn_)},
      {Qt::CTRL | Qt::Key_P, "PrintBtn", ShortcutTime::Idle, click(printBtn_)},
      {Qt::CTRL | Qt::Key_Z, "UndoBtn", ShortcutTime::Idle, click(undoBtn_)},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "RedoBtn", ShortcutTime::Idle, click(redoBtn_)},
      {Qt::CTRL | Qt::Key_Y, "RedoBtn", ShortcutTime::Idle, click(redoBtn_)},
      // Starts a run, or changes the speed of one like the buttons.
      {QKeyCombination(Qt::Key_F5), "FastBtn", ShortcutTime::Always, click(fastBtn_)},
      {Qt::SHIFT | Qt::Key_F5, "SlowBtn", ShortcutTime::Always, click(slowBtn_)},
      {QKeyCombination(Qt::Key_F8), "VariablesBtn", ShortcutTime::Always, click(variablesBtn_)},
      // The guide opens at the command under the mouse, if any.
      {QKeyCombination(Qt::Key_F1), "GuideBtn", ShortcutTime::Always,
       [this] { showGuide(commandAt(QCursor::pos())); }},
  };
}

bool MainWindow::handleShortcut(const QKeyEvent& event) {
  // The zoom keys come in several spellings (Ctrl with +, =, -, 0, on the
  // keypad too), so they are matched apart from the table.
  if (handleZoomKey(event)) return true;
  bool taken = false;
  const Shortcut* row = findShortcut(shortcuts_, pressedKeys(event), inRun_ || runState().running, taken);
  // Halfway through a drag the program under it must stay as it is.
  if (row != nullptr && dragState_ == DragState::Idle) row->act();
  return taken;
}

// ---------------------------------------------------------------------------
// Zoom

void MainWindow::setZoom(int percent) {
  percent = validZoomStep(percent);
  if (percent == zoom_) return;
  zoom_ = percent;
  applyZoom(this, percent);
  // The value dialog and the info box open over the window at its size.
  for (QWidget* dialog : std::initializer_list<QWidget*>{valueForm_, infoForm_})
    if (dialog != nullptr) applyZoom(dialog, percent);
  for (int n = 1; n <= kProcedureCount; ++n)
    procImg_[static_cast<size_t>(n - 1)]->redraw(editor_->procedure(n));
  keepOnScreen();
  Q_EMIT zoomChanged(percent);
}

void MainWindow::keepOnScreen() {
  const QScreen* shown = screen();
  if (shown == nullptr || !isVisible()) return;
  const QRect available = shown->availableGeometry();
  const QRect outer = frameGeometry();
  QPoint at = outer.topLeft();
  at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width())));
  at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) move(at);
}

void MainWindow::rememberZoomAcrossStarts(QSize available) {
  QSettings settings;
  int percent = storedZoom(settings);
  if (!available.isValid() && screen() != nullptr) available = screen()->availableGeometry().size();
  // A zoom chosen on a projector must not make the window too large for a
  // smaller screen later.
  if (available.isValid())
    percent =
        std::min(percent, largestZoomFitting(QSize(kWindowWidth, kWindowHeight), frameExtra(), available));
  setZoom(percent);
  centreOnScreen();
  connect(this, &MainWindow::zoomChanged, this, [](int chosen) {
    QSettings kept;
    storeZoom(kept, chosen);
  });
}

void MainWindow::centreOnScreen() {
  if (const QScreen* shown = screen()) {
    const QRect outer(QPoint(0, 0), size() + frameExtra());
    move(shown->availableGeometry().center() - outer.center());
  }
}

QSize MainWindow::frameExtra() const { return frameGeometry().size() - geometry().size(); }

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !windowState().testFlag(Qt::WindowMaximized)) return;
  // The window keeps a fixed size: maximizing picks the largest zoom that
  // fits the screen and centres the window there.
  QTimer::singleShot(0, this, [this] {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    const QRect available = shown->availableGeometry();
    setZoom(largestZoomFitting(QSize(kWindowWidth, kWindowHeight), frameExtra(), available.size()));
    centreOnScreen();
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

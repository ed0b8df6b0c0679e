#include "ui/main_form.h"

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
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>
#include <exception>
#include <map>

#include "draw/picture.h"
#include "draw/picture_file.h"
#include "env/environments.h"
#include "interp/engine.h"
#include "base/host.h"
#include "base/run_state.h"
#include "listing/listing.h"
#include "model/commands.h"
#include "ui/editor_views.h"
#include "ui/geometry.h"
#include "ui/info_form.h"
#include "ui/palette_layout.h"
#include "ui/picture_box.h"
#include "ui/print_form.h"
#include "ui/text.h"
#include "ui/value_form.h"
#include "ui/zoom.h"
#include "vars/variables.h"

namespace tuvik::ui {

bool ScreenWideEnough(int width) { return width >= kMinimumScreenWidth; }

const char* const kProcedureFullMessage = "This procedure is full: it holds 28 actions.";

bool ReportingErrors(const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& e) {
    host().ShowError(e.what());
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

QFrame* MakePanel(QWidget* parent, const char* name, QRect place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setLineWidth(1);
  return panel;
}

// A file chosen in a dialog leaves its folder as the current one: the bare
// file names in a program's commands are looked up there when it runs.
void EnterFolderOf(const QString& file) { QDir::setCurrent(QFileInfo(file).absolutePath()); }

}  // namespace

TMainForm::TMainForm(const QStringList& arguments, int screenWidth) : editor_(new Editor(this)) {
  setObjectName("MainForm");
  setWindowTitle("Tuvik: Sketchbench");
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
  if (!ScreenWideEnough(screenWidth)) {
    refused_ = true;
    host().ShowMessage("Screen size is too small. 800x600 is the minimum.");
    return;
  }
  if (screen != nullptr) move(screen->geometry().center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));

  MakePanel(this, "Panel6", kPanel6Rect);
  BuildButtonBar();
  panel5_ = MakePanel(this, "Panel5", kPanel5Rect);
  BuildPalette(panel5_);
  smallPanel_ = MakePanel(this, "SmallPanel", kSmallPanelRect);
  smallImage_ = new LivePicture(smallPanel_, "SmallImage", kSmallImageRect);
  smallImage_->SetImage(&PictureImage(PictureId::Small));
  panel4_ = MakePanel(this, "Panel4", kPanel4Rect);
  BuildProcedures(panel4_);
  // Made after the palette and the strips so that it lies over them when
  // shown; their edges must not show through.
  largePanel_ = MakePanel(this, "LargePanel", kLargePanelRect);
  largePanel_->setAutoFillBackground(true);
  largeImage_ = new LivePicture(largePanel_, "LargeImage", kLargeImageRect);
  largeImage_->SetImage(&PictureImage(PictureId::Large));
  largeImage_->hide();
  largePanel_->hide();
  for (LivePicture* picture : {smallImage_, largeImage_})
    connect(picture, &LivePicture::pointer, this, &TMainForm::OnPointerOverPicture);

  connect(editor_, &Editor::procedureChanged, this,
          [this](int n) { procImg_[static_cast<size_t>(n - 1)]->Redraw(editor_->procedure(n)); });
  connect(editor_, &Editor::currentProcedureChanged, this, [this](int n) {
    for (QWidget* b : border_) b->hide();
    if (n >= 1 && n <= kProcedureCount) border_[static_cast<size_t>(n - 1)]->show();
  });

  SelectPicture(PictureId::Small);
  ResetSequence();
  dragSource_ = {};
  SetCursorVisible(true);
  NewBtnClick();
  if (arguments.size() > 1) {
    // A program opened from the command line finds its pictures, sounds and
    // programs beside it, as one chosen in the Load dialog does.
    const QFileInfo file(arguments.at(1));
    if (file.isFile()) {
      const QString path = file.absoluteFilePath();
      EnterFolderOf(path);
      LoadIntoEditor(FromQt(path));
    } else {
      LoadIntoEditor(FromQt(arguments.at(1)));
    }
  }

  // Typed keys and Esc reach a running program whichever control has the
  // focus.
  qApp->installEventFilter(this);

  chooseOpen_ = [this](const QString&) -> std::optional<QString> {
    QFileDialog dialog(this, QString(), QString(), "Tuvik Files (*.tvk)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("tvk");  // a name typed without ".tvk" still finds the program
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
  chooseSave_ = [this](const QString& offered) -> std::optional<QString> {
    QFileDialog dialog(this, QString(), QString(), "Tuvik Files (*.tvk)");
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

TMainForm::~TMainForm() {
  if (cursorOverridden_) QApplication::restoreOverrideCursor();
}

void TMainForm::SetForms(TInfoForm* info, TValueForm* value, TPrintForm* print) {
  infoForm_ = info;
  valueForm_ = value;
  printForm_ = print;
  if (zoom_ != kNoZoom)
    for (QWidget* dialog : std::initializer_list<QWidget*>{valueForm_, infoForm_})
      if (dialog != nullptr) applyZoom(dialog, zoom_);
}

QToolButton* TMainForm::MakeButton(const char* name, const char* hint, int left, Glyph glyph, bool checkable) {
  auto* button = new QToolButton(findChild<QFrame*>("Panel6"));
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setGeometry(ButtonRect(left));
  button->setIcon(ButtonGlyph(glyph));
  button->setIconSize(kGlyphSize);
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  button->setProperty(kGlyphProperty, static_cast<int>(glyph));
  return button;
}

void TMainForm::ConnectButton(QToolButton* button, void (TMainForm::*handler)()) {
  connect(button, &QToolButton::clicked, this, [this, handler] { ReportingErrors([this, handler] { (this->*handler)(); }); });
}

void TMainForm::BuildButtonBar() {
  auto* bar = findChild<QFrame*>("Panel6");
  newBtn_ = MakeButton("NewBtn", "New Program", kNewBtnLeft, Glyph::New, false);
  loadBtn_ = MakeButton("LoadBtn", "Load Program", kLoadBtnLeft, Glyph::Load, false);
  saveBtn_ = MakeButton("SaveBtn", "Save Program", kSaveBtnLeft, Glyph::Save, false);
  printBtn_ = MakeButton("PrintBtn", "Print Program", kPrintBtnLeft, Glyph::Print, false);
  cursorBtn_ = MakeButton("CursorBtn", "Show Cursor", kCursorBtnLeft, Glyph::Cursor, true);
  screenBtn_ = MakeButton("ScreenBtn", "Full Screen", kScreenBtnLeft, Glyph::FullScreen, true);
  slowBtn_ = MakeButton("SlowBtn", "Run Slow", kSlowBtnLeft, Glyph::RunSlow, true);
  fastBtn_ = MakeButton("FastBtn", "Run Fast", kFastBtnLeft, Glyph::RunFast, true);
  stepBtn_ = MakeButton("StepBtn", "Single Step", kStepBtnLeft, Glyph::Step, false);
  sleepBtn_ = MakeButton("SleepBtn", "Pause", kSleepBtnLeft, Glyph::Pause, true);
  stopBtn_ = MakeButton("StopBtn", "Stop", kStopBtnLeft, Glyph::Stop, true);
  saveImgBtn_ =
      MakeButton("SaveImgBtn", "Save Picture to a File", kSaveImgBtnLeft, Glyph::SavePicture, false);
  helpBtn_ = MakeButton("HelpBtn", "Info", kHelpBtnLeft, Glyph::Info, false);
  quitBtn_ = MakeButton("QuitBtn", "Quit", kQuitBtnLeft, Glyph::Quit, false);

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

  ConnectButton(newBtn_, &TMainForm::NewBtnClick);
  ConnectButton(loadBtn_, &TMainForm::LoadBtnClick);
  ConnectButton(saveBtn_, &TMainForm::SaveBtnClick);
  ConnectButton(printBtn_, &TMainForm::PrintBtnClick);
  ConnectButton(saveImgBtn_, &TMainForm::SaveImgBtnClick);
  ConnectButton(helpBtn_, &TMainForm::HelpBtnClick);
  ConnectButton(quitBtn_, &TMainForm::QuitBtnClick);
  ConnectButton(slowBtn_, &TMainForm::SlowBtnClick);
  ConnectButton(fastBtn_, &TMainForm::FastBtnClick);
  ConnectButton(stepBtn_, &TMainForm::StepBtnClick);
  ConnectButton(sleepBtn_, &TMainForm::SleepBtnClick);
  ConnectButton(stopBtn_, &TMainForm::StopBtnClick);
  ConnectButton(cursorBtn_, &TMainForm::CursorBtnClick);
  ConnectButton(screenBtn_, &TMainForm::ScreenBtnClick);
}

void TMainForm::BuildPalette(QFrame* panel5) {
  commandPages_ = new QTabWidget(panel5);
  commandPages_->setObjectName("CommandPages");
  commandPages_->setGeometry(2, 0, 345, 293);
  static constexpr std::array<const char*, 3> kSheets{"EasySheet", "NormalSheet", "AdvancedSheet"};
  static constexpr std::array<const char*, 3> kPanels{"EasyPanel", "NormalPanel", "AdvancedPanel"};
  // One control per code carries the "task" name that loading looks up: the
  // one on the page shown at start when the code is there.
  std::map<int, int> namedPage;
  for (int page : {1, 2, 0})
    for (const PaletteCell& cell : PaletteCells(page)) namedPage.emplace(cell.code, page);
  for (int page = 0; page < 3; ++page) {
    auto* sheet = new QWidget;
    sheet->setObjectName(kSheets[static_cast<size_t>(page)]);
    auto* panel = MakePanel(sheet, kPanels[static_cast<size_t>(page)], QRect(2, 0, 333, 265));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    panel->setPalette(pal);
    new BevelLine(panel, QStringLiteral("%1Bevel1").arg(kPanels[static_cast<size_t>(page)]),
                  QRect(100, 8, 9, 249), true);
    new BevelLine(panel, QStringLiteral("%1Bevel2").arg(kPanels[static_cast<size_t>(page)]),
                  QRect(212, 6, 9, 249), true);
    for (const PaletteCell& cell : PaletteCells(page)) {
      const bool first = namedPage.at(cell.code) == page;
      const QString name =
          first ? QStringLiteral("task%1").arg(cell.code)
                : QStringLiteral("task%1_%2").arg(cell.code).arg(kSheets[static_cast<size_t>(page)]);
      auto* icon = new PaletteIcon(panel, name, QRect(cell.left, cell.top, kButtonSize, kButtonSize), cell.code);
      if (const CommandInfo* info = FindCommand(cell.code)) icon->setToolTip(info->hint);
      connect(icon, &PaletteIcon::iconPressed, this, &TMainForm::OnIconPressed);
      connect(icon, &DragSourceView::pointerMoved, this, &TMainForm::OnPointerMoved);
      connect(icon, &DragSourceView::pointerReleased, this, &TMainForm::OnPointerReleased);
    }
    commandPages_->addTab(sheet, kPageTitles[static_cast<size_t>(page)]);
  }
  commandPages_->setCurrentIndex(1);
}

void TMainForm::BuildProcedures(QFrame* panel4) {
  trashBtn_ = new PictureBox(panel4, "TrashBtn", kTrashRect);
  trashBtn_->setPicture([](int, double zoom) -> const QPixmap& { return TrashPicture(zoom); });
  trashBtn_->SetCentred(true);
  new BevelLine(panel4, "Bevel8", QRect(kTrashWidth - 1, 0, 9, kPanel4Height), false);
  for (int n = 1; n <= kProcedureCount; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    border_[i] = new ProcedureBorder(panel4, QStringLiteral("Border%1").arg(n), ProcedureButtonRect(n));
    border_[i]->hide();
    auto* button = new ProcedureButton(panel4, QStringLiteral("Proc%1Btn").arg(n), ProcedureButtonRect(n), n);
    connect(button, &ProcedureButton::clicked, this, &TMainForm::ShowProcedure);
    StripView* strip = new StripView(panel4, QStringLiteral("ProcImg%1").arg(n), StripRect(n), n);
    procImg_[i] = strip;
    connect(strip, &StripView::actionPressed, this, &TMainForm::OnActionPressed);
    connect(strip, &StripView::actionRightClicked, this, &TMainForm::OnActionRightClicked);
    connect(strip, &DragSourceView::pointerMoved, this, &TMainForm::OnPointerMoved);
    connect(strip, &DragSourceView::pointerReleased, this, &TMainForm::OnPointerReleased);
  }
  stepImg_ = new PictureBox(panel4, "StepImg", QRect(kStripLeft + 1, 4, 25, 5));
  stepImg_->setPicture([](int, double zoom) -> const QPixmap& { return StepMarkerPicture(zoom); });
  stepImg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  stepImg_->raise();
}

// ---------------------------------------------------------------------------
// Editing

const QImage& TMainForm::StripImage(int n) const { return procImg_[static_cast<size_t>(n - 1)]->image(); }

void TMainForm::LoadIntoEditor(const std::string& fileName) {
  // A failed read leaves the edited program, its name and its changed flag
  // as they were.
  bool loaded = false;
  if (!ReportingErrors([&] { loaded = editor_->Load(fileName); }) || !loaded) return;
  ShowProcedure(1);
  PlaceStepMarker(1, 1);
  ResetSequence();
  UpdatePicture();
}

bool TMainForm::AskToSave() {
  switch (host().AskYesNoCancel("Program has changed. Do you want to save it?")) {
    case Host::Answer::Yes:
      // Only a save that took place lets the command go on: a cancelled
      // save dialog or a failed save abandons it like Cancel.
      return SaveWithDialog() == SaveOutcome::Saved;
    case Host::Answer::No:
      return true;
    case Host::Answer::Cancel:
      break;
  }
  return false;
}

void TMainForm::PlaceStepMarker(int n, int a) {
  const QRect strip = StripRect(n);
  const QRect before = stepImg_->geometry();
  placeZoomed(stepImg_, QRect(QPoint(strip.left() + 24 * a - 16, strip.top() - 5), kStepMarkerSize));
  // The marker is placed just before the wait of slow mode or a single
  // step, during which no events are processed: paint it now, so the child
  // sees which action is about to run.
  if (stepImg_->isVisible()) stepImg_->parentWidget()->repaint(before.united(stepImg_->geometry()));
}

// ---------------------------------------------------------------------------
// Drag and drop: the palette icons and the strips report the mouse; a drag
// becomes real once the pointer has moved the desktop's threshold with the
// button held, and drops on whatever lies under the pointer at the release.

QWidget* TMainForm::TargetAt(QPoint global) const {
  const QPoint local = mapFromGlobal(global);
  if (!rect().contains(local)) return nullptr;
  return childAt(local);
}

bool TMainForm::TrashAccepts() const { return dragSource_.procedure != 0; }

void TMainForm::BeginPending(int paletteCode, QPoint global) {
  dragState_ = DragState::Pending;
  dragCode_ = paletteCode;
  dragStart_ = global;
}

void TMainForm::OnIconPressed(int code, QPoint global) {
  if (dragState_ != DragState::Idle) return;
  BeginPending(code, global);
}

void TMainForm::OnActionPressed(int n, int p, Qt::KeyboardModifiers modifiers, QPoint global) {
  if (dragState_ != DragState::Idle) return;
  dragSource_ = {n, p};
  copyOnDrop_ = modifiers.testFlag(Qt::ControlModifier);
  BeginPending(0, global);
}

void TMainForm::OnActionRightClicked(int n, int p) {
  if (dragState_ != DragState::Idle) return;
  // A colour value that is no whole number edits nothing.
  if (valueForm_ != nullptr &&
      !ReportingErrors([&] { valueForm_->EditActionValues(editor_->program().proc(n).action(p)); }))
    return;
  // The values may or may not have changed: the program counts as changed.
  editor_->ActionEdited(n, p);
}

void TMainForm::OnPointerMoved(QPoint global, Qt::MouseButtons buttons) {
  if (dragState_ == DragState::Pending && buttons != Qt::NoButton &&
      (global - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
    dragState_ = DragState::Dragging;
  }
  if (dragState_ == DragState::Dragging) UpdateDragCursor(global);
}

void TMainForm::OnPointerReleased(QPoint global) {
  if (dragState_ == DragState::Dragging) FinishDrag(global);
  if (dragState_ != DragState::Idle) EndDrag();
}

void TMainForm::UpdateDragCursor(QPoint global) {
  QWidget* target = TargetAt(global);
  const bool onStrip = std::find(procImg_.begin(), procImg_.end(), target) != procImg_.end();
  const bool accepted = (onStrip && target->isEnabled()) || (target == trashBtn_ && TrashAccepts());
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

void TMainForm::FinishDrag(QPoint global) {
  // The drop may open the value dialog; the drag cursor must not stay on it.
  RestoreDragCursor();
  QWidget* target = TargetAt(global);
  for (StripView* strip : procImg_) {
    if (target == strip && strip->isEnabled()) {
      StripDrop(strip->procedure(), strip->InsertionIndexAt(global));
      return;
    }
  }
  if (target == trashBtn_ && TrashAccepts()) TrashDrop();
}

void TMainForm::EndDrag() {
  dragState_ = DragState::Idle;
  dragCode_ = 0;
  // A drag that began on a strip always clears its source, dropped or not.
  dragSource_ = {};
  copyOnDrop_ = false;
  RestoreDragCursor();
}

void TMainForm::RestoreDragCursor() {
  if (!cursorOverridden_) return;
  QApplication::restoreOverrideCursor();
  cursorOverridden_ = false;
}

void TMainForm::StripDrop(int n, int index) {
  // Refused before any value dialog, so no value is asked for in vain.
  if (editor_->IsFull(n)) {
    host().ShowMessage(kProcedureFullMessage);
    return;
  }
  if (dragSource_.procedure != 0) {
    editor_->Move(dragSource_.procedure, dragSource_.position, n, index, copyOnDrop_);
    return;
  }
  if (dragCode_ == 0) return;
  Kids_Action action;
  action.code = dragCode_;
  SetDefaultValues(action);
  // The dialog's outcome does not prevent the insertion; only an error does.
  if (valueForm_ != nullptr && !ReportingErrors([&] { valueForm_->EditActionValues(action); })) return;
  editor_->Insert(n, index, action);
}

void TMainForm::TrashDrop() {
  if (dragSource_.procedure != 0) {
    editor_->Delete(dragSource_.procedure, dragSource_.position);
  } else {
    host().ShowMessage("Impossible Drag");
  }
}

void TMainForm::OnPointerOverPicture(QPoint at, Qt::MouseButtons held) {
  SetMousePosition(at.x(), at.y());
  const bool left = held.testFlag(Qt::LeftButton);
  const bool right = held.testFlag(Qt::RightButton);
  runState().leftButtonDown = left;
  runState().rightButtonDown = right;
  SetVariable("lmouse", Real6::From(left ? 1 : 0));
  SetVariable("rmouse", Real6::From(right ? 1 : 0));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* ke = static_cast<QKeyEvent*>(event);
    if (widget != nullptr && widget->window() == this && handleZoomKey(*ke)) return true;
    // A key climbs from the focused control to its parents; see it once.
    if (widget != nullptr && widget->window() == this &&
        !(ke == lastKeyEvent_ && ke->timestamp() == lastKeyTime_)) {
      lastKeyEvent_ = ke;
      lastKeyTime_ = ke->timestamp();
      FormKeyDown(ke->key());
      // Only keys that type a character count (Delete types none here).
      const QByteArray typed = ke->text().toLatin1();
      if (!typed.isEmpty() && typed.at(0) != '\x7f') FormKeyPress(typed.at(0));
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Keys

// Zoom keys are the window's own: they never reach a running program as
// typed keys.
bool TMainForm::handleZoomKey(const QKeyEvent& event) {
  const int percent = zoomForKey(event, zoom_);
  if (percent == 0) return false;
  setZoom(percent);
  return true;
}

void TMainForm::FormKeyDown(int key) {
  if (key == Qt::Key_Escape && !stopBtn_->isChecked()) StopBtnClick();
}

void TMainForm::FormKeyPress(char key) { runState().lastKey = key; }

// ---------------------------------------------------------------------------
// Button bar

void TMainForm::NewBtnClick() {
  if (changed() && !AskToSave()) return;
  editor_->Clear();
  ResetSequence();
  UpdatePicture();
  ShowProcedure(1);
  PlaceStepMarker(1, 1);
}

void TMainForm::LoadBtnClick() {
  if (changed() && !AskToSave()) return;
  const std::optional<QString> name = chooseOpen_(QString());
  if (!name || name->isEmpty()) return;
  EnterFolderOf(*name);
  LoadIntoEditor(FromQt(*name));
}

void TMainForm::SaveBtnClick() { SaveWithDialog(); }

TMainForm::SaveOutcome TMainForm::SaveWithDialog() {
  const std::optional<QString> name = chooseSave_(ToQt(editor_->fileName()));
  if (!name || name->isEmpty()) return SaveOutcome::Cancelled;
  EnterFolderOf(*name);
  if (!ReportingErrors([&] { editor_->Save(FromQt(*name)); })) return SaveOutcome::Failed;
  return SaveOutcome::Saved;
}

void TMainForm::PrintBtnClick() {
  if (printForm_ == nullptr) return;
  printForm_->ShowListing(BuildListing(editor_->program()));
  printForm_->show();
  printForm_->raise();
}

void TMainForm::SaveImgBtnClick() {
  const std::optional<QString> name = chooseSaveImage_(lastImageName_);
  if (!name || name->isEmpty()) return;
  EnterFolderOf(*name);
  lastImageName_ = *name;
  // The picture in view: Full Screen is released during a run while the
  // large picture stays shown, so ask the pictures, not the button.
  // PNG for a name ending in ".png", a bitmap for any other; written safely.
  ReportingErrors([&] { SavePictureFile(PictureImage(CurrentPicture()), FromQt(*name)); });
}

void TMainForm::HelpBtnClick() {
  if (infoForm_ != nullptr) infoForm_->exec();
}

void TMainForm::QuitBtnClick() {
  StopBtnClick();
  if (changed() && !AskToSave()) return;
  closeConfirmed_ = true;
  close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The frame's close box guards unsaved work the same way Quit does.
  if (!closeConfirmed_) {
    StopBtnClick();
    if (changed() && !AskToSave()) {
      event->ignore();
      return;
    }
  }
  closeConfirmed_ = false;
  event->accept();
}

void TMainForm::RunWith(bool slow) {
  saveImgBtn_->setEnabled(false);
  stepBtn_->setEnabled(false);
  runState().slow = slow;
  runState().paused = false;
  if (!runState().running) {
    ReportingErrors([this] { RunProgram(editor_->program(), editor_->currentProcedure()); });
  }
  stepBtn_->setEnabled(false);
}

void TMainForm::SlowBtnClick() { RunWith(true); }
void TMainForm::FastBtnClick() { RunWith(false); }
void TMainForm::StepBtnClick() { runState().stepRequested = true; }

void TMainForm::StopBtnClick() {
  stepBtn_->setEnabled(false);
  runState().running = false;
  runState().paused = false;
}

void TMainForm::SleepBtnClick() {
  if (runState().paused) return;
  stepBtn_->setEnabled(true);
  runState().paused = true;
  saveImgBtn_->setEnabled(true);
}

void TMainForm::CursorBtnClick() {
  SetCursorVisible(cursorBtn_->isChecked());
  UpdatePicture();
}

void TMainForm::ScreenBtnClick() {
  const bool full = screenBtn_->isChecked();
  largePanel_->setVisible(full);
  largeImage_->setVisible(full);
  smallPanel_->setVisible(!full);
  smallImage_->setVisible(!full);
  if (full) largePanel_->raise();
  SelectPicture(full ? PictureId::Large : PictureId::Small);
  ClearPicture();
  UpdatePicture();
}

void TMainForm::RunStarted() {
  for (QWidget* w : std::initializer_list<QWidget*>{newBtn_, loadBtn_, saveBtn_, printBtn_, saveImgBtn_,
                                                    helpBtn_, panel4_, panel5_})
    w->setEnabled(false);
  screenWasDown_ = screenBtn_->isChecked();
  screenBtn_->setChecked(false);
  screenBtn_->setEnabled(false);
  sleepBtn_->setEnabled(true);
}

void TMainForm::RunEnded() {
  if (!stopBtn_->isChecked()) stopBtn_->setChecked(true);
  sleepBtn_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{newBtn_, loadBtn_, saveBtn_, printBtn_, saveImgBtn_,
                                                    helpBtn_, panel4_, panel5_, screenBtn_})
    w->setEnabled(true);
  screenBtn_->setChecked(screenWasDown_);
}

// ---------------------------------------------------------------------------
// Zoom

void TMainForm::setZoom(int percent) {
  percent = validZoomStep(percent);
  if (percent == zoom_) return;
  zoom_ = percent;
  applyZoom(this, percent);
  // The value dialog and the info box open over the window at its size.
  for (QWidget* dialog : std::initializer_list<QWidget*>{valueForm_, infoForm_})
    if (dialog != nullptr) applyZoom(dialog, percent);
  for (int n = 1; n <= kProcedureCount; ++n) procImg_[static_cast<size_t>(n - 1)]->Redraw(editor_->procedure(n));
  keepOnScreen();
  Q_EMIT zoomChanged(percent);
}

void TMainForm::keepOnScreen() {
  const QScreen* shown = screen();
  if (shown == nullptr || !isVisible()) return;
  const QRect available = shown->availableGeometry();
  const QRect outer = frameGeometry();
  QPoint at = outer.topLeft();
  at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width())));
  at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) move(at);
}

void TMainForm::rememberZoomAcrossStarts(QSize available) {
  QSettings settings;
  int percent = storedZoom(settings);
  if (!available.isValid() && screen() != nullptr) available = screen()->availableGeometry().size();
  // A zoom chosen on a projector must not make the window too large for a
  // smaller screen later.
  if (available.isValid())
    percent = std::min(percent, largestZoomFitting(QSize(kWindowWidth, kWindowHeight), frameExtra(), available));
  setZoom(percent);
  centreOnScreen();
  connect(this, &TMainForm::zoomChanged, this, [](int chosen) {
    QSettings kept;
    storeZoom(kept, chosen);
  });
}

void TMainForm::centreOnScreen() {
  if (const QScreen* shown = screen()) {
    const QRect outer(QPoint(0, 0), size() + frameExtra());
    move(shown->availableGeometry().center() - outer.center());
  }
}

QSize TMainForm::frameExtra() const { return frameGeometry().size() - geometry().size(); }

void TMainForm::changeEvent(QEvent* event) {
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

void TMainForm::RepaintNow() {
  PictureBox* shown = largeImage_ != nullptr && largeImage_->isVisible() ? largeImage_ : smallImage_;
  if (shown != nullptr) shown->repaint();
}

void TMainForm::UpdatePicture() {
  if (smallImage_ != nullptr) smallImage_->update();
  if (largeImage_ != nullptr) largeImage_->update();
}

}  // namespace tuvik::ui

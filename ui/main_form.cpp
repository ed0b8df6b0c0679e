#include "ui/main_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <map>

#include "draw/picture.h"
#include "env/environments.h"
#include "interp/engine.h"
#include "base/host.h"
#include "base/run_state.h"
#include "listing/listing.h"
#include "model/commands.h"
#include "model/program_file.h"
#include "ui/icons.h"
#include "ui/info_form.h"
#include "ui/palette_layout.h"
#include "ui/picture_box.h"
#include "ui/print_form.h"
#include "ui/text.h"
#include "ui/value_form.h"
#include "vars/variables.h"

namespace tuvik::ui {

bool ScreenWideEnough(int width) { return width >= kMinimumScreenWidth; }

int InsertionIndex(int x) { return x < 12 ? 0 : (x - 12) / 24 + 1; }

int CellAt(int x) { return x / 24 + 1; }

namespace {

constexpr int kStripLeft = 95;
constexpr int kStripTop = 7;
constexpr int kStripPitch = 32;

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
    const int x = rightEdge_ ? width() - 2 : 0;
    p.setPen(QColor(128, 128, 128));
    p.drawLine(x, 0, x, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(x + 1, 0, x + 1, height() - 1);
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
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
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

const QPixmap* IconFor(int code) { return &CommandIcon(code); }

// A file chosen in a dialog leaves its folder as the current one: the bare
// file names in a program's commands are looked up there when it runs.
void EnterFolderOf(const QString& file) { QDir::setCurrent(QFileInfo(file).absolutePath()); }

}  // namespace

TMainForm::TMainForm(const QStringList& arguments, int screenWidth) {
  setObjectName("MainForm");
  setWindowTitle("Tuvik: Sketchbench");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(778, 536);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(8);
  setFont(f);

  // 1. The narrow-screen refusal.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screenWidth < 0) screenWidth = screen != nullptr ? screen->geometry().width() : kMinimumScreenWidth;
  if (!ScreenWideEnough(screenWidth)) {
    refused_ = true;
    host().ShowMessage("Screen size is too small. 800x600 is the minimum.");
    return;
  }
  if (screen != nullptr) move(screen->geometry().center() - QPoint(778 / 2, 536 / 2));

  // The strips are drawn at the screen's density so that their pictures
  // stay sharp on high-density screens; all drawing is in logical pixels.
  const qreal density = qApp->devicePixelRatio();
  for (auto& strip : strips_) {
    strip = QImage(qRound(674 * density), qRound(26 * density), QImage::Format_RGB32);
    strip.setDevicePixelRatio(density);
    strip.fill(QColor(128, 128, 128));
  }

  auto* panel6 = MakePanel(this, "Panel6", QRect(0, 0, 777, 41));
  Q_UNUSED(panel6);
  BuildButtonBar();
  panel5_ = MakePanel(this, "Panel5", QRect(0, 40, 353, 297));
  BuildPalette(panel5_);
  smallPanel_ = MakePanel(this, "SmallPanel", QRect(352, 40, 425, 297));
  smallImage_ = new PictureBox(smallPanel_, "SmallImage", QRect(20, 24, 385, 245));
  smallImage_->SetImage(&PictureImage(PictureId::Small));
  smallImage_->setMouseTracking(true);
  smallImage_->installEventFilter(this);
  panel4_ = MakePanel(this, "Panel4", QRect(0, 336, 777, 201));
  BuildProcedures(panel4_);
  largePanel_ = MakePanel(this, "LargePanel", QRect(0, 0, 777, 497));
  // It covers the palette and the strips; their edges must not show through.
  largePanel_->setAutoFillBackground(true);
  largeImage_ = new PictureBox(largePanel_, "LargeImage", QRect(2, 2, 769, 489));
  largeImage_->SetImage(&PictureImage(PictureId::Large));
  largeImage_->setMouseTracking(true);
  largeImage_->installEventFilter(this);
  largeImage_->hide();
  largePanel_->hide();

  // 2-3. The small picture, then the reset sequence.
  SelectPicture(PictureId::Small);
  ResetVariables();
  ResetEnvironments();
  ClearPicture();
  // 4. The large panel waits under the button bar.
  largePanel_->move(0, 40);
  // 5-7.
  dragSource_ = {};
  SetCursorVisible(true);
  changed_ = false;
  // 8-9.
  NewBtnClick();
  if (arguments.size() > 1) LoadIntoEditor(FromQt(arguments.at(1)));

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
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!offered.isEmpty()) dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
  chooseSaveImage_ = [this](const QString& offered) -> std::optional<QString> {
    QFileDialog dialog(this, QString(), QString(), "Bitmap files (*.bmp)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("bmp");
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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
}

QToolButton* TMainForm::MakeButton(const char* name, const char* hint, int left, int glyph, bool checkable) {
  auto* button = new QToolButton(findChild<QFrame*>("Panel6"));
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setGeometry(left, 8, 25, 25);
  button->setIcon(ButtonGlyph(static_cast<Glyph>(glyph)));
  button->setIconSize(kGlyphSize);
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void TMainForm::BuildButtonBar() {
  auto* bar = findChild<QFrame*>("Panel6");
  newBtn_ = MakeButton("NewBtn", "New Program", 8, static_cast<int>(Glyph::New), false);
  loadBtn_ = MakeButton("LoadBtn", "Load Program", 40, static_cast<int>(Glyph::Load), false);
  saveBtn_ = MakeButton("SaveBtn", "Save Program", 72, static_cast<int>(Glyph::Save), false);
  printBtn_ = MakeButton("PrintBtn", "Print Program", 104, static_cast<int>(Glyph::Print), false);
  cursorBtn_ = MakeButton("CursorBtn", "Show Cursor", 144, static_cast<int>(Glyph::Cursor), true);
  screenBtn_ = MakeButton("ScreenBtn", "Full Screen", 176, static_cast<int>(Glyph::FullScreen), true);
  slowBtn_ = MakeButton("SlowBtn", "Run Slow", 216, static_cast<int>(Glyph::RunSlow), true);
  fastBtn_ = MakeButton("FastBtn", "Run Fast", 248, static_cast<int>(Glyph::RunFast), true);
  stepBtn_ = MakeButton("StepBtn", "Single Step", 280, static_cast<int>(Glyph::Step), false);
  sleepBtn_ = MakeButton("SleepBtn", "Pause", 312, static_cast<int>(Glyph::Pause), true);
  stopBtn_ = MakeButton("StopBtn", "Stop", 344, static_cast<int>(Glyph::Stop), true);
  saveImgBtn_ =
      MakeButton("SaveImgBtn", "Save Picture to a File", 664, static_cast<int>(Glyph::SavePicture), false);
  helpBtn_ = MakeButton("HelpBtn", "Info", 704, static_cast<int>(Glyph::Info), false);
  quitBtn_ = MakeButton("QuitBtn", "Quit", 744, static_cast<int>(Glyph::Quit), false);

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

  connect(newBtn_, &QToolButton::clicked, this, &TMainForm::NewBtnClick);
  connect(loadBtn_, &QToolButton::clicked, this, &TMainForm::LoadBtnClick);
  connect(saveBtn_, &QToolButton::clicked, this, &TMainForm::SaveBtnClick);
  connect(printBtn_, &QToolButton::clicked, this, &TMainForm::PrintBtnClick);
  connect(saveImgBtn_, &QToolButton::clicked, this, &TMainForm::SaveImgBtnClick);
  connect(helpBtn_, &QToolButton::clicked, this, &TMainForm::HelpBtnClick);
  connect(quitBtn_, &QToolButton::clicked, this, &TMainForm::QuitBtnClick);
  connect(slowBtn_, &QToolButton::clicked, this, &TMainForm::SlowBtnClick);
  connect(fastBtn_, &QToolButton::clicked, this, &TMainForm::FastBtnClick);
  connect(stepBtn_, &QToolButton::clicked, this, &TMainForm::StepBtnClick);
  connect(sleepBtn_, &QToolButton::clicked, this, &TMainForm::SleepBtnClick);
  connect(stopBtn_, &QToolButton::clicked, this, &TMainForm::StopBtnClick);
  connect(cursorBtn_, &QToolButton::clicked, this, &TMainForm::CursorBtnClick);
  connect(screenBtn_, &QToolButton::clicked, this, &TMainForm::ScreenBtnClick);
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
      auto* icon = new PictureBox(panel, name, QRect(cell.left, cell.top, 25, 25), cell.code);
      icon->SetPixmap(IconFor(cell.code));
      if (const CommandInfo* info = FindCommand(cell.code)) icon->setToolTip(info->hint);
      icon->installEventFilter(this);
      icon->setProperty("paletteIcon", true);
    }
    commandPages_->addTab(sheet, kPageTitles[static_cast<size_t>(page)]);
  }
  commandPages_->setCurrentIndex(1);
}

void TMainForm::BuildProcedures(QFrame* panel4) {
  trashBtn_ = new PictureBox(panel4, "TrashBtn", QRect(0, 0, 57, 201));
  trashBtn_->SetPixmap(&TrashPicture());
  trashBtn_->SetCentred(true);
  trashBtn_->installEventFilter(this);
  new BevelLine(panel4, "Bevel8", QRect(56, 0, 9, 201), false);
  for (int n = 1; n <= kProcedureCount; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    const QRect place(64, 8 + 32 * (n - 1), 25, 25);
    border_[i] = new ProcedureBorder(panel4, QStringLiteral("Border%1").arg(n), place);
    border_[i]->hide();
    procBtn_[i] = new PictureBox(panel4, QStringLiteral("Proc%1Btn").arg(n), place, n);
    procBtn_[i]->SetPixmap(&ProcedureButtonPicture(n));
    procBtn_[i]->installEventFilter(this);
    procImg_[i] = new PictureBox(panel4, QStringLiteral("ProcImg%1").arg(n),
                                 QRect(kStripLeft, kStripTop + kStripPitch * (n - 1), 674, 26), n);
    procImg_[i]->SetImage(&strips_[i]);
    procImg_[i]->installEventFilter(this);
  }
  stepImg_ = new PictureBox(panel4, "StepImg", QRect(96, 4, 25, 5));
  stepImg_->SetPixmap(&StepMarkerPicture());
  stepImg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  stepImg_->raise();
}

// ---------------------------------------------------------------------------
// Editing

void TMainForm::DrawStrip(int n) {
  QImage& strip = strips_[static_cast<size_t>(n - 1)];
  if (strip.isNull()) return;  // a refused start builds no controls
  QPainter painter(&strip);
  // A one-pixel black frame around a grey inside.
  painter.fillRect(QRect(0, 0, 674, 26), Qt::black);
  painter.fillRect(QRect(1, 1, 672, 24), QColor(128, 128, 128));
  const Kids_Proc& proc = program_.proc(n);
  for (int i = 1; i <= proc.actionCount; ++i) {
    if (const auto* pixmap = static_cast<const QPixmap*>(proc.action(i).icon))
      painter.drawPixmap(1 + 24 * (i - 1), 1, *pixmap);
  }
  painter.end();
  procImg_[static_cast<size_t>(n - 1)]->update();
}

void TMainForm::ShowProcedure(int n) {
  for (QWidget* b : border_) b->hide();
  if (n >= 1 && n <= kProcedureCount) border_[static_cast<size_t>(n - 1)]->show();
  currentProcedure_ = n;
}

bool TMainForm::InsertAction(int n, int index, const Kids_Action& action) {
  Kids_Proc& proc = program_.proc(n);
  if (proc.actionCount >= kMaxActions) return false;
  if (proc.actionCount < index) {
    proc.action(proc.actionCount + 1) = action;
  } else {
    for (int i = proc.actionCount; i >= index + 1; --i) proc.action(i + 1) = proc.action(i);
    proc.action(index + 1) = action;
  }
  ++proc.actionCount;
  DrawStrip(n);
  changed_ = true;
  return true;
}

void TMainForm::DeleteAction(int n, int p) {
  Kids_Proc& proc = program_.proc(n);
  if (p > proc.actionCount || p < 1) return;
  for (int i = p + 1; i <= proc.actionCount; ++i) proc.action(i - 1) = proc.action(i);
  --proc.actionCount;
  DrawStrip(n);
  changed_ = true;
}

void TMainForm::LoadIntoEditor(const std::string& fileName) {
  // A failed read leaves the edited program, its name and its changed flag
  // as they were.
  try {
    if (!LoadProgramKeeping(fileName, program_)) return;
  } catch (const RunError& e) {
    host().ShowError(e.what());
    return;
  }
  for (int n = 1; n <= kProcedureCount; ++n) {
    Kids_Proc& proc = program_.proc(n);
    for (int i = 1; i <= proc.actionCount; ++i) proc.action(i).icon = IconFor(proc.action(i).code);
    DrawStrip(n);
  }
  ShowProcedure(1);
  PlaceStepMarker(1, 1);
  ResetVariables();
  ResetEnvironments();
  ClearPicture();
  UpdatePicture();
  changed_ = false;
  currentFileName_ = fileName;
}

bool TMainForm::AskToSave() {
  switch (host().AskYesNoCancel("Program has changed. Do you want to save it?")) {
    case Host::Answer::Yes:
      // A cancelled save dialog goes on without saving; a save that failed
      // abandons the command so the program is not lost.
      return SaveWithDialog() != SaveOutcome::Failed;
    case Host::Answer::No:
      return true;
    case Host::Answer::Cancel:
      break;
  }
  return false;
}

void TMainForm::PlaceStepMarker(int n, int a) {
  const QRect strip = procImg_[static_cast<size_t>(n - 1)]->geometry();
  const QRect before = stepImg_->geometry();
  stepImg_->move(strip.left() + 24 * a - 16, strip.top() - 5);
  // The marker is placed just before the wait of slow mode or a single
  // step, during which no events are processed: paint it now, so the child
  // sees which action is about to run.
  if (stepImg_->isVisible()) stepImg_->parentWidget()->repaint(before.united(stepImg_->geometry()));
}

// ---------------------------------------------------------------------------
// Drag and drop, from mouse events

QWidget* TMainForm::TargetAt(QPoint globalPos) const {
  const QPoint local = mapFromGlobal(globalPos);
  if (!rect().contains(local)) return nullptr;
  return childAt(local);
}

bool TMainForm::TrashAccepts() const { return dragSource_.procedure != 0; }

void TMainForm::BeginPending(PictureBox* source, QPoint globalPos) {
  dragState_ = DragState::Pending;
  dragWidget_ = source;
  dragStart_ = globalPos;
}

void TMainForm::UpdateDragCursor(QPoint globalPos) {
  QWidget* target = TargetAt(globalPos);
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

void TMainForm::FinishDrag(QPoint globalPos) {
  // The drop may open the value dialog; the drag cursor must not stay on it.
  RestoreDragCursor();
  QWidget* target = TargetAt(globalPos);
  PictureBox* source = dragWidget_;
  for (int n = 1; n <= kProcedureCount; ++n) {
    PictureBox* strip = procImg_[static_cast<size_t>(n - 1)];
    if (target == strip && strip->isEnabled()) {
      StripDrop(n, strip->mapFromGlobal(globalPos).x(), source);
      return;
    }
  }
  if (target == trashBtn_ && TrashAccepts()) TrashDrop();
}

void TMainForm::EndDrag() {
  dragState_ = DragState::Idle;
  dragWidget_ = nullptr;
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

void TMainForm::StripDrop(int n, int x, PictureBox* source) {
  const int index = InsertionIndex(x);
  if (dragSource_.procedure == 0) {
    if (source == nullptr) return;
    Kids_Action action;
    action.code = source->tag();
    action.icon = source->pixmap();
    SetDefaultValues(action);
    if (valueForm_ != nullptr) {
      try {
        valueForm_->EditActionValues(action);
      } catch (const RunError& e) {
        host().ShowError(e.what());
        return;
      }
    }
    InsertAction(n, index, action);
    return;
  }
  const auto [s, p] = dragSource_;
  const Kids_Action copy = program_.proc(s).action(p);
  if (!InsertAction(n, index, copy)) return;
  if (copyOnDrop_) return;
  if (n == s && index <= p) {
    DeleteAction(s, p + 1);
  } else {
    DeleteAction(s, p);
  }
}

void TMainForm::TrashDrop() {
  if (dragSource_.procedure != 0) {
    DeleteAction(dragSource_.procedure, dragSource_.position);
  } else {
    host().ShowMessage("Impossible Drag");
  }
}

void TMainForm::StripMouseDown(int n, int x, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                               PictureBox* box, QPoint globalPos) {
  if (n < 1 || n > kProcedureCount) return;
  const int p = CellAt(x);
  Kids_Proc& proc = program_.proc(n);
  if (p > proc.actionCount) return;
  if (button == Qt::RightButton) {
    if (valueForm_ != nullptr) {
      try {
        valueForm_->EditActionValues(proc.action(p));
      } catch (const RunError& e) {
        // A colour value that is no whole number: nothing was edited.
        host().ShowError(e.what());
        return;
      }
    }
    changed_ = true;
    DrawStrip(n);
    return;
  }
  dragSource_ = {n, p};
  copyOnDrop_ = modifiers.testFlag(Qt::ControlModifier);
  BeginPending(box, globalPos);
}

bool TMainForm::PaletteOrStripMouse(PictureBox* box, QEvent* event) {
  QEvent::Type type = event->type();
  // The second press of a quick double click arrives as a double click only;
  // it is still a press that may begin a drag.
  if (type == QEvent::MouseButtonDblClick) type = QEvent::MouseButtonPress;
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* me = static_cast<QMouseEvent*>(event);
  const QPoint global = me->globalPosition().toPoint();
  switch (type) {
    case QEvent::MouseButtonPress: {
      if (dragState_ != DragState::Idle || box == trashBtn_) return true;
      if (box->property("paletteIcon").toBool()) {
        BeginPending(box, global);
      } else {
        StripMouseDown(box->tag(), me->position().toPoint().x(), me->button(), me->modifiers(), box, global);
      }
      return true;
    }
    case QEvent::MouseMove: {
      if (dragState_ == DragState::Pending && me->buttons() != Qt::NoButton &&
          (global - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
        dragState_ = DragState::Dragging;
      }
      if (dragState_ == DragState::Dragging) UpdateDragCursor(global);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (dragState_ == DragState::Dragging) FinishDrag(global);
      if (dragState_ != DragState::Idle) EndDrag();
      return true;
    }
    default:
      return false;
  }
}

bool TMainForm::PictureMouse(PictureBox* box, QEvent* event) {
  // A quick second click arrives as a double click instead of a press.
  if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress &&
      event->type() != QEvent::MouseButtonDblClick && event->type() != QEvent::MouseButtonRelease)
    return false;
  auto* me = static_cast<QMouseEvent*>(event);
  const QPoint at = me->position().toPoint();
  SetMousePosition(at.x(), at.y());
  const bool left = me->buttons().testFlag(Qt::LeftButton);
  const bool right = me->buttons().testFlag(Qt::RightButton);
  runState().leftButtonDown = left;
  runState().rightButtonDown = right;
  SetVariable("lmouse", Real6::From(left ? 1 : 0));
  SetVariable("rmouse", Real6::From(right ? 1 : 0));
  Q_UNUSED(box);
  return true;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* ke = static_cast<QKeyEvent*>(event);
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
    return false;  // the key is not consumed
  }
  auto* box = qobject_cast<PictureBox*>(watched);
  if (box != nullptr && box->window() == this && box != stepImg_) {
    if (box == smallImage_ || box == largeImage_) return PictureMouse(box, event);
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto it = std::find(procBtn_.begin(), procBtn_.end(), box);
      if (it != procBtn_.end()) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && box->rect().contains(me->position().toPoint()))
          ShowProcedure(box->tag());
        return true;
      }
    }
    if (std::find(procBtn_.begin(), procBtn_.end(), box) != procBtn_.end()) return false;
    return PaletteOrStripMouse(box, event);
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Keys

void TMainForm::FormKeyDown(int key) {
  if (key == Qt::Key_Escape && !stopBtn_->isChecked()) StopBtnClick();
}

void TMainForm::FormKeyPress(char key) { runState().lastKey = key; }

// ---------------------------------------------------------------------------
// Button bar

void TMainForm::NewBtnClick() {
  if (changed_ && !AskToSave()) return;
  ClearProgram(program_);
  ResetVariables();
  ResetEnvironments();
  ClearPicture();
  UpdatePicture();
  for (int n = 1; n <= kProcedureCount; ++n) DrawStrip(n);
  ShowProcedure(1);
  PlaceStepMarker(1, 1);
  changed_ = false;
  currentFileName_.clear();
}

void TMainForm::LoadBtnClick() {
  if (changed_ && !AskToSave()) return;
  const std::optional<QString> name = chooseOpen_(QString());
  if (!name || name->isEmpty()) return;
  EnterFolderOf(*name);
  LoadIntoEditor(FromQt(*name));
}

void TMainForm::SaveBtnClick() { SaveWithDialog(); }

TMainForm::SaveOutcome TMainForm::SaveWithDialog() {
  const std::optional<QString> name = chooseSave_(ToQt(currentFileName_));
  if (!name || name->isEmpty()) return SaveOutcome::Cancelled;
  EnterFolderOf(*name);
  const std::string fileName = FromQt(*name);
  try {
    if (!SaveProgram(fileName, program_)) return SaveOutcome::Failed;
  } catch (const RunError& e) {
    host().ShowError(e.what());
    return SaveOutcome::Failed;
  }
  changed_ = false;
  currentFileName_ = fileName;
  return SaveOutcome::Saved;
}

void TMainForm::PrintBtnClick() {
  if (printForm_ == nullptr) return;
  printForm_->ShowListing(BuildListing(program_));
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
  const QImage& image = PictureImage(CurrentPicture());
  if (!image.save(*name, "BMP")) host().ShowError("Cannot create file " + FromQt(*name));
}

void TMainForm::HelpBtnClick() {
  if (infoForm_ != nullptr) infoForm_->exec();
}

void TMainForm::QuitBtnClick() {
  StopBtnClick();
  if (changed_ && !AskToSave()) return;
  closeConfirmed_ = true;
  close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The frame's close box guards unsaved work the same way Quit does.
  if (!closeConfirmed_) {
    StopBtnClick();
    if (changed_ && !AskToSave()) {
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
    try {
      RunProgram(program_, currentProcedure_);
    } catch (const RunError& e) {
      host().ShowError(e.what());
    }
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

void TMainForm::RepaintNow() {
  PictureBox* shown = largeImage_ != nullptr && largeImage_->isVisible() ? largeImage_ : smallImage_;
  if (shown != nullptr) shown->repaint();
}

void TMainForm::UpdatePicture() {
  if (smallImage_ != nullptr) smallImage_->update();
  if (largeImage_ != nullptr) largeImage_->update();
}

}  // namespace tuvik::ui

#pragma once
// The main window: button bar, palette, the two pictures, the trash, the
// procedure buttons and the six strips, with the editor state behind them.

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/program.h"
#include "ui/editor/drag_controller.h"
#include "ui/editor/editor.h"
#include "ui/editor/file_dialogs.h"
#include "ui/palette/icons.h"
#include "ui/window/button_bar.h"
#include "ui/window/error_box.h"
#include "ui/window/key_presses.h"
#include "ui/window/shortcuts.h"
#include "ui/window/window_layout.h"

class QKeyEvent;
class QFrame;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace tuvik::ui {

class GuideWindow;
class Announcer;
class KeyEditor;
class KeyboardFocus;
class LivePicture;
class PictureBox;
class ProcedureButton;
class RunControls;
class RunMarks;
class StripView;
class InfoDialog;
class ListingWindow;
class ValueDialog;
class VariablesWindow;

// The screen must be this wide (logical pixels) for the window to start.
inline constexpr int kMinimumScreenWidth = 800;
bool screenWideEnough(int width);

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  using DragSource = DragController::Source;

  // Runs the start-up sequence. `screenWidth` < 0 asks the primary screen.
  // A refused start shows its message; the caller then ends the program.
  explicit MainWindow(const QStringList& arguments, int screenWidth = -1);
  ~MainWindow() override;

  bool startRefused() const { return refused_; }
  void setDialogs(InfoDialog* info, ValueDialog* value, ListingWindow* print);

  // Editor state.
  Editor& editor() { return *editor_; }
  Program& program() { return editor_->program(); }
  int currentProcedure() const { return editor_->currentProcedure(); }
  bool changed() const { return editor_->changed(); }
  void setChanged(bool changed) { editor_->setChanged(changed); }
  const std::string& currentFileName() const { return editor_->fileName(); }
  DragSource dragSource() const { return drag_->source(); }
  bool copyOnDrop() const { return drag_->copyOnDrop(); }

  // Editing.
  void showProcedure(int n) { editor_->setCurrentProcedure(n); }
  bool insertActionAt(int n, int index, const Action& action) {  // false when full
    return editor_->insert(n, index, action);
  }
  void deleteAction(int n, int p) { editor_->remove(n, p); }
  void loadIntoEditor(const std::string& fileName);
  bool askToSave() { return files_->askToSave(); }
  void placeStepMarker(int n, int a);
  const QImage& stripImage(int n) const;
  // The run has come to action a of strip n (frames it while paused).
  void actionReached(int n, int a);
  // A box is about to report an error of that action: the marker moves to
  // it and its cell is framed in red until the next run or edit.
  void pointAtRunError();
  // The listing line, with its place, of the action that the box about to
  // show reports; empty when the box reports none.
  QString takeReportedActionLine();
  // Opens the guide at the page about a message a run showed; false when
  // there is none.
  bool showMessageHelp(const QString& message);

  // Button bar.
  void onNewClicked();
  void onLoadClicked();
  void onSaveClicked();
  void onPrintClicked();
  void onSaveImgClicked();
  void onInfoClicked();
  void onQuitClicked();
  void onSlowClicked();
  void onFastClicked();
  void onStepClicked();
  void onStopClicked();
  void onPauseClicked();
  void onCursorClicked();
  void onScreenClicked();
  void onUndoClicked();
  void onRedoClicked();

  // The keyboard shortcuts: the keys, what they do and when.
  const ShortcutTable& shortcuts() const { return shortcuts_; }
  // The folder the Load and Save dialogs open in.
  QString dialogFolder() const { return files_->dialogFolder(); }
  void onVariablesClicked();
  // Null until first opened.
  VariablesWindow* variablesWindow() const { return variablesWindow_; }
  // The command guide, at a command's entry (0: the first page); made on
  // first use.
  void onHelpClicked();
  void showGuide(int code);
  GuideWindow* guideWindow() const { return guideWindow_; }
  // The strips' current place and the keys that edit there.
  KeyEditor& keyEditor() { return *keyEditor_; }
  KeyboardFocus& keyboardFocus() { return *focus_; }
  // Speaks run events to screen readers.
  Announcer& announcer() { return *announcer_; }
  // A box is about to show this error of the run.
  void announceRunError(const QString& text);
  // The command of the palette icon or strip action at a point of the
  // screen; 0 when there is none.
  int commandAt(QPoint global) const;

  // Keys seen before the focused control sees them.
  void onKeyDown(int key);
  void onKeyPress(char key);

  // Control states around a run.
  void runStarted();
  void runEnded();
  void updatePicture();
  // Paints the picture in view, and whatever else is waiting, at once.
  void repaintNow();

  // The whole window's zoom, in percent (one of the zoom steps).
  int zoom() const { return zoom_; }
  void setZoom(int percent);
  // Scrolls the window's contents so that `control` is in view (all of it
  // when it fits); the contents scroll only when the zoom makes them larger
  // than the screen.
  void revealControl(QWidget* control);
  // Starts at the zoom kept in the settings, at most the largest that fits
  // `available` (the screen when invalid), and keeps every change there.
  void rememberZoomAcrossStarts(QSize available = {});

  // The file dialogs; tests replace them. An empty result is a cancel.
  using FileChooser = FileDialogs::FileChooser;
  void setOpenChooser(FileChooser chooser) { files_->setOpenChooser(std::move(chooser)); }
  void setSaveChooser(FileChooser chooser) { files_->setSaveChooser(std::move(chooser)); }
  void setSaveImageChooser(FileChooser chooser) { files_->setSaveImageChooser(std::move(chooser)); }

 Q_SIGNALS:
  void zoomChanged(int percent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool handleZoomKey(const QKeyEvent& event);
  // The window at its zoomed size, bounded by its screen's free area.
  void fitIntoScreen();
  void makeGuide();
  // Puts the Variables window or the guide beside this one (see
  // placeBeside).
  void placeExtraWindow(QWidget& extra);
  void toggleVariables();
  // F1: the guide at the command under the mouse, or put away when it
  // already shows what F1 would show.
  void toggleGuide();
  // Shift+F8: the keys into the Variables window (opened if need be), or
  // back from it.
  void moveKeysToVariables();

  void buildButtonBar();
  void wirePalette(const PaletteParts& parts);
  void wireProcedures(const ProcedureParts& parts);
  void connectButton(QToolButton* button, void (MainWindow::*handler)());
  void buildKeyboard(const std::vector<PaletteIcon*>& icons);
  // Accessible names and descriptions in the window's language.
  void nameControls();
  // The listing line of action p of procedure n, for what is spoken.
  QString spokenAction(int n, int p) const;
  // A key of the shortcut table: acted on when it may, and kept from the
  // running program either way. False for any other key.
  bool handleShortcut(const QKeyEvent& event);
  void updateCaption();
  void updateHistoryButtons();
  void onPointerOverPicture(QPoint at, Qt::MouseButtons held);
  QWidget* targetAt(QPoint global) const;

  Editor* editor_ = nullptr;
  KeyEditor* keyEditor_ = nullptr;
  KeyboardFocus* focus_ = nullptr;
  // Ended with the window, before its widgets go and move the focus or the
  // scroll bars.
  std::vector<QMetaObject::Connection> followers_;
  Announcer* announcer_ = nullptr;
  // The control that had the keys when the run began.
  QPointer<QWidget> focusBeforeRun_;
  std::unique_ptr<FileDialogs> files_;
  std::unique_ptr<DragController> drag_;
  std::unique_ptr<RunControls> run_;
  bool refused_ = false;
  bool closeConfirmed_ = false;
  ShortcutTable shortcuts_;
  KeyPresses keys_;
  int zoom_ = 100;

  ButtonBar buttons_;
  std::array<StripView*, 6> strips_{};
  std::array<ProcedureButton*, 6> procedureButtons_{};
  std::array<QWidget*, 6> border_{};
  PictureBox* stepMarker_ = nullptr;
  std::unique_ptr<RunMarks> runMarks_;
  LivePicture* smallImage_ = nullptr;
  LivePicture* largeImage_ = nullptr;
  // The pictures' bitmaps as the picture boxes show them: QImages over the
  // same pixels, not copies.
  QImage smallView_;
  QImage largeView_;
  QScrollArea* scroll_ = nullptr;
  QWidget* contents_ = nullptr;
  QFrame* proceduresPanel_ = nullptr;
  QFrame* palettePanel_ = nullptr;
  QFrame* smallPanel_ = nullptr;
  QFrame* largePanel_ = nullptr;
  VariablesWindow* variablesWindow_ = nullptr;

  GuideWindow* guideWindow_ = nullptr;
  InfoDialog* infoForm_ = nullptr;
  ValueDialog* valueForm_ = nullptr;
  ListingWindow* listingWindow_ = nullptr;
};

}  // namespace tuvik::ui

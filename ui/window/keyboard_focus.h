#pragma once
// The main window from the keyboard: Tab, Shift+Tab and F6 go from area to
// area (the button bar, the palette's page tabs, the palette, the procedure
// buttons, the strips, the picture), the arrow keys move within an area,
// Enter and Space use what has the focus. A frame marks the focus (on a
// strip: the current place) once a key has moved it, so a window that only
// sees the mouse looks as it always has.

#include <QKeyCombination>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QPainter;
class QTabWidget;

namespace tuvik::ui {

class KeyEditor;
class PaletteIcon;
class ProcedureButton;
class StripView;

enum class FocusArea { Bar, Pages, Palette, Procedures, Strips, Picture };
inline constexpr int kFocusAreaCount = 6;

// The rectangle nearest to rects[from] in the direction of an arrow key,
// among those lying that way; `from` itself when none does. Nearness
// weighs the sideways distance double, so a row or column is kept.
int neighbourToward(const std::vector<QRect>& rects, int from, Qt::Key arrow);

// The area after (step 1) or before (step -1) `area`, going round.
FocusArea nextArea(FocusArea area, int step);

// The focus mark, drawn just inside `place`: a dark ring with a white one
// within, seen on grey, white and coloured ground alike. The zoom thickens
// it. The extra windows draw it around their own parts.
void paintFocusRing(QPainter& painter, QRect place, double zoom);

// The visible frame around the keyboard's focus.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* window);
  // Around `place`, in the window's pixels; the zoom thickens the frame.
  void frame(QRect place, double zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double zoom_ = 1;
};

struct FocusParts {
  std::vector<QWidget*> bar;  // left to right
  QTabWidget* pages = nullptr;
  std::vector<PaletteIcon*> icons;
  std::array<ProcedureButton*, 6> procedureButtons{};
  std::array<StripView*, 6> strips{};
  std::vector<QWidget*> pictures;  // the one shown takes the focus
};

class KeyboardFocus : public QObject {
  Q_OBJECT
 public:
  // `selectProcedure` does what a click on procedure button n does.
  KeyboardFocus(QWidget* window, FocusParts parts, KeyEditor& keys, std::function<void(int)> selectProcedure);

  // Acts on a key pressed in the window; false for keys it leaves alone.
  bool handleKey(const QKeyEvent& event);
  // The area of a control of the window; Bar for one outside every area.
  FocusArea areaOf(const QWidget* widget) const;
  // Gives the focus to the area's control last focused there, or its first
  // one that can take it; false when none can (all disabled).
  bool enterArea(FocusArea area);
  // Gives the focus back to `widget` once it can take it again, as at the
  // end of a run that locked it; on a strip the place is spoken again.
  void giveBack(QWidget* widget);
  // The frame shows from the first key that moved the focus on.
  bool frameShown() const { return frameShown_; }
  FocusFrame* frame() const { return frame_; }
  // Puts the frame back around the focus, after the zoom or a place moved.
  void reframe();

 private:
  std::vector<QWidget*> widgetsOf(FocusArea area) const;
  bool moveWithin(FocusArea area, QWidget* from, Qt::Key arrow);
  void focusWidget(QWidget* widget);
  void showFrame();
  // Tells screen readers the place on `strip`, which has the focus.
  void speakPlace(StripView* strip);

  QWidget* window_;
  FocusParts parts_;
  KeyEditor& keys_;
  std::function<void(int)> selectProcedure_;
  FocusFrame* frame_;
  std::array<QWidget*, kFocusAreaCount> last_{};
  bool frameShown_ = false;
  // Whether the place was spoken since a strip last got the focus.
  bool placeSpoken_ = false;
};

}  // namespace tuvik::ui

// Times a fast run in the real window: the whole run of a program file, the
// picture repaints during it, and the time from a click on Stop to the idle
// state. Usage: tuvik_run_timing PROGRAM.tvk [STOP_AFTER_MS [ZOOM_PERCENT [full|small [nocursor]]]]
// With "full" the run draws on the large picture; with "nocursor" the
// turtle's cursor is switched off, as the headless runner has it.
//        tuvik_run_timing PROGRAM.tvk variables|closed|open [PAIRS]
// The second form runs the program fast PAIRS times (5 by default) with the
// Variables window closed and open in turn, and compares the processor time
// of the two; "closed" or "open" runs it with the window only so, for
// counting instructions from outside (perf stat).
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "base/run_state.h"
#include "ui/dialogs/variables_window.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void postClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(at);
  QApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                             Qt::LeftButton, Qt::NoModifier));
  QApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                             Qt::NoButton, Qt::NoModifier));
}

// Processor time of this thread in milliseconds: steadier than the clock
// on the wall when the machine is shared.
double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int compareWithVariables(tuvik::ui::MainWindow& form, int pairs, const std::vector<bool>& order) {
  auto* fast = form.findChild<QToolButton*>("FastBtn");
  std::vector<double> closed, open;
  // A first run warms the caches and is not counted; the order flips from
  // pair to pair so that a drift of the machine weighs on both alike.
  fast->click();
  for (int i = 0; i < pairs; ++i) {
    std::vector<bool> turn = order;
    if (i % 2 == 1) std::reverse(turn.begin(), turn.end());
    for (const bool withWindow : turn) {
      if (withWindow) {
        form.onVariablesClicked();
      } else if (form.variablesWindow() != nullptr) {
        form.variablesWindow()->close();
      }
      const int before = form.variablesWindow() != nullptr ? form.variablesWindow()->refreshCount() : 0;
      const double start = threadMilliseconds();
      fast->click();
      const double used = threadMilliseconds() - start;
      (withWindow ? open : closed).push_back(used);
      const int refreshes =
          form.variablesWindow() != nullptr ? form.variablesWindow()->refreshCount() - before : 0;
      std::printf("%s: %.0f ms of processor time, %d refreshes of the variables\n",
                  withWindow ? "open  " : "closed", used, refreshes);
    }
  }
  if (closed.empty() || open.empty()) return 0;
  const double c = median(closed), o = median(open);
  std::printf("median: closed %.0f ms, open %.0f ms, %+.1f%%\n", c, o, (o - c) / c * 100);
  form.setChanged(false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM.tvk [STOP_AFTER_MS [ZOOM_PERCENT [full|small [nocursor]]]]\n",
                 argv[0]);
    return 2;
  }
  const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArray();
  const bool variables = mode == "variables" || mode == "closed" || mode == "open";
  const int stopAfter = argc > 2 && !variables ? std::atoi(argv[2]) : 300;
  tuvik::ui::WindowHost host;
  tuvik::ui::MainWindow form(QApplication::arguments().mid(0, 2));
  host.setMainWindow(&form);
  form.show();
  if (argc > 3 && !variables) form.setZoom(std::atoi(argv[3]));
  const bool full = !variables && argc > 4 && QByteArray(argv[4]) == "full";
  if (full) form.findChild<QToolButton*>("ScreenBtn")->click();
  if (!variables && argc > 5 && QByteArray(argv[5]) == "nocursor")
    form.findChild<QToolButton*>("CursorBtn")->click();
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  if (variables) {
    const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    if (mode == "variables") return compareWithVariables(form, pairs, {false, true});
    return compareWithVariables(form, pairs, {mode == "open"});
  }

  PaintCounter counter;
  form.findChild<QWidget*>(full ? "LargeImage" : "SmallImage")->installEventFilter(&counter);
  auto* fast = form.findChild<QToolButton*>("FastBtn");
  auto* stop = form.findChild<QToolButton*>("StopBtn");

  QElapsedTimer clock;
  clock.start();
  const double processorStart = threadMilliseconds();
  fast->click();
  const qint64 whole = clock.elapsed();
  std::printf("full run: %lld ms (%.0f ms of processor time), %d repaints of the picture\n",
              static_cast<long long>(whole), threadMilliseconds() - processorStart, counter.paints);

  qint64 clicked = -1;
  QTimer::singleShot(stopAfter, [&]() {
    clicked = clock.nsecsElapsed();
    postClick(stop);
  });
  clock.restart();
  fast->click();
  const qint64 idle = clock.nsecsElapsed();
  if (clicked < 0) {
    std::printf("stop: the run ended before the click\n");
  } else {
    std::printf("stop click to idle: %.3f ms (stopped after %lld ms)\n", (idle - clicked) / 1e6,
                static_cast<long long>(clicked / 1000000));
  }
  form.setChanged(false);
  return 0;
}

// Times a fast run in the real window: the whole run of a program file, the
// picture repaints during it, and the time from a click on Stop to the idle
// state. Usage: tuvik_run_timing PROGRAM.tvk [STOP_AFTER_MS [ZOOM_PERCENT [full]]]
// With "full" the run draws on the large picture.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "base/run_state.h"
#include "ui/main_window.h"
#include "ui/window_host.h"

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM.tvk [STOP_AFTER_MS [ZOOM_PERCENT [full]]]\n", argv[0]);
    return 2;
  }
  const int stopAfter = argc > 2 ? std::atoi(argv[2]) : 300;
  tuvik::ui::WindowHost host;
  tuvik::ui::MainWindow form(QApplication::arguments().mid(0, 2));
  host.setMainForm(&form);
  form.show();
  if (argc > 3) form.setZoom(std::atoi(argv[3]));
  const bool full = argc > 4 && QByteArray(argv[4]) == "full";
  if (full) form.findChild<QToolButton*>("ScreenBtn")->click();
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  PaintCounter counter;
  form.findChild<QWidget*>(full ? "LargeImage" : "SmallImage")->installEventFilter(&counter);
  auto* fast = form.findChild<QToolButton*>("FastBtn");
  auto* stop = form.findChild<QToolButton*>("StopBtn");

  QElapsedTimer clock;
  clock.start();
  fast->click();
  const qint64 whole = clock.elapsed();
  std::printf("full run: %lld ms, %d repaints of the picture\n", static_cast<long long>(whole),
              counter.paints);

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

// Bringing the picture onto the screen in a zoomed window: one repaint of
// the whole small or large picture control, at 100% and enlarged to 300%,
// as a fast run does at most once per display frame. Beside it, the
// window's time to show in English and in German.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QToolButton>
#include <memory>

#include "base/translation.h"
#include "draw/canvas.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"

namespace tuvik {
namespace {

// The window needs an application; one for the whole benchmark program.
QApplication& application() {
  static int argc = 1;
  static char name[] = "tuvik_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication& app = *new QApplication(argc, argv);
  return app;
}

// A benchmark that draws text or a metafile gets this same application,
// made when the core first asks for one.
[[maybe_unused]] const bool kApplicationOnDemand = [] {
  setGuiApplicationMaker([] { application(); });
  return true;
}();

void BM_PictureRepaint(benchmark::State& state) {
  application();
  const int zoom = static_cast<int>(state.range(0));
  const bool large = state.range(1) != 0;
  ui::WindowHost host;
  ui::MainWindow form(QStringList{"tuvik"});
  host.setMainWindow(&form);
  if (large) form.findChild<QToolButton*>("ScreenBtn")->click();
  form.setZoom(zoom);
  QWidget* picture = form.findChild<QWidget*>(large ? "LargeImage" : "SmallImage");
  // Something on the picture, so the painting is not of a blank image.
  pictureImage(large ? PictureId::Large : PictureId::Small).fill(QColor(40, 120, 200));
  QImage screen(picture->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    picture->render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(QStringLiteral("%1 at %2%").arg(large ? "large" : "small").arg(zoom).toStdString());
}
BENCHMARK(BM_PictureRepaint)->ArgsProduct({{100, 200, 300}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Choosing the language (its catalogue and Qt's own), building the main
// window and showing it, as a start of the program does.
void BM_WindowToShow(benchmark::State& state) {
  application();
  const char* code = state.range(0) == 0 ? "en" : "de";
  for (auto _ : state) {
    useLanguage(code);
    ui::WindowHost host;
    auto form = std::make_unique<ui::MainWindow>(QStringList{"tuvik"});
    host.setMainWindow(form.get());
    form->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form->isVisible());
    state.PauseTiming();
    form.reset();
    useLanguage("en");
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetLabel(code);
}
BENCHMARK(BM_WindowToShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuvik

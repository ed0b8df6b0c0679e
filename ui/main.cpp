// The desktop program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tuvik");
  QWidget window;
  window.setWindowTitle("Tuvik: Sketchbench");
  window.setFixedSize(778, 536);
  window.show();
  return QApplication::exec();
}

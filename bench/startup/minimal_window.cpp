// The yardstick for the start-up benchmark: a Qt Widgets program with one empty window of the
// main window's size and nothing else. With the argument --text the window shows one line of
// text, which adds what any program pays to load the font system.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(571, 402);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* label = new QLabel(QStringLiteral("Weights"), &window);
    label->move(10, 12);
  }
  window.show();
  return application.exec();
}

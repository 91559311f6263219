// The yardstick of the program's start: an empty Qt window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Fenêtre vide");
  window.resize(604, 387);
  window.show();
  return QApplication::exec();
}

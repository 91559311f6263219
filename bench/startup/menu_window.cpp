// The second yardstick of the program's start: the empty window with only a menu bar of the main
// window's titles above it. What it takes beyond the empty window is what the toolkit spends on
// the first text a window shows (the system's fonts, their shaping), which any window with a
// menu pays.
#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Fenêtre et menus");
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(&window);
  layout->setMenuBar(bar);
  for (const char* title :
       {"Fichier", "Torvex Logiques", "Torvex Arithmétiques", "Torvex à deux joueurs", "A propos"})
    bar->addMenu(title)->addAction("Fermer");
  auto* surface = new QWidget(&window);
  surface->setFixedSize(604, 387);
  layout->addWidget(surface);
  window.show();
  return QApplication::exec();
}

// Starts Torvex: the application object, the ties between the folders, then the event loop.
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "install.h"
#include "platform/application.h"

namespace {
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs(
        "Torvex a besoin d'un écran graphique : aucun affichage n'est disponible "
        "(DISPLAY et WAYLAND_DISPLAY ne sont pas définis).\n",
        stderr);
    return 2;
  }
  platform::InitGui(argc, argv);
  app& a = CreateApp();
  a.MenuBar = MainMenu::instance();
  Torvex::Installer();
  return platform::Run(a, [] { MainWindow::instance(); });
}

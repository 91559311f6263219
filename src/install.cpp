#include "install.h"

#include "app/app.h"
#include "games/catalogue.h"
#include "host/work_window.h"
#include "menus/menus.h"

namespace Torvex {

void Installer() {
  EnregistrerJeux();
  App().onMainWindowOpen = [] { Menus::CreateMainMenu(); };
  App().onMainWindowClose = [] {
    if (auto w = App().wnd) w->Close();
  };
  WorkWindow::hooks().removeGameMenus = [] { Menus::RetirerMenusDuJeu(); };
  WorkWindow::hooks().rebuildMainMenus = [] { Menus::ReconstruireMenusPrincipaux(); };
}

}  // namespace Torvex

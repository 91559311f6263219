// The game windows' menu bar: "Jeu" and "Règles du Jeu", one bar shown by every game window;
// a game's size and level menus are inserted before them.
#pragma once

#include <memory>

#include "platform/menu.h"

class WorkBar : public platform::MenuItem {
 public:
  WorkBar();
  /// The one bar of the whole run, made on the first call.
  static std::shared_ptr<WorkBar> instance();
  void Jeu();
  void HelpMenu();
};

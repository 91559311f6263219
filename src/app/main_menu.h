// The main window's menu bar: its own menu "A propos"; the game menus are inserted before it.
#pragma once

#include "platform/menu.h"

class MainMenu : public platform::MenuItem {
 public:
  MainMenu();
  /// The one bar of the whole run, made on the first call.
  static std::shared_ptr<MainMenu> instance();
  void AproposMenu();
};

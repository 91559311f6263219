// The program's first window and its home: a backdrop with the green banner, and the main menu
// bar from whose game menus the player opens a game window.
#pragma once

#include <memory>
#include <string>

#include "platform/menu.h"
#include "platform/window.h"

class MainWindow : public platform::Window {
 public:
  /// The main window; when none is open, a new one is made and opened. While the main window
  /// is closing, that window is returned (and showing it does nothing).
  static std::shared_ptr<MainWindow> instance();
  /// The window if one exists, open or closing, without making one.
  static std::shared_ptr<MainWindow> existing();

  platform::MenuItemPtr AproposMenu() const;
  platform::MenuItemPtr Prog() const;
  platform::MenuItemPtr Credits() const;

  bool Credits_Action();
  bool Prog_Action();

  /// The texts of the two about boxes.
  static std::string CreditsText();
  static std::string ProgText(int day, int month, int year);

 protected:
  void Layout() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_Paint(platform::Graphics& g) override;
  void Event_EnableMenuItems() override;
};

/// The backdrop picture, loaded from the resource folder on first use.
std::shared_ptr<platform::Picture> GrandDe();

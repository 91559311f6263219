#include "app/main_menu.h"

#include <memory>

namespace {
platform::MenuItemPtr Item(const std::string& name, const std::string& text) {
  auto item = std::make_shared<platform::MenuItem>(text, name);
  item->AutoEnable = true;
  item->setVisible(true);
  item->KeyboardShortcut.clear();
  return item;
}
}  // namespace

MainMenu::MainMenu() : platform::MenuItem("", "MainMenu") {}

std::shared_ptr<MainMenu> MainMenu::instance() {
  static std::shared_ptr<MainMenu> bar = [] {
    auto b = std::make_shared<MainMenu>();
    b->AproposMenu();
    return b;
  }();
  return bar;
}

void MainMenu::AproposMenu() {
  append(Item("AproposMenu", "A propos"));
  child("AproposMenu")->append(Item("Credits", "Crédits"));
  child("AproposMenu")->append(Item("Prog", "Programmation"));
}

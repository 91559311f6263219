#include "host/work_bar.h"

namespace {
platform::MenuItemPtr Item(const std::string& name, const std::string& text) {
  auto item = std::make_shared<platform::MenuItem>(text, name);
  item->AutoEnable = true;
  item->setVisible(true);
  return item;
}
}  // namespace

WorkBar::WorkBar() : platform::MenuItem("", "WorkBar") {}

std::shared_ptr<WorkBar> WorkBar::instance() {
  static std::shared_ptr<WorkBar> bar = [] {
    auto b = std::make_shared<WorkBar>();
    b->Jeu();
    b->HelpMenu();
    return b;
  }();
  return bar;
}

void WorkBar::Jeu() {
  append(Item("Jeu", "Jeu"));
  for (const auto& [name, text] : {std::pair{"JeuNouveau", "Nouveau"},
                                   {"JeuValider", "Valider"},
                                   {"JeuRecommencer", "Recommencer"},
                                   {"CloseGame", "Fermer"}})
    child("Jeu")->append(Item(name, text));
}

void WorkBar::HelpMenu() {
  append(Item("HelpMenu", "Règles du Jeu"));
  child("HelpMenu")->append(Item("Afficher", "Afficher"));
}

// The game menus: "Fichier" and the three game-family menus of the main window, the size and
// level menus of the chosen game in the game windows' bar, and their check marks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/jeux.h"
#include "platform/menu.h"

namespace Menus {

/// The item of "Fichier": "Fermer" quits the program.
class FileItem : public platform::MenuItem {
 public:
  FileItem(const std::string& text, std::int64_t index);
  bool Event_Action() override;
  void Event_EnableMenu() override { setEnabled(true); }
};

/// An item of a game-family menu: picking it opens a game window for its game.
class FamilyItem : public platform::MenuItem {
 public:
  FamilyItem(Torvex::Famille famille, const std::string& text, std::int64_t index);
  bool Event_Action() override;
  void Event_EnableMenu() override { setEnabled(true); }

 private:
  Torvex::Famille famille_;
};

/// An item of a size menu ("Tai" + index) or of a level menu ("Niv" + index).
class TaiItem : public platform::MenuItem {
 public:
  TaiItem(const std::string& text, std::int64_t index);
  bool Event_Action() override;
};
class NivItem : public platform::MenuItem {
 public:
  NivItem(const std::string& text, std::int64_t index);
  bool Event_Action() override;
};

/// The module's menus and items, as the builds leave them.
struct Etat {
  platform::MenuItemPtr FileMenu, CloseFile, LogiMenu, ArithmMenu, DuoMenu;
  std::array<platform::MenuItemPtr, 2> Logi;
  std::array<platform::MenuItemPtr, 10> Arithm;
  std::array<platform::MenuItemPtr, 3> Duo;
  platform::MenuItemPtr TailleMenu, tai1, tai2, Tai3;
  platform::MenuItemPtr NivMenu, Niv1, Niv2, Niv3;
};
Etat& etat();

void CreateMainMenu();
void CreateFileMenu();
void CreateLogiMenu();
void CreateArithmMenu();
void CreateDuoMenu();

void CreateTaiItem(const std::string& id, std::int64_t position);
void CreateNivItem(const std::string& id, std::int64_t position);
void DestroyTaiItem();
void DestroyNivItem();

/// Moves the check mark of the size (level) menu to item k, for the identifiers of a known
/// group; does nothing for any other identifier.
void CocherTailleMenu(const std::string& id, std::int64_t k);
void CocherNiveauMenu(const std::string& id, std::int64_t k);

/// What a game window's close asks of the menus: remove the game's menus, then rebuild the
/// main window's game menus.
void RetirerMenusDuJeu();
void ReconstruireMenusPrincipaux();

}  // namespace Menus

#include "menus/menus.h"

#include <initializer_list>
#include <string_view>

#include "app/app.h"
#include "app/main_menu.h"
#include "host/work_bar.h"
#include "host/work_window.h"
#include "platform/window.h"

namespace Menus {

namespace {

bool Dans(std::string_view id, std::initializer_list<std::string_view> ids) {
  for (auto i : ids)
    if (i == id) return true;
  return false;
}

constexpr std::string_view Prefixe(Torvex::Famille f) {
  switch (f) {
    case Torvex::Famille::Logi:
      return "Logi";
    case Torvex::Famille::Arithm:
      return "Arith";
    case Torvex::Famille::Duo:
      return "Duo";
  }
  return "";
}

const Torvex::JeuDef* Ligne(Torvex::Famille f, std::int64_t index) {
  for (const auto& j : Torvex::kJeux)
    if (j.famille == f && j.index == index) return &j;
  return nullptr;
}

void Cocher(const std::array<platform::MenuItemPtr*, 3>& items, int count, std::int64_t k) {
  for (int i = 0; i < count; ++i)
    platform::NotNil(*items[static_cast<std::size_t>(i)])->setChecked(false);
  if (k >= 0 && k < count) platform::NotNil(*items[static_cast<std::size_t>(k)])->setChecked(true);
}

void CreateFamily(Torvex::Famille f, std::int64_t position, platform::MenuItemPtr& menu,
                  platform::MenuItemPtr* items, int count) {
  menu = std::make_shared<platform::MenuItem>(std::string(Torvex::TitreFamille(f)));
  for (int i = 0; i < count; ++i) {
    const auto* j = Ligne(f, i);
    items[i] = std::make_shared<FamilyItem>(f, std::string(j ? j->texteMenu : ""), i);
  }
  for (int i = 0; i < count; ++i) menu->append(items[i]);
  MainMenu::instance()->insert(position, menu);
}

}  // namespace

Etat& etat() {
  static Etat e;
  return e;
}

// Items ---------------------------------------------------------------------------------------

FileItem::FileItem(const std::string& text, std::int64_t index) : MenuItem(text, "File" + text) {
  setIndex(index);
}

bool FileItem::Event_Action() {
  if (Index() == 0) platform::Application::Quit(0);
  return true;
}

FamilyItem::FamilyItem(Torvex::Famille famille, const std::string& text, std::int64_t index)
    : MenuItem(text, std::string(Prefixe(famille)) + text), famille_(famille) {
  setIndex(index);
}

bool FamilyItem::Event_Action() {
  const auto* j = Ligne(famille_, Index());
  if (!j) return false;
  // One game window at a time: the one still open closes first, as its "Fermer" would, so
  // that its game and its menus go with it before the new game's come.
  if (auto open = App().wnd; open && open->isOpen()) open->CloseGame_Action();
  const std::string id(j->id);
  App().NomJeu = id;
  App().wnd = platform::Window::Create<WorkWindow>();
  const bool taille = j->tailles.count > 0;
  if (taille) CreateTaiItem(id, 0);
  if (j->niveaux.count > 0) CreateNivItem(id, taille ? 1 : 0);
  for (int i = 0; i <= j->champsEditables; ++i) App().wnd->EditF(i).setReadOnly(false);
  return false;
}

TaiItem::TaiItem(const std::string& text, std::int64_t index)
    : MenuItem(text, "Tai" + std::to_string(index)) {
  setIndex(index);
}

bool TaiItem::Event_Action() {
  const std::int64_t i = Index();
  if (i < 0 || i > 9) return false;
  App().Taille = i + 3;
  CocherTailleMenu(App().NomJeu, i);
  if (Dans(App().NomJeu, {"JeuHexa", "JeuRet", "JeuDecoP", "JeuDecoS", "JeuPrCro", "JeuPrCub",
                          "JeuPrLies", "JeuCompTre", "JeuMurS", "JeuMurP", "JeuMoy", "JeuJuniper"}))
    Torvex::AfficherJeuAlea();
  return true;
}

NivItem::NivItem(const std::string& text, std::int64_t index)
    : MenuItem(text, "Niv" + std::to_string(index)) {
  setIndex(index);
}

bool NivItem::Event_Action() {
  const std::int64_t i = Index();
  if (i < 0 || i > 9) return false;
  App().niveau = i + 3;
  CocherNiveauMenu(App().NomJeu, i);
  if (Dans(App().NomJeu, {"JeuDecoP", "JeuDecoS", "JeuPrCro", "JeuPrCub", "JeuPrLies", "JeuMoy",
                          "JeuJuniper", "JeuSmileys", "JeuInterdit"}))
    Torvex::AfficherJeuAlea();
  return true;
}

// The main window's menus -----------------------------------------------------------------------

void CreateMainMenu() {
  CreateFileMenu();
  CreateLogiMenu();
  CreateArithmMenu();
  CreateDuoMenu();
}

void CreateFileMenu() {
  auto& e = etat();
  e.CloseFile = std::make_shared<FileItem>("Fermer", 0);
  e.FileMenu = std::make_shared<platform::MenuItem>("Fichier");
  e.FileMenu->append(e.CloseFile);
  MainMenu::instance()->insert(0, e.FileMenu);
}

void CreateLogiMenu() {
  auto& e = etat();
  CreateFamily(Torvex::Famille::Logi, 1, e.LogiMenu, e.Logi.data(), 2);
}

void CreateArithmMenu() {
  auto& e = etat();
  CreateFamily(Torvex::Famille::Arithm, 2, e.ArithmMenu, e.Arithm.data(), 10);
}

void CreateDuoMenu() {
  auto& e = etat();
  CreateFamily(Torvex::Famille::Duo, 3, e.DuoMenu, e.Duo.data(), 3);
}

// The size and level menus ----------------------------------------------------------------------

namespace {
template <class Item>
void CreateMenu(const Torvex::MenuJeu& def, std::int64_t position, platform::MenuItemPtr& menu,
                const std::array<platform::MenuItemPtr*, 3>& items) {
  menu = std::make_shared<platform::MenuItem>(std::string(def.titre));
  WorkBar::instance()->insert(position, menu);
  for (int i = 0; i < def.count; ++i)
    *items[static_cast<std::size_t>(i)] =
        std::make_shared<Item>(std::string(def.items[static_cast<std::size_t>(i)]), i);
  for (int i = 0; i < def.count; ++i) menu->append(*items[static_cast<std::size_t>(i)]);
}

void DestroyMenu(platform::MenuItemPtr& menu, const std::string& prefix) {
  auto m = platform::NotNil(menu);
  for (std::int64_t i = m->count() - 1; i >= 0; --i)
    if (auto c = m->child(prefix + std::to_string(i))) m->remove(c);
  m->close();
  WorkBar::instance()->remove(m);
  menu.reset();
}
}  // namespace

void CreateTaiItem(const std::string& id, std::int64_t position) {
  const auto* j = Torvex::TrouverJeu(id);
  if (!j || j->tailles.count == 0) return;
  auto& e = etat();
  CreateMenu<TaiItem>(j->tailles, position, e.TailleMenu, {&e.tai1, &e.tai2, &e.Tai3});
}

void CreateNivItem(const std::string& id, std::int64_t position) {
  const auto* j = Torvex::TrouverJeu(id);
  if (!j || j->niveaux.count == 0) return;
  auto& e = etat();
  CreateMenu<NivItem>(j->niveaux, position, e.NivMenu, {&e.Niv1, &e.Niv2, &e.Niv3});
}

void DestroyTaiItem() {
  DestroyMenu(etat().TailleMenu, "Tai");
}
void DestroyNivItem() {
  DestroyMenu(etat().NivMenu, "Niv");
}

void CocherTailleMenu(const std::string& id, std::int64_t k) {
  auto& e = etat();
  if (Dans(id, {"JeuHexa", "JeuRet", "JeuDeco", "JeuPrCub", "JeuPrLies", "JeuCompTre", "JeuMurS"}))
    Cocher({&e.tai1, &e.tai2, &e.Tai3}, 3, k);
  else if (Dans(id, {"JeuPrCro", "JeuMurP", "JeuMoy"}))
    Cocher({&e.tai1, &e.tai2, &e.Tai3}, 2, k);
}

void CocherNiveauMenu(const std::string& id, std::int64_t k) {
  auto& e = etat();
  if (Dans(id, {"JeuDeco", "JeuMoy", "JeuInterdit"}))
    Cocher({&e.Niv1, &e.Niv2, &e.Niv3}, 3, k);
  else if (Dans(id, {"JeuPrCro", "JeuPrCub", "JeuPrLies", "JeuGril", "JeuSmileys"}))
    Cocher({&e.Niv1, &e.Niv2, &e.Niv3}, 2, k);
}

void RetirerMenusDuJeu() {
  if (etat().TailleMenu) DestroyTaiItem();
  if (etat().NivMenu) DestroyNivItem();
}

void ReconstruireMenusPrincipaux() {
  auto bar = MainMenu::instance();
  for (std::int64_t p = 3; p >= 0; --p)
    if (p < bar->count()) bar->remove(p);
  CreateMainMenu();
}

}  // namespace Menus

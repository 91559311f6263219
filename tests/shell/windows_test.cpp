// One game window at a time: whatever the order in which the game windows, the figures window
// and the main window are opened and closed, each bar holds its own menus once, and no menu of
// a game outlives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "host/jeux.h"
#include "host/work_bar.h"
#include "host/work_window.h"
#include "platform/window.h"
#include "support/player.h"

namespace {

using Texts = std::vector<std::string>;

const Texts kMainBar = {"Fichier", "Torvex Logiques", "Torvex Arithmétiques",
                        "Torvex à deux joueurs", "A propos"};

const Torvex::JeuDef& Def(const std::string& menuText) {
  for (const auto& j : Torvex::kJeux)
    if (j.texteMenu == menuText) return j;
  throw std::runtime_error("no game " + menuText);
}

/// The bar of a game's window: its size and level menus, then the window's own two.
Texts GameBar(const Torvex::JeuDef& j) {
  Texts out;
  if (j.tailles.count > 0) out.emplace_back(j.tailles.titre);
  if (j.niveaux.count > 0) out.emplace_back(j.niveaux.titre);
  out.insert(out.end(), {"Jeu", "Règles du Jeu"});
  return out;
}

std::vector<std::shared_ptr<WorkWindow>> OpenGameWindows() {
  std::vector<std::shared_ptr<WorkWindow>> out;
  for (const auto& w : platform::Window::OpenWindows())
    if (auto g = std::dynamic_pointer_cast<WorkWindow>(w)) out.push_back(g);
  return out;
}

Texts Titles(const platform::MenuItemPtr& bar) {
  Texts out;
  for (const auto& m : bar->children()) out.push_back(m->Text());
  return out;
}

struct Step {
  enum Kind { Open, Fermer, CloseBox, CloseMain, Help, CloseFigures } kind;
  std::string game;  // for Open: the item's text
};

/// Plays the steps and reads both bars after each.
void Play(const std::vector<Step>& steps) {
  player::Player p;
  p.openFails = false;
  std::string current;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i) + " " + s.game);
    switch (s.kind) {
      case Step::Open: {
        auto main = MainWindow::existing();
        ASSERT_TRUE(main);
        ASSERT_TRUE(
            p.pick({std::string(Torvex::TitreFamille(Def(s.game).famille)), s.game}, main.get()));
        current = s.game;
        break;
      }
      case Step::Fermer:
        ASSERT_TRUE(p.pick({"Jeu", "Fermer"}, App().wnd.get()));
        current.clear();
        break;
      case Step::CloseBox:
        p.closeBox(*App().wnd);
        current.clear();
        break;
      case Step::CloseMain:
        p.closeBox(*MainWindow::existing());
        current.clear();
        break;
      case Step::Help:
        ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}, App().wnd.get()));
        p.takeDialogs();
        break;
      case Step::CloseFigures:
        ASSERT_TRUE(App().hw1);
        p.closeBox(*App().hw1);
        break;
    }
    p.settle();
    const auto games = OpenGameWindows();
    ASSERT_LE(games.size(), 1u);
    if (auto main = MainWindow::existing(); main && main->isOpen()) {
      EXPECT_EQ(p.menuBar(main.get()), kMainBar);
    }
    if (current.empty()) {
      EXPECT_TRUE(games.empty());
      // With no game, the game windows' bar holds only its own two menus.
      EXPECT_EQ(Titles(WorkBar::instance()), (Texts{"Jeu", "Règles du Jeu"}));
    } else {
      ASSERT_EQ(games.size(), 1u);
      EXPECT_EQ(games[0], App().wnd);
      EXPECT_EQ(p.menuBar(games[0].get()), GameBar(Def(current)));
      EXPECT_EQ(games[0]->Title(), std::string(Def(current).titre));
    }
  }
}

}  // namespace

TEST(OneGameWindow, PickingAGameClosesTheOpenOneAndEachBarHoldsItsOwnMenus) {
  using S = Step;
  const std::vector<std::vector<Step>> sequences = {
      // Sums, then the grid window from the main window; one closed with "Fermer", the other
      // with its close box; then the means game.
      {{S::Open, "Décodage de sommes"},
       {S::Open, "Fenêtre sur grille"},
       {S::Fermer, ""},
       {S::Open, "Décodage de sommes"},
       {S::CloseBox, ""},
       {S::Open, "Moyennes arithmétiques"},
       {S::Open, "Murs additifs"},
       {S::Open, "Hexagones"},
       {S::Fermer, ""}},
      // The cube, then games without menus or with other ones.
      {{S::Open, "Produits en cube"},
       {S::Open, "Le jeu de Juniper Green"},
       {S::Open, "Produits en cube"},
       {S::Open, "Compléter un treillis"},
       {S::CloseBox, ""},
       {S::Open, "Les triplets de Smiley"},
       {S::Open, "Le nombre interdit"},
       {S::Fermer, ""}},
      // The figures window, closed before or with its game.
      {{S::Open, "Fenêtre sur grille"},
       {S::Help, ""},
       {S::CloseFigures, ""},
       {S::Help, ""},
       {S::Open, "Retournements"},
       {S::Open, "Fenêtre sur grille"},
       {S::Help, ""},
       {S::Fermer, ""}},
  };
  for (const auto& seq : sequences) Play(seq);
}

TEST(OneGameWindow, ClosingTheMainWindowEndsWithNoWindowAndNoSecondMainWindow) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  auto hexa = App().wnd;
  ASSERT_TRUE(
      p.pick({"Torvex Arithmétiques", "Murs multiplicatifs"}, MainWindow::existing().get()));
  auto walls = App().wnd;
  EXPECT_FALSE(hexa->isOpen());
  EXPECT_TRUE(walls->isOpen());
  auto main = MainWindow::existing();
  p.closeBox(*main);
  p.settle();
  EXPECT_FALSE(walls->isOpen());
  EXPECT_FALSE(main->isOpen());
  EXPECT_TRUE(platform::Window::OpenWindows().empty());
  EXPECT_EQ(Titles(WorkBar::instance()), (Texts{"Jeu", "Règles du Jeu"}));
}

TEST(OneGameWindow, ACommandActsOnTheWindowItWasPickedIn) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  ASSERT_TRUE(p.pick({"Taille", "Grille 2-3-2"}));
  auto first = App().wnd;
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Retournements"}, MainWindow::existing().get()));
  auto second = App().wnd;
  // The first window went, with its game: nothing picked there reaches the second.
  EXPECT_FALSE(first->isOpen());
  EXPECT_FALSE(App().currentjeu);
  EXPECT_FALSE(p.pick({"Jeu", "Fermer"}, first.get()));
  EXPECT_TRUE(second->isOpen());
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}, second.get()));
  EXPECT_TRUE(App().currentjeu);
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}, second.get()));
  EXPECT_FALSE(second->isOpen());
  EXPECT_FALSE(App().currentjeu);
}

TEST(OneGameWindow, NouveauBeforeAnyPickChecksTheSizeAndLevelInUse) {
  for (const auto& j : Torvex::kJeux) {
    if (j.tailles.count == 0 && j.niveaux.count == 0) continue;
    SCOPED_TRACE(std::string(j.id));
    player::Player p;
    ASSERT_TRUE(p.pick({std::string(Torvex::TitreFamille(j.famille)), std::string(j.texteMenu)}));
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    for (const Torvex::MenuJeu* m : {&j.tailles, &j.niveaux}) {
      int marks = 0;
      for (int i = 0; i < m->count; ++i)
        marks +=
            p.checked({std::string(m->titre), std::string(m->items[static_cast<std::size_t>(i)])});
      EXPECT_EQ(marks, m->count > 0 ? 1 : 0) << m->titre;
    }
  }
}

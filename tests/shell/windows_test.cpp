// One game window at a time: whatever the order in which the game windows, the figures window
// and the main window are opened and closed, each bar holds its own menus once, and no menu of
// a game outlives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/smileys/jeu_smileys.h"
#include "host/jeux.h"
#include "host/work_bar.h"
#include "host/work_window.h"
#include "platform/window.h"
#include "shapes/grille.h"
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

namespace {

/// The item of each of its menus that the current game plays, read from its board, its numbers
/// or the code it copied and plays from; -1 for a menu it has not, -2 for what no item gives.
struct EnJeu {
  int taille = -1, niveau = -1;
};

int Item(std::int64_t code, const Torvex::MenuJeu& m) {
  return code >= 0 && code < m.count ? static_cast<int>(code) : -2;
}

EnJeu ItemsEnJeu(const Torvex::JeuDef& j) {
  const auto& jeu = *App().currentjeu;
  const std::string id(j.id);
  EnJeu e;
  if (j.tailles.count > 0) e.taille = Item(jeu.taille - 3, j.tailles);
  if (j.niveaux.count > 0) e.niveau = Item(jeu.Niveau - 3, j.niveaux);
  if (id == "JeuPrCro") {
    const auto& g = dynamic_cast<const Torvex::JeuPrCro&>(jeu);
    e.taille = Item(Torvex::ncol - 3, j.tailles);  // 3x3 or 3x4
    e.niveau = g.prime(2) == 5 ? 1 : 0;            // 2 3 5 7 ..., or whole numbers in a row
  } else if (id == "JeuPrCub") {
    const auto& g = dynamic_cast<const Torvex::JeuPrCub&>(jeu);
    // Each net has its fourth square elsewhere: 3, -1 or 2 squares right of its first.
    const auto dx = std::lround((g.bq(3).x - g.bq(0).x) / g.cot);
    e.taille = dx == 3 ? 0 : dx == -1 ? 1 : dx == 2 ? 2 : -2;
    e.niveau = g.facteurs(0) == 2 ? 1 : 0;  // 2 3 5 ... 19, or 1 to 8
  } else if (id == "JeuPrLies") {
    e.taille = Item(Torvex::nlig - 3, j.tailles);
  } else if (id == "JeuSmileys") {
    const auto n = dynamic_cast<const Torvex::JeuSmileys&>(jeu).ncartes;
    e.niveau = n == 27 ? 0 : n == 81 ? 1 : -2;
  }
  return e;
}

/// The identifiers of the games that have a size or a level menu.
std::vector<std::string> GamesWithMenus() {
  std::vector<std::string> out;
  for (const auto& j : Torvex::kJeux)
    if (j.tailles.count > 0 || j.niveaux.count > 0) out.emplace_back(j.id);
  return out;
}

/// Picks an item of a game's menu; a pick that only records the code (the grid window's level)
/// is followed by "Nouveau", so that a game is played.
void PickAndPlay(player::Player& p, const Torvex::MenuJeu& m, int item) {
  ASSERT_TRUE(p.pick({std::string(m.titre), std::string(m.items[static_cast<std::size_t>(item)])}));
  if (!App().currentjeu) {
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  }
}

void Open(player::Player& p, const Torvex::JeuDef& j) {
  ASSERT_TRUE(p.pick({std::string(Torvex::TitreFamille(j.famille)), std::string(j.texteMenu)},
                     MainWindow::existing().get()));
}

struct CheckMarks : ::testing::TestWithParam<std::string> {};

}  // namespace

// The first game is played with each item of its menus and closed; the next is opened and
// started with "Nouveau" or with a pick of the last item of one of its menus. Each menu of the
// next game then checks one item, the one it plays.
TEST_P(CheckMarks, EachMenuChecksTheItemInPlayWhateverGameWasPlayedBefore) {
  const auto& a = *Torvex::TrouverJeu(GetParam());
  player::Player p;
  for (const Torvex::MenuJeu* ma : {&a.tailles, &a.niveaux})
    for (int ia = 0; ia < ma->count; ++ia)
      for (const auto& id : GamesWithMenus()) {
        const auto& b = *Torvex::TrouverJeu(id);
        // -1: "Nouveau"; 0: the last size item; 1: the last level item.
        for (int depart = -1; depart <= 1; ++depart) {
          const Torvex::MenuJeu* mb = depart == 0 ? &b.tailles : &b.niveaux;
          if (depart >= 0 && mb->count == 0) continue;
          SCOPED_TRACE(std::string(ma->items[static_cast<std::size_t>(ia)]) + ", then " + id +
                       (depart < 0 ? " Nouveau" : " " + std::string(mb->titre)));
          ASSERT_NO_FATAL_FAILURE(Open(p, a));
          ASSERT_NO_FATAL_FAILURE(PickAndPlay(p, *ma, ia));
          ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
          ASSERT_NO_FATAL_FAILURE(Open(p, b));
          if (depart < 0)
            ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
          else
            ASSERT_NO_FATAL_FAILURE(PickAndPlay(p, *mb, mb->count - 1));
          ASSERT_TRUE(App().currentjeu);
          const EnJeu joue = ItemsEnJeu(b);
          const std::pair<const Torvex::MenuJeu*, int> menus[] = {{&b.tailles, joue.taille},
                                                                  {&b.niveaux, joue.niveau}};
          for (const auto& [m, enJeu] : menus) {
            std::vector<int> coches;
            for (int i = 0; i < m->count; ++i)
              if (p.checked(
                      {std::string(m->titre), std::string(m->items[static_cast<std::size_t>(i)])}))
                coches.push_back(i);
            if (m->count > 0) {
              EXPECT_EQ(coches, std::vector<int>{enJeu}) << m->titre;
            }
          }
          ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
        }
      }
}

INSTANTIATE_TEST_SUITE_P(FirstGame, CheckMarks, ::testing::ValuesIn(GamesWithMenus()),
                         [](const ::testing::TestParamInfo<std::string>& jeu) {
                           return jeu.param;
                         });

namespace {
struct KeptPick : ::testing::TestWithParam<std::string> {};
}  // namespace

// The size and level codes are shared: a pick in one game is kept while every other game is
// played with "Nouveau", whatever items their menus have, and the first game then plays it again.
TEST_P(KeptPick, AGamePlaysWhatWasPickedInItAfterEveryOtherGameWasPlayed) {
  const auto& a = *Torvex::TrouverJeu(GetParam());
  player::Player p;
  for (const Torvex::MenuJeu* m : {&a.tailles, &a.niveaux})
    for (int i = 0; i < m->count; ++i) {
      const std::string item(m->items[static_cast<std::size_t>(i)]);
      SCOPED_TRACE(item);
      ASSERT_NO_FATAL_FAILURE(Open(p, a));
      ASSERT_NO_FATAL_FAILURE(PickAndPlay(p, *m, i));
      const EnJeu choisi = ItemsEnJeu(a);
      ASSERT_EQ(m == &a.tailles ? choisi.taille : choisi.niveau, i);
      const std::int64_t code = m == &a.tailles ? App().Taille : App().niveau;
      ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
      for (const auto& b : Torvex::kJeux) {
        if (b.id == a.id) continue;
        SCOPED_TRACE(std::string(b.id));
        ASSERT_NO_FATAL_FAILURE(Open(p, b));
        ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
        ASSERT_TRUE(App().currentjeu);
        ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
        EXPECT_EQ(m == &a.tailles ? App().Taille : App().niveau, code);
      }
      ASSERT_NO_FATAL_FAILURE(Open(p, a));
      ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      const EnJeu joue = ItemsEnJeu(a);
      EXPECT_EQ(joue.taille, choisi.taille);
      EXPECT_EQ(joue.niveau, choisi.niveau);
      EXPECT_TRUE(p.checked({std::string(m->titre), item}));
      ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
    }
}

INSTANTIATE_TEST_SUITE_P(AfterEveryOtherGame, KeptPick, ::testing::ValuesIn(GamesWithMenus()),
                         [](const ::testing::TestParamInfo<std::string>& jeu) {
                           return jeu.param;
                         });

// Pictures of the main window and of the game window for the eye, at the screen size of the test
// program; written only when TORVEX_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "host/work_window.h"
#include "support/player.h"

namespace {

std::string Dossier() {
  const char* d = std::getenv("TORVEX_SHOTS");
  return d ? d : "";
}

// Named after the screens file, which tells a screen at scale 2 from one of the same size at 1.
std::string Chemin(const std::string& nom) {
  std::string ecran = TORVEX_TEST_SCREENS;
  ecran = ecran.substr(ecran.rfind('/') + 1);
  ecran = ecran.substr(0, ecran.rfind('.'));
  return Dossier() + "/" + nom + "-" + ecran + ".png";
}

TEST(Shots, MainWindowAndGameWindows) {
  if (Dossier().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  player::Player p(3);
  auto main = MainWindow::instance();
  EXPECT_TRUE(p.screenshot(*main, Chemin("main")));
  // A game window with both menus, before and after its first puzzle.
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Décodage de produits"}));
  EXPECT_TRUE(p.screenshot(*p.game(), Chemin("window-decop-empty")));
  ASSERT_TRUE(p.pick({"Taille", "5x5"}));
  EXPECT_TRUE(p.screenshot(*p.game(), Chemin("window-decop-5x5")));
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  // The triplets window shows its turn bar before any game.
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
  p.tick(200);
  EXPECT_TRUE(p.screenshot(*p.game(), Chemin("window-smileys-empty")));
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  EXPECT_TRUE(p.screenshot(*MainWindow::instance(), Chemin("main-after-close")));
  // The figures window beside the grid-window game's help.
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  ASSERT_TRUE(App().hw1);
  EXPECT_TRUE(p.screenshot(*App().hw1, Chemin("figures")));
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
}

}  // namespace

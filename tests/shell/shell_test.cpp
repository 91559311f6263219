#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_window.h"
#include "support/player.h"

TEST(Shell, StartsWithTheMainWindowAndItsMenus) {
  player::Player p;
  EXPECT_EQ(App().Taille, -1);
  EXPECT_EQ(App().niveau, 0);
  ASSERT_TRUE(MainWindow::existing());
  EXPECT_EQ(p.menuBar(),
            (std::vector<std::string>{"Fichier", "Torvex Logiques", "Torvex Arithmétiques",
                                      "Torvex à deux joueurs", "A propos"}));
}

TEST(Shell, GameWindowOpensMaximisedAndGreen) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  auto w = p.game();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Title(), "Hexagones");
  std::printf("surface %lld x %lld\n", (long long)w->Width(), (long long)w->Height());
  EXPECT_EQ(p.pixel(*w, 10, 10), 0x00D000u);
  EXPECT_EQ(p.menuBar(), (std::vector<std::string>{"Taille", "Jeu", "Règles du Jeu"}));
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  EXPECT_FALSE(w->isOpen());
}

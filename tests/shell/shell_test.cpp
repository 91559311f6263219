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

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_window.h"
#include "platform/system.h"
#include "support/player.h"

TEST(TwoScreens, ThePlayerChoosesTheScreenAndTheWindowsGoThere) {
  ASSERT_EQ(platform::ScreenCount(), 2);
  const struct {
    const char* answer;
    std::int64_t ecran, w, h, left;
  } cases[] = {{"1", 1, 1920, 1080, 1366}, {"0", 0, 1366, 768, 0}};
  for (const auto& c : cases) {
    player::Player p(1, c.answer);
    const auto dialogs = p.takeDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text,
              "Vous avez 2 écrans. \nL'écran n° 0 est de taille 1366 x 768.\n"
              "L'écran n° 1 est de taille 1920 x 1080.\nLequel voulez-vous utiliser ?");
    EXPECT_EQ(dialogs[0].buttons, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(App().ecran, c.ecran);
    EXPECT_EQ(App().wwidth, c.w);
    EXPECT_EQ(App().hheight, c.h);
    EXPECT_EQ(MainWindow::existing()->Left(), c.left);
    ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
    EXPECT_GE(p.game()->Left(), c.left);
    EXPECT_LT(p.game()->Left(), c.left + c.w);
  }
}

// Under a real window manager, with a desktop panel on each side of the screen in turn: the game
// window stands maximised over the screen's free area, and a game lays its board out for that
// room, which without a panel is the whole screen.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/app.h"
#include "host/jeu.h"
#include "host/work_window.h"
#include "support/dock.h"
#include "support/player.h"

TEST(FreeAreaOnX11, TheBoardIsLaidOutForTheRoomThatAPanelOnAnySideLeaves) {
  for (const play::Side side : {play::Side::None, play::Side::Bottom, play::Side::Top,
                                play::Side::Left, play::Side::Right}) {
    SCOPED_TRACE(play::Name(side));
    const play::Dock dock(side, 40);
    ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
    const QRect free = play::FreeAreaWith(side, 40);
    player::Player p;
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Murs additifs"}));
    QWidget* game = p.game()->widget();
    const std::string still = play::WaitUntilStill(*p.game(), free);
    EXPECT_TRUE(still.empty()) << "the game window did not come to stand still: " << still;
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    const auto jeu = App().currentjeu;
    ASSERT_TRUE(jeu);
    EXPECT_EQ(jeu->largeur, free.width());
    EXPECT_EQ(jeu->hauteur, free.height());
    // The shared screen size stays the whole screen's.
    EXPECT_EQ(App().wwidth, game->screen()->geometry().width());
    EXPECT_EQ(App().hheight, game->screen()->geometry().height());
  }
}

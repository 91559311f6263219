// The three product puzzles under a real window manager, with a 40-pixel desktop panel on each
// side of the screen in turn and without one: at each of their sizes and levels, every part of
// the board whole, apart from the others and clear of the edges of the maximised game window,
// and the drags aimed at what is drawn land there. With TORVEX_SHOTS naming a folder, a picture
// of every filled board is written there.
#include <gtest/gtest.h>

#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "boards_check.h"
#include "support/dock.h"
#include "support/player.h"

namespace {

constexpr int kPanneau = 40;

std::string Nom(const boards::Board& b, play::Side side) {
  std::string n = std::string(b.game) + "-" + b.size + "-" + b.level +
                  (b.cells == boards::Board::Cells::Wide ? "-larges-" : "-") +
                  std::to_string(App().wwidth) + "x" + std::to_string(App().hheight) + "-" +
                  play::Name(side);
  for (char& c : n)
    if (c == ' ' || c == '\'') c = '-';
  return n;
}

}  // namespace

TEST(ProductsBesideAPanel, EveryBoardIsWholeApartAndClearOfTheEdges) {
  const char* dossier = std::getenv("TORVEX_SHOTS");
  for (const play::Side side : {play::Side::None, play::Side::Left, play::Side::Right,
                                play::Side::Bottom, play::Side::Top}) {
    SCOPED_TRACE(play::Name(side));
    const play::Dock dock(side, kPanneau);
    ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
    const QRect free = play::FreeAreaWith(side, kPanneau);
    for (const char* game : {"Produits croisés", "Produits en cube", "Produits liés"}) {
      player::Player p(1);
      ASSERT_TRUE(p.pick({"Torvex Arithmétiques", game}));
      const std::string still = play::WaitUntilStill(*p.game(), free);
      ASSERT_TRUE(still.empty()) << "the game window did not come to stand still: " << still;
      for (const auto& b : boards::AllBoards()) {
        if (std::string(b.game) != game) continue;
        boards::CheckBoard(p, b, false, [&](WorkWindow& w) {
          if (dossier && *dossier)
            p.screenshot(w, std::string(dossier) + "/" + Nom(b, side) + ".png");
        });
        EXPECT_EQ(App().currentjeu->largeur, free.width());
      }
    }
  }
}

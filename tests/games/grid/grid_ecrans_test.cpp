// Every board of the grid games, at each of its sizes and levels, on the screen that the test
// program runs on: all that is drawn and every control is whole, inside the drawing area clear of
// its edges, and apart from the others; a number typed in a decoding field shows in the answer
// grid.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "games/grid/jeu_deco.h"
#include "games/grid/plateau_ecran.h"
#include "support/player.h"

TEST(GridEcrans, EveryBoardIsWholeApartAndClearOfTheEdges) {
  for (const auto& b : plateau::Plateaux()) {
    SCOPED_TRACE(plateau::Nom(b));
    player::Player p(1);
    ASSERT_TRUE(plateau::Ouvrir(p, b));
    auto w = p.game();
    plateau::Verifier(*w);
    auto deco = std::dynamic_pointer_cast<Torvex::JeuDeco>(App().currentjeu);
    if (!deco) continue;
    // The value typed for each letter, after a click on its field, fills that letter's cells.
    for (std::int64_t k = 0; k < 4; ++k) {
      p.clickField(k);
      p.typeInFocus(std::to_string(k + 5));
    }
    p.takeDialogs();
    for (std::int64_t i = 0; i < deco->taille; ++i)
      for (std::int64_t j = 0; j < deco->taille; ++j)
        EXPECT_EQ(deco->grilleReponses->sn(i, j)->Text,
                  std::to_string(deco->puzzle.lettres(i, j) + 5));
    plateau::Verifier(*w);
  }
}

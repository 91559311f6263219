// Every board of the grid games, at each of its sizes and levels, on the screen that the test
// program runs on: all that is drawn and every control is whole, inside the drawing area clear of
// its edges, and apart from the others; a decoding field holds the widest value, and a number
// typed in it after a click shows in the answer grid.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "games/grid/jeu_deco.h"
#include "games/grid/plateau_ecran.h"
#include "platform/shapes2d.h"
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
    // Each field, however narrow the screen makes it, holds the widest value with room to spare.
    for (std::int64_t k = 0; k < 4; ++k)
      EXPECT_LE(platform::TextShape::WidthOf("-10", "Helvetica", w->EditF(k).TextSize(), true) + 12,
                plateau::Place(w->EditF(k), *w).width())
          << "field " << k;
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

// The board on the screen that the test program runs on, measured as drawn, in play, after a
// pass (the notice of a change of player) and at the end: the card places, the status boxes,
// the answer buttons and the turn bar stand whole inside the window, clear of its edges and of
// the menu bar, and no two of them overlap but for the borders that the turn and score boxes
// share and the buttons' stated overlap; every card stays inside its place. The same holds in a
// window that a desktop panel makes 40 pixels lower than the board was laid out for, and the
// turn bar keeps clear of the window's bottom edge.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <vector>

#include "mesures.h"

namespace {

using namespace smileys_test;

constexpr int kPanneauBureau = 40;

TEST(SmileysEcrans, EveryPartStaysWholeAndApartFromTheDealToTheEnd) {
  std::vector<int> sousBarre;  // the rows clear below the turn bar, without and with the panel
  for (const int panneau : {0, kPanneauBureau}) {
    SCOPED_TRACE(testing::Message() << "panel " << panneau);
    player::Player p(3);
    ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
    auto w = p.game();
    QWidget& surface = *w->surface();
    if (panneau) surface.setMaximumHeight(surface.height() - panneau);
    p.settle();
    {
      SCOPED_TRACE("before the first deal");
      const QRect barre = Place(w->ProgressBar1(), surface);
      ExpectEntieresEtSeparees({{"turn bar", barre}}, surface);
      ExpectBarreDessinee(surface, barre);
    }
    ASSERT_TRUE(p.pick({"Niveau", "Difficile"}));
    auto jeu = Jeu();
    ASSERT_TRUE(jeu);
    ASSERT_EQ(surface.height(), static_cast<int>(w->Height()));
    const auto mesurer = [&](const char* etat) {
      SCOPED_TRACE(etat);
      const auto parties = Mesurer(*jeu, *w, surface);
      ExpectEntieresEtSeparees(parties, surface);
      ExpectBarreDessinee(surface, parties.back().r);
      // All that the window shows, controls included, clear of its edges and the menu bar.
      const int L = surface.width(), H = surface.height();
      const play::Clear tout = play::ClearAround(play::Ink(surface, WorkWindow::kVert), L, H);
      EXPECT_GE(tout.top, kDegage);
      EXPECT_GE(tout.left, kDegage);
      EXPECT_GE(tout.right, kDegage);
      EXPECT_GE(tout.bottom, kDegage);
      return H - 1 - parties.back().r.bottom();
    };
    // Cards in the three selection places too.
    for (std::int64_t i : {0, 7, 11}) CliquerPlace(p, *jeu, i);
    ASSERT_EQ(jeu->caselibre, 3);
    sousBarre.push_back(mesurer("in play"));
    p.answerButton(0);
    ASSERT_TRUE(jeu->Jochange);
    mesurer("after a pass");
    p.answerButton(0);
    ASSERT_TRUE(jeu->fini);
    mesurer("at the end");
  }
  // With the panel, the bar keeps as many rows clear below it as without, or 30.
  ASSERT_EQ(sousBarre.size(), 2u);
  EXPECT_GE(sousBarre[1], std::min(sousBarre[0], 30)) << "without the panel " << sousBarre[0];
}

}  // namespace

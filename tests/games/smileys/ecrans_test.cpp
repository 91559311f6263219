// The card table on the screen that the test program runs on, measured as drawn: no status box,
// answer button or turn bar covers a card place, every card stays inside its place, and all of
// it is inside the window, also when a desktop panel takes 40 pixels off its bottom, and the turn
// bar keeps clear of the window's bottom edge. The table and the whole turn bar stand a few
// pixels clear of the menu bar and of the window's sides.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "host/work_window.h"
#include "smileys_play.h"
#include "support/ink.h"

namespace {

using namespace smileys_test;

constexpr int kPanneauBureau = 40;
/// The rows and columns kept clear along the menu bar and the window's sides.
constexpr int kDegage = 4;

QRect Boite(const platform::Control& c) {
  return {static_cast<int>(c.Left()), static_cast<int>(c.Top()), static_cast<int>(c.Width()),
          static_cast<int>(c.Height())};
}

/// The turn bar as drawn along its middle row: both ends of its frame, where the bar stands,
/// and a few columns clear of the window's sides.
void ExpectBarreEntiere(QWidget& surface, const QRect& barre) {
  const QImage vu = surface.grab().toImage();
  const double dpr = vu.devicePixelRatio();
  const int ligne = static_cast<int>(barre.center().y() * dpr);
  int gauche = surface.width(), droite = -1;
  for (int x = 0; x < vu.width(); ++x)
    if ((vu.pixel(x, ligne) & 0xFFFFFF) != WorkWindow::kVert) {
      gauche = std::min(gauche, static_cast<int>(x / dpr));
      droite = std::max(droite, static_cast<int>(x / dpr));
    }
  EXPECT_EQ(gauche, barre.left()) << "the bar's left end";
  EXPECT_EQ(droite, barre.right()) << "the bar's right end";
  EXPECT_GE(gauche, kDegage);
  EXPECT_LE(droite, surface.width() - 1 - kDegage);
}

}  // namespace

TEST(SmileysEcrans, NoBoxButtonOrBarCoversACardPlaceAndAllIsInView) {
  std::vector<int> sousBarre;  // the rows clear below the turn bar, without and with the panel
  for (const int panneau : {0, kPanneauBureau}) {
    SCOPED_TRACE(testing::Message() << "panel " << panneau);
    player::Player p(3);
    ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
    QWidget& surface = *p.game()->surface();
    if (panneau) surface.setMaximumHeight(surface.height() - panneau);
    p.settle();
    {
      SCOPED_TRACE("before the first deal");
      ExpectBarreEntiere(surface, Boite(p.game()->ProgressBar1()));
    }
    ASSERT_TRUE(p.pick({"Niveau", "Difficile"}));
    auto jeu = Jeu();
    ASSERT_TRUE(jeu);
    // Cards in the three selection places too.
    for (std::int64_t i : {0, 7, 11}) CliquerPlace(p, *jeu, i);
    ASSERT_EQ(jeu->caselibre, 3);
    auto w = p.game();
    // A maximised window is as wide as the screen (the test platform draws a thin frame round
    // its windows, which a desktop does not).
    const int W = static_cast<int>(App().wwidth);
    const int H = surface.height();
    ASSERT_EQ(H, static_cast<int>(w->Height()));
    const QRect vue(0, 0, W, H);

    // What stands beside the places: the four status boxes (the notice as it shows when the
    // turn changes hands), the answer buttons and the turn bar.
    std::vector<std::pair<std::string, QRect>> autres;
    for (std::int64_t k = 0; k < 4; ++k) {
      const QRect boite = play::Ink(*jeu->RR(k), 2 * W, 2 * H);
      autres.emplace_back("box " + std::to_string(k), boite);
      // Its text inside it.
      if (k < 3 || !jeu->ssp(k)->Text.empty()) {
        EXPECT_TRUE(boite.contains(play::Ink(*jeu->ssp(k), 2 * W, 2 * H))) << "text " << k;
      }
    }
    for (std::int64_t i = 0; i < 3; ++i)
      autres.emplace_back(w->RepBut(i).Caption(), Boite(w->RepBut(i)));
    for (const auto& [nom, r] : autres) {
      EXPECT_FALSE(r.isEmpty()) << nom;
      EXPECT_TRUE(vue.contains(r)) << nom;
    }
    // The turn bar runs across the whole screen; its height must show, clear of the bottom.
    const QRect barre = Boite(w->ProgressBar1());
    EXPECT_GE(barre.top(), 0);
    EXPECT_LT(barre.bottom(), H);
    sousBarre.push_back(H - 1 - barre.bottom());
    autres.emplace_back("turn bar", barre);

    // As drawn: the card table and the turn bar keep a few pixels clear of the menu bar and of
    // both sides of the window, and the bar shows both ends of its frame.
    const int L = surface.width();
    const play::Clear table = play::ClearAround(play::Ink(*jeu->G1, L, H), L, H);
    EXPECT_GE(table.top, kDegage) << "the table under the menu bar";
    EXPECT_GE(table.left, kDegage) << "the table at the left edge";
    EXPECT_GE(table.right, kDegage) << "the table at the right edge";
    const play::Clear tout = play::ClearAround(play::Ink(surface, WorkWindow::kVert), L, H);
    EXPECT_GE(tout.top, kDegage);
    EXPECT_GE(tout.left, kDegage);
    EXPECT_GE(tout.right, kDegage);
    ExpectBarreEntiere(surface, barre);

    for (std::int64_t i = 0; i < jeu->G1->Cardinal; ++i) {
      SCOPED_TRACE(testing::Message() << "place " << i);
      const QRect place = play::Ink(*jeu->G1->Re(i), 2 * W, 2 * H);
      EXPECT_TRUE(vue.contains(place));
      for (const auto& [nom, r] : autres)
        EXPECT_FALSE(place.intersects(r)) << nom << " covers " << (place & r).height() << " rows";
      // A selected card is drawn in its selection place, no longer in its own.
      bool choisie = false;
      for (std::int64_t k = 0; k < jeu->caselibre && i < JeuSmileys::kPlacesPlateau; ++k)
        choisie = choisie || jeu->ori(k) == i;
      if (const auto& carte = jeu->G1->sm(i); carte && !choisie) {
        EXPECT_TRUE(place.contains(play::Ink(*carte, 2 * W, 2 * H)));
      }
    }
  }
  // With the panel, the bar keeps as many rows clear below it as without, or 30.
  ASSERT_EQ(sousBarre.size(), 2u);
  EXPECT_GE(sousBarre[1], std::min(sousBarre[0], 30)) << "without the panel " << sousBarre[0];
}

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "app/app.h"
#include "lattice/treillis.h"
#include "support/player.h"

namespace {

using Shapes::BasicPoint;
using Shapes::Treillis;

/// A number handed over with its factorisation in the given order.
Arith::Naturel Donne(std::vector<std::int64_t> fact, std::vector<std::int64_t> expo) {
  Arith::Naturel n(1);
  for (std::size_t i = 0; i < fact.size(); ++i)
    n.Val *= static_cast<std::int64_t>(std::pow(fact[i], expo[i]));
  n.fact = platform::Ints(fact);
  n.expo = platform::Ints(expo);
  n.nfact = static_cast<std::int64_t>(fact.size());
  return n;
}

Arith::Naturel Factorise(std::int64_t v) {
  Arith::Naturel n(v);
  n.Decomposer();
  n.Ordonner();
  return n;
}

std::string Label(const Treillis& t, std::int64_t i, std::int64_t j, std::int64_t k) {
  return t.Noeuds->snl(i, j, k)->Text;
}

bool Boite(const Treillis& t, std::int64_t i, std::int64_t j, std::int64_t k) {
  return t.Noeuds->item(t.Noeuds->Rang(i, j, k)) != t.Noeuds->Di(i, j, k);
}

TEST(Treillis, PutsALargestExponentOnAxisZeroAndReordersTheNumber) {
  player::Player p;
  const struct {
    std::vector<std::int64_t> fact, expo;
    std::vector<std::int64_t> tdim, factApres;
    std::int64_t cardinal;
  } cases[] = {
      {{2}, {3}, {3, 0, 0}, {2}, 4},
      {{3, 2}, {1, 2}, {2, 1, 0}, {2, 3}, 6},
      {{2, 3}, {2, 2}, {2, 2, 0}, {2, 3}, 9},
      {{2, 3, 5}, {1, 2, 3}, {3, 1, 2}, {5, 2, 3}, 24},
      {{2, 3, 5}, {1, 1, 2}, {2, 1, 1}, {5, 3, 2}, 12},
      {{2, 3, 5}, {1, 2, 2}, {2, 1, 2}, {3, 2, 5}, 18},
      {{2, 3, 5}, {3, 1, 2}, {3, 1, 2}, {2, 3, 5}, 24},
  };
  for (const auto& c : cases) {
    Treillis t(Donne(c.fact, c.expo));
    EXPECT_EQ(t.tdim.vec(), c.tdim);
    EXPECT_EQ(t.Cible.fact.vec(), c.factApres);
    EXPECT_EQ(t.Cardinal, c.cardinal);
    for (std::int64_t d = 0; d < t.ndim; ++d) EXPECT_EQ(t.Cible.expo(d), t.tdim(d));
  }
  for (std::int64_t v : {1, 210}) {
    Treillis t(Factorise(v));
    EXPECT_EQ(t.ndim, 0);
    EXPECT_EQ(t.Cardinal, 0);
    EXPECT_EQ(t.CalculerDiviseur(1, 1, 1), 0);
    t.Effacer();
  }
}

TEST(Treillis, GivesTheDivisorAtANode) {
  player::Player p;
  Treillis huit(Factorise(8));
  EXPECT_EQ(huit.CalculerDiviseur(3, 0, 0), 8);
  EXPECT_EQ(huit.CalculerDiviseur(2, 7, 9), 4);  // absent axes are not read
  Treillis douze(Donne({3, 2}, {1, 2}));
  EXPECT_EQ(douze.CalculerDiviseur(1, 1, 0), 6);
  EXPECT_EQ(douze.CalculerDiviseur(2, 1, 0), 12);
  EXPECT_EQ(douze.CalculerDiviseur(0, 1, 5), 3);
  Treillis t(Donne({2, 3, 5}, {1, 2, 3}));
  EXPECT_EQ(t.CalculerDiviseur(3, 1, 2), 2250);
  EXPECT_EQ(t.CalculerDiviseur(1, 0, 1), 15);
  EXPECT_EQ(t.CalculerDiviseur(0, 0, 0), 1);
}

TEST(Treillis, StepsFollowTheDrawingArea) {
  player::Player p;
  Treillis un(Factorise(8));
  un.layout(800, 1200);
  EXPECT_DOUBLE_EQ(un.bp0.x, 240);
  EXPECT_DOUBLE_EQ(un.bp0.y, 800 / 3.0);
  EXPECT_EQ(un.bde, BasicPoint(0, 0));
  Treillis deux(Factorise(12));
  deux.layout(800, 1200);
  EXPECT_DOUBLE_EQ(deux.bp0.x, 300);
  Treillis trois(Factorise(60));  // tdim (2, 1, 1)
  trois.layout(800, 1200);
  EXPECT_DOUBLE_EQ(trois.bp0.x, 240);
  EXPECT_DOUBLE_EQ(trois.bp0.y, 200);
  EXPECT_NEAR(trois.bde.x, 128.5575, 1e-4);
  EXPECT_NEAR(trois.bde.y, 153.2089, 1e-4);
  // Every layout builds new figures.
  auto avant = trois.Noeuds;
  trois.layout(800, 1200);
  EXPECT_NE(trois.Noeuds, avant);
}

TEST(DiscLattice, CentresTheNodesOnTheScreenWithLabelsAfterFigures) {
  player::Player p;  // a 1366 × 768 screen
  Shapes::DiscLattice un(BasicPoint(300, 256), BasicPoint(), 1, platform::Ints{2, 0, 0}, 3, 40, 1.0,
                         0, 0xFFFFFF, 100, 100);
  EXPECT_EQ(un.Bu(0, 0, 0), BasicPoint(383, 384));
  EXPECT_EQ(un.Bu(1, 0, 0), BasicPoint(683, 384));
  EXPECT_EQ(un.Bu(2, 0, 0), BasicPoint(983, 384));
  EXPECT_DOUBLE_EQ(un.snl(1, 0, 0)->Y, 394);
  ASSERT_EQ(un.count(), 6);
  EXPECT_EQ(un.item(2), un.Di(2, 0, 0));
  EXPECT_EQ(un.item(5), un.snl(2, 0, 0));

  Shapes::DiscLattice deux(BasicPoint(400, 200), BasicPoint(), 2, platform::Ints{1, 1, 0}, 4, 40,
                           1.0, 0, 0xFFFFFF, 100, 100);
  EXPECT_EQ(deux.Bu(0, 0, 0), BasicPoint(483, 484));
  EXPECT_EQ(deux.Bu(0, 1, 0), BasicPoint(483, 284));
  EXPECT_EQ(deux.Bu(1, 0, 0), BasicPoint(883, 484));
  EXPECT_EQ(deux.Bu(1, 1, 0), BasicPoint(883, 284));
  EXPECT_EQ(deux.item(1), deux.Di(0, 1, 0));
  EXPECT_EQ(deux.item(4), deux.snl(0, 0, 0));

  Shapes::DiscLattice trois(BasicPoint(100, 100), BasicPoint(50, 60), 3, platform::Ints{1, 1, 1}, 8,
                            40, 1.0, 0, 0xFFFFFF, 100, 100);
  EXPECT_EQ(trois.item(14), trois.snl(1, 0, 1));
  EXPECT_EQ(trois.item(4), trois.Di(0, 0, 1));
}

TEST(DiscLattice, HoldsExtentsAboveFive) {
  player::Player p;
  for (std::int64_t v : {64, 192, 768, 576, 960}) {
    Treillis t(Factorise(v));
    t.layout(768, 1366);
    EXPECT_EQ(t.Noeuds->count(), 2 * t.Cardinal) << v;
    t.Occupertout();
    for (std::int64_t i = 0; i <= t.tdim(0); ++i)
      for (std::int64_t j = 0; j <= t.tdim(1); ++j)
        for (std::int64_t k = 0; k <= t.tdim(2); ++k)
          EXPECT_EQ(Label(t, i, j, k), std::to_string(t.CalculerDiviseur(i, j, k)));
  }
  EXPECT_EQ(p.dialogTexts(), "");
}

TEST(DiscLattice, SubstituteAndReplaceSwapOneFigure) {
  player::Player p;
  Treillis t(Factorise(12));
  t.layout(768, 1366);
  auto& n = *t.Noeuds;
  auto disc = n.Di(0, 0, 0);
  auto box = std::make_shared<Shapes::Rect>(BasicPoint(), 70, 40);
  auto autre = std::make_shared<Shapes::Rect>(BasicPoint(), 70, 40);
  n.Replace(disc);  // never substituted: nothing changes
  EXPECT_EQ(n.item(0), disc);
  n.Substitute(disc, box);
  EXPECT_EQ(n.item(0), box);
  EXPECT_EQ(disc->Rang, 0);
  EXPECT_DOUBLE_EQ(box->X, disc->X);
  n.Substitute(disc, autre);  // already replaced: the first box stays
  EXPECT_EQ(n.item(0), box);
  n.Replace(disc);  // the node of 1 too comes back
  EXPECT_EQ(n.item(0), disc);
  auto d5 = n.Di(2, 1, 0);
  n.Substitute(d5, autre);
  EXPECT_EQ(d5->Rang, 5);
  EXPECT_EQ(n.item(5), autre);
  EXPECT_EQ(n.count(), 12);
}

TEST(SetOfLines, ColoursEachAxisAndSpansEveryRow) {
  player::Player p;
  const struct {
    std::int64_t n;
    std::vector<platform::Color> colours;  // per line, in order
  } cases[] = {
      {7, {0xFFFF00}},
      {6, {0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFF0000, 0xFF0000}},  // tdim (2, 1)
      {30,
       {0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0, 0, 0,
        0}},
  };
  for (const auto& c : cases) {
    Treillis t(Factorise(c.n == 6 ? 12 : c.n));
    t.layout(768, 1366);
    ASSERT_EQ(t.Aretes->count(), static_cast<std::int64_t>(c.colours.size())) << c.n;
    for (std::size_t i = 0; i < c.colours.size(); ++i)
      EXPECT_EQ(t.Aretes->item(static_cast<std::int64_t>(i))->BorderColor, c.colours[i]);
  }
  Treillis t(Factorise(60));  // tdim (2, 1, 1): 6 yellow, 4 red, 6 black
  t.layout(768, 1366);
  std::map<platform::Color, int> n;
  for (std::int64_t i = 0; i < t.Aretes->count(); ++i) n[t.Aretes->item(i)->BorderColor]++;
  EXPECT_EQ(n[0xFFFF00], 6);
  EXPECT_EQ(n[0xFF0000], 4);
  EXPECT_EQ(n[0], 6);
  // A line of the first group joins the nodes (0, 0, 0) and (0, 1, 0).
  auto ligne = std::dynamic_pointer_cast<platform::Curve>(t.Aretes->item(0));
  ASSERT_TRUE(ligne);
  EXPECT_DOUBLE_EQ(ligne->X, t.Noeuds->Bu(0, 0, 0).x);
  EXPECT_DOUBLE_EQ(ligne->Y2, t.Noeuds->Bu(0, 1, 0).y);
}

// Every point of a node's drawn disc or box picks that node, on every lattice the two games
// can show, at two screen sizes.
TEST(Treillis, APressOnAFigurePicksItsNode) {
  player::Player p;
  std::vector<std::int64_t> nombres;
  for (std::int64_t v = 4; v <= 1000; ++v) nombres.push_back(v);
  for (std::int64_t v : {7776, 3125, 9450, 2310}) nombres.push_back(v);
  for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
    App().wwidth = w;
    App().hheight = h;
    for (std::int64_t v : nombres) {
      auto n = Factorise(v);
      if (n.nfact < 1 || n.nfact > 3) continue;
      Treillis t(n);
      t.layout(h, w);
      for (bool revele : {false, true}) {
        if (revele) t.Occupertout();
        const double dx = revele ? 34.5 : 13.5, dy = revele ? 19.5 : 13.5;
        for (std::int64_t i = 0; i <= t.tdim(0); ++i)
          for (std::int64_t j = 0; j <= t.tdim(1); ++j)
            for (std::int64_t k = 0; k <= t.tdim(2); ++k) {
              const BasicPoint c = t.Noeuds->Bu(i, j, k);
              for (BasicPoint d : {BasicPoint(0, 0), BasicPoint(dx, dy), BasicPoint(-dx, dy),
                                   BasicPoint(dx, -dy), BasicPoint(-dx, -dy)}) {
                ASSERT_TRUE(t.IdentifierNoeud(c + d));
                ASSERT_EQ(t.Pos.vec(), (std::vector<std::int64_t>{i, j, k}))
                    << v << " at " << w << "x" << h << (revele ? " revealed" : " hidden");
              }
            }
      }
    }
  }
}

TEST(Treillis, APressBesideTheFiguresUsesTheZonesInOrder) {
  player::Player p;
  Treillis t(Factorise(8));
  t.layout(768, 1366);
  const BasicPoint c = t.Noeuds->Bu(1, 0, 0);
  ASSERT_TRUE(t.IdentifierNoeud(c + BasicPoint(0, 35)));  // under the disc, within its zone
  EXPECT_EQ(t.Pos(0), 1);
  ASSERT_TRUE(t.IdentifierNoeud(c));
  EXPECT_FALSE(t.IdentifierNoeud(c + BasicPoint(0, 60)));
  EXPECT_EQ(t.Pos.vec(), (std::vector<std::int64_t>{0, 0, 0}));
}

TEST(Treillis, RevealsHidesAndCountsNodes) {
  player::Player p;
  Treillis t(Factorise(12));
  t.layout(768, 1366);
  t.Effacer();
  EXPECT_EQ(Label(t, 2, 1, 0), "x");
  t.Init();
  EXPECT_EQ(t.nbusy, 1);
  EXPECT_EQ(t.col(2, 1, 0), platform::kWhite);
  t.Busy(0, 0, 0) = true;
  t.Remplir();
  EXPECT_EQ(t.col(2, 1, 0), 0x808080u);  // the top node is marked grey
  EXPECT_EQ(t.col(1, 1, 0), platform::kWhite);
  EXPECT_TRUE(Boite(t, 0, 0, 0));
  EXPECT_EQ(Label(t, 0, 0, 0), "1");
  EXPECT_FALSE(Boite(t, 2, 1, 0));
  EXPECT_EQ(Label(t, 2, 1, 0), "x");
  EXPECT_EQ(Label(t, 1, 0, 0), "");

  t.UpdateNoeud(2, 1, 0);  // the top node keeps "x" but counts
  EXPECT_EQ(Label(t, 2, 1, 0), "x");
  EXPECT_EQ(t.nbusy, 2);
  t.UpdateNoeud(1, 1, 0);
  t.UpdateNoeud(1, 1, 0);
  EXPECT_EQ(t.nbusy, 4);
  EXPECT_EQ(Label(t, 1, 1, 0), "6");
  EXPECT_EQ(t.Noeuds->count(), 12);

  t.EffacerDisque(1, 0, 0);  // not busy: nothing
  t.Effacer();
  EXPECT_FALSE(Boite(t, 1, 1, 0));
  EXPECT_EQ(Label(t, 1, 1, 0), "");
  EXPECT_FALSE(Boite(t, 0, 0, 0));

  t.Occupertout();
  EXPECT_TRUE(Boite(t, 2, 1, 0));
  EXPECT_EQ(Label(t, 2, 1, 0), "12");
  EXPECT_EQ(t.nbusy, 4);
}

TEST(Treillis, NoeudsAlwaysRevealsANewHiddenNodeOtherThanTheTop) {
  player::Player p;
  for (std::int64_t v : {32, 72, 7776, 900}) {
    Treillis t(Factorise(v));
    t.layout(768, 1366);
    t.Effacer();
    t.Init();
    t.Busy(0, 0, 0) = true;
    t.Remplir();
    for (std::int64_t r = 0; r < t.Cardinal - 2; ++r) {
      const std::int64_t avant = t.nbusy;
      t.EngendrerDiviseur();
      EXPECT_EQ(t.nbusy, avant + 1);
      EXPECT_NE(t.Pos.vec(), t.tdim.vec());
      EXPECT_TRUE(Boite(t, t.Pos(0), t.Pos(1), t.Pos(2))) << v;
    }
    EXPECT_EQ(t.nbusy, t.Cardinal - 1);
    int caches = 0;
    for (std::int64_t i = 0; i <= t.tdim(0); ++i)
      for (std::int64_t j = 0; j <= t.tdim(1); ++j)
        for (std::int64_t k = 0; k <= t.tdim(2); ++k) caches += Boite(t, i, j, k) ? 0 : 1;
    EXPECT_EQ(caches, 1) << v;  // only the top node
    t.EngendrerDiviseur();      // nothing left: nothing counted
    EXPECT_EQ(t.nbusy, t.Cardinal - 1);
  }
}

TEST(Treillis, NoeudsDrawsTheHiddenNodesUniformly) {
  player::Player p(7);
  std::map<std::int64_t, int> vus;
  const int tirages = 4000;
  for (int r = 0; r < tirages; ++r) {
    Treillis t(Factorise(32));  // six nodes: four hidden besides the top and the node of 1
    t.layout(768, 1366);
    t.Effacer();
    t.Init();
    t.Busy(0, 0, 0) = true;
    t.Remplir();
    t.EngendrerDiviseur();
    vus[t.Pos(0)]++;
  }
  ASSERT_EQ(vus.size(), 4u);
  for (auto [i, n] : vus) {
    EXPECT_GE(i, 1);
    EXPECT_NEAR(n, tirages / 4.0, tirages / 20.0) << i;
  }
}

}  // namespace

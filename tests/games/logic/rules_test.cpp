// The puzzles' rules and positions, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>

#include "games/logic/figures_ret.h"
#include "games/logic/plateau_hexa.h"
#include "games/logic/retournements.h"

using namespace Torvex;

namespace {

platform::Ints Jmax(std::int64_t taille) {
  const Hexa::Forme* f = Hexa::FormeDeTaille(taille);
  platform::Ints j(f->nlignes);
  for (std::int64_t i = 0; i < f->nlignes; ++i) j(i) = f->jmax[static_cast<std::size_t>(i)];
  return j;
}

}  // namespace

TEST(Hexagones, BoardShapesByCode) {
  const struct {
    std::int64_t taille, nlig, ncol, cases;
    std::vector<std::int64_t> jmax;
  } cases[] = {
      {3, 3, 3, 7, {1, 2, 1}}, {4, 5, 4, 14, {1, 2, 3, 2, 1}}, {5, 5, 6, 19, {2, 3, 4, 3, 2}}};
  for (const auto& c : cases) {
    const Hexa::Forme* f = Hexa::FormeDeTaille(c.taille);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->nlignes, c.nlig);
    EXPECT_EQ(f->ncolonnes, c.ncol);
    EXPECT_EQ(f->cases, c.cases);
    EXPECT_EQ(Jmax(c.taille).vec(), c.jmax) << c.taille;
  }
  EXPECT_EQ(Hexa::FormeDeTaille(2), nullptr);
  EXPECT_EQ(Hexa::FormeDeTaille(6), nullptr);
}

// The neighbourhood must be exactly the cells whose hexagons share a side on the drawn board:
// centres one cell width apart.
TEST(Hexagones, NeighbourhoodIsTheCellsSharingASide) {
  for (std::int64_t taille = 3; taille <= 5; ++taille) {
    const auto jmax = Jmax(taille);
    const auto geo = Hexa::CalculerGeometrie(taille, jmax, 1200, 800);
    const double largeurCase = std::sqrt(3.0) * geo.cot;
    std::vector<Hexa::Case> cells;
    for (std::int64_t i = 0; i < jmax.size(); ++i)
      for (std::int64_t j = 0; j <= jmax(i); ++j) cells.emplace_back(i, j);
    ASSERT_EQ(cells.size(), geo.centres.size());
    for (std::size_t a = 0; a < cells.size(); ++a) {
      std::set<Hexa::Case> attendu;
      for (std::size_t b = 0; b < cells.size(); ++b)
        if (geo.centres[a].Distance(geo.centres[b]) < 1.01 * largeurCase) attendu.insert(cells[b]);
      const auto v = Hexa::Voisinage(jmax, cells[a].first, cells[a].second);
      EXPECT_EQ(std::set<Hexa::Case>(v.begin(), v.end()), attendu)
          << "size " << taille << " cell " << cells[a].first << "," << cells[a].second;
      EXPECT_EQ(v.size(), attendu.size());
    }
  }
}

TEST(Hexagones, CountsTheWorkedExample) {
  const auto jmax = Jmax(3);
  platform::Ints2D resu(6, 7);
  resu(0, 0) = resu(1, 2) = resu(2, 0) = 1;
  const std::int64_t attendu[3][3] = {{1, 2, -1}, {2, 3, 1}, {1, 2, -1}};
  for (std::int64_t i = 0; i < 3; ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j)
      EXPECT_EQ(Hexa::CompteVoisinage(jmax, resu, i, j), attendu[i][j]) << i << "," << j;
  // On the largest board the end of the middle row sees only its four cells.
  const auto v = Hexa::Voisinage(Jmax(5), 2, 4);
  EXPECT_EQ(std::set<Hexa::Case>(v.begin(), v.end()),
            (std::set<Hexa::Case>{{1, 3}, {2, 3}, {2, 4}, {3, 3}}));
}

TEST(Hexagones, DecodesLinearIndices) {
  const struct {
    std::int64_t taille, n;
    std::optional<Hexa::Case> c;
  } cases[] = {{5, 0, Hexa::Case{0, 0}},  {5, 3, Hexa::Case{1, 0}}, {5, 7, Hexa::Case{2, 0}},
               {5, 18, Hexa::Case{4, 2}}, {4, 9, Hexa::Case{3, 0}}, {4, 13, Hexa::Case{4, 1}},
               {3, 6, Hexa::Case{2, 1}},  {3, 7, std::nullopt},     {5, 19, std::nullopt},
               {4, -1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Hexa::CaseDIndice(Jmax(c.taille), c.n), c.c) << c.n;
}

TEST(Hexagones, ClickCyclesWhiteGreyOrange) {
  EXPECT_EQ(Hexa::EtatSuivant(Hexa::kBlanc), Hexa::kGris);
  EXPECT_EQ(Hexa::EtatSuivant(Hexa::kGris), Hexa::kOrange);
  EXPECT_EQ(Hexa::EtatSuivant(Hexa::kOrange), Hexa::kBlanc);
}

TEST(Hexagones, LaysOutA1200By800Area) {
  const auto g3 = Hexa::CalculerGeometrie(3, Jmax(3), 1200, 800);
  EXPECT_NEAR(g3.cot, 57.735, 1e-3);
  EXPECT_NEAR(g3.Vx, -50.0, 1e-6);
  EXPECT_NEAR(g3.Vy, -86.603, 1e-3);
  EXPECT_EQ(g3.depa, 250);
  EXPECT_EQ(g3.depb, 850);
  EXPECT_DOUBLE_EQ(g3.Depy, 200);
  const double attendu[7][2] = {{850, 200},    {950, 200},   {800, 286.6}, {900, 286.6},
                                {1000, 286.6}, {850, 373.2}, {950, 373.2}};
  ASSERT_EQ(g3.centres.size(), 7u);
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_NEAR(g3.centres[k].x, attendu[k][0], 0.05) << k;
    EXPECT_NEAR(g3.centres[k].y, attendu[k][1], 0.05) << k;
  }
  const auto g5 = Hexa::CalculerGeometrie(5, Jmax(5), 1200, 800);
  EXPECT_EQ(g5.depa, 200);
  EXPECT_EQ(g5.depb, 800);
  ASSERT_EQ(g5.centres.size(), 19u);
  EXPECT_NEAR(g5.centres[7].x, 700, 1e-6);
  EXPECT_NEAR(g5.centres[11].x, 1100, 1e-6);
  EXPECT_NEAR(g5.centres[11].y, 373.2, 0.05);
}

// Medal puzzle ---------------------------------------------------------------------------------

namespace {

Ret::Rouges Masque(const Ret::Ligne& l) {
  Ret::Rouges m = 0;
  for (auto k : l) m |= Ret::Rouges{1} << k;
  return m;
}

}  // namespace

// From every configuration exactly one target can be reached, and no target from another.
TEST(Retournements, EveryStartReachesExactlyOneTarget) {
  for (std::int64_t taille = 3; taille <= 5; ++taille) {
    const Ret::Figure* f = Ret::FigureDeTaille(taille);
    ASSERT_NE(f, nullptr);
    std::set<Ret::Rouges> combinaisons;
    for (std::uint32_t s = 0; s < (1u << f->nbut()); ++s) {
      Ret::Rouges m = 0;
      for (std::int64_t i = 0; i < f->nbut(); ++i)
        if (s >> i & 1) m ^= Masque(f->lignes[static_cast<std::size_t>(i)]);
      combinaisons.insert(m);
    }
    const std::uint32_t configurations = 1u << (f->Nmax + 1);
    EXPECT_EQ(combinaisons.size() * static_cast<std::size_t>(f->Nsol()), configurations);
    for (std::uint32_t c = 0; c < configurations; ++c) {
      int atteintes = 0;
      for (auto t : f->cibles) atteintes += combinaisons.count(c ^ t) ? 1 : 0;
      ASSERT_EQ(atteintes, 1) << "size " << taille << " configuration " << c;
    }
  }
  EXPECT_EQ(Ret::FigureDeTaille(6), nullptr);
}

TEST(Retournements, CountsAndTargetsOfEachFigure) {
  const struct {
    std::int64_t taille, Nmax, Nsol, nbut;
    Ret::Rouges premiere, derniere;
  } cases[] = {{3, 5, 8, 3, Ret::R({0, 2, 5}), 0},
               {4, 8, 4, 8, Ret::R({0, 2, 6, 8}), Ret::R({8})},
               {5, 10, 2, 10, Ret::R({0, 1, 2, 3, 4, 10}), Ret::R({10})}};
  for (const auto& c : cases) {
    const Ret::Figure* f = Ret::FigureDeTaille(c.taille);
    EXPECT_EQ(f->Nmax, c.Nmax);
    EXPECT_EQ(f->Nsol(), c.Nsol);
    EXPECT_EQ(f->nbut(), c.nbut);
    EXPECT_EQ(f->cibles.front(), c.premiere);
    EXPECT_EQ(f->cibles.back(), c.derniere);
    Ret::Configurations t(f->Nsol() + 1, f->Nmax + 1, 0);
    Ret::GarnirCibles(*f, t);
    for (std::int64_t j = 0; j <= f->Nmax; ++j) {
      EXPECT_EQ(t(1, j), (c.premiere >> j & 1) ? Ret::kRouge : Ret::kBleu);
      EXPECT_EQ(t(0, j), 0u) << "row 0 is the player's";
    }
  }
}

TEST(Retournements, StartTakesOneDrawAMedalInOrder) {
  platform::Random r(7), copie(7);
  const auto c = Ret::TirerDepart(r, 10);
  ASSERT_EQ(c.size(), 11);
  for (std::int64_t j = 0; j <= 10; ++j)
    EXPECT_EQ(c(j), copie.Number() < 0.5 ? Ret::kRouge : Ret::kBleu) << j;
  EXPECT_EQ(r.Number(), copie.Number());
}

TEST(Retournements, DetectsTheFirstEqualTarget) {
  const Ret::Figure* f = Ret::FigureDeTaille(4);
  Ret::Configurations t(5, 9, Ret::kBleu);
  Ret::GarnirCibles(*f, t);
  EXPECT_EQ(Ret::Detecter(t, 4, 8), std::nullopt);  // all blue is no square target
  t(0, 6) = t(0, 8) = Ret::kRouge;
  EXPECT_EQ(Ret::Detecter(t, 4, 8), 2);
  EXPECT_TRUE(Ret::MemesCouleurs(t, 0, 2, 8));
  EXPECT_FALSE(Ret::MemesCouleurs(t, 0, 3, 8));
}

TEST(Retournements, VerdictMessages) {
  const struct {
    bool sol1, sol2;
    std::int64_t numsol, k;
    const char* texte;
  } cases[] = {
      {false, false, 2, 1, "Désolé, la solution n'est pas correcte"},
      {true, true, 3, 3, "Félicitations, tout est correct"},
      {false, true, 2, 3,
       "Vous avez construit la solution n° 2\net vous avez sélectionné la solution n° 3 !"}};
  for (const auto& c : cases)
    EXPECT_EQ(Ret::MessageVerdict(c.sol1, c.sol2, c.numsol, c.k), c.texte);
  EXPECT_EQ(Ret::couleur(Ret::kRouge), "rouge");
  EXPECT_EQ(Ret::couleur(Ret::kBleu), "bleu");
  EXPECT_EQ(Ret::couleur(0x00FF00), "");
}

namespace {

void ExpectPoints(const Ret::Medailles& m, const std::vector<std::pair<int, int>>& attendu,
                  const char* quoi) {
  ASSERT_EQ(m.x.size(), attendu.size()) << quoi;
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(m.x[i], attendu[i].first) << quoi << " medal " << i;
    EXPECT_EQ(m.y[i], attendu[i].second) << quoi << " medal " << i;
  }
}

void ExpectCentres(const std::vector<Shapes::BasicPoint>& v,
                   const std::vector<std::pair<double, double>>& attendu, std::size_t depuis,
                   const char* quoi) {
  ASSERT_GE(v.size(), depuis + attendu.size()) << quoi;
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_NEAR(v[depuis + i].x, attendu[i].first, 0.01) << quoi << " square " << depuis + i;
    EXPECT_NEAR(v[depuis + i].y, attendu[i].second, 0.01) << quoi << " square " << depuis + i;
  }
}

}  // namespace

TEST(Retournements, PlayerFiguresOnA1920By1080Screen) {
  const auto o = Ret::OrigineJoueur(1920, 1080);
  EXPECT_EQ(o.a, 320);
  EXPECT_EQ(o.b, 320);
  EXPECT_EQ(o.c, 540);
  ExpectPoints(Ret::MedaillesCarre(320, 320, 540),
               {{320, 540},
                {480, 540},
                {640, 540},
                {320, 380},
                {480, 380},
                {640, 380},
                {320, 220},
                {480, 220},
                {640, 220}},
               "square");
  const auto t = Ret::MedaillesTriangle(320, 320, 540);
  ExpectPoints(t, {{320, 540}, {480, 540}, {640, 540}, {400, 402}, {560, 402}, {480, 264}},
               "triangle");
  EXPECT_EQ(t.ty, -138);  // truncated toward zero
  ExpectPoints(Ret::MedaillesPenta(320, 320, 540),
               {{320, 540},
                {640, 540},
                {739, 236},
                {480, 47},
                {220, 236},
                {480, 540},
                {689, 388},
                {609, 141},
                {350, 141},
                {270, 388},
                {480, 319}},
               "pentagon");
}

TEST(Retournements, TargetPicturesByScreen) {
  const struct {
    std::int64_t taille, L, H, div, s;
    std::vector<std::pair<int, int>> origines;
  } cases[] = {
      {4, 1920, 1080, 6, 320, {{1066, 466}, {1493, 466}, {1066, 933}, {1493, 933}}},
      {5, 1920, 1080, 9, 213, {{1333, 469}, {1333, 939}}},
      {3,
       1920,
       1080,
       10,
       192,
       {{832, 292},
        {1216, 292},
        {1600, 292},
        {832, 585},
        {1216, 585},
        {1600, 585},
        {1024, 878},
        {1408, 878}}},
      {5, 800, 1280, 3, 266, {{466, 563}, {466, 1127}}},
      {4, 2560, 1080, 7, 365, {}},
      {3, 1024, 768, 7, 146, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ret::Diviseur(c.taille, c.L, c.H), c.div) << c.taille << " " << c.L;
    const auto v = Ret::OriginesCibles(c.taille, c.L, c.H);
    ASSERT_EQ(v.size(), static_cast<std::size_t>(Ret::FigureDeTaille(c.taille)->Nsol()));
    for (std::size_t k = 0; k < c.origines.size(); ++k) {
      EXPECT_EQ(v[k].a, c.s);
      EXPECT_EQ(v[k].b, c.origines[k].first) << c.taille << " target " << k + 1;
      EXPECT_EQ(v[k].c, c.origines[k].second) << c.taille << " target " << k + 1;
    }
  }
}

TEST(Retournements, ClickSquaresOnA1920By1080Screen) {
  const auto tri = Ret::CentresButs(3, 1920, 1080, 1.0);
  ASSERT_EQ(tri.size(), 11u);
  ExpectCentres(tri, {{289, 540}, {665, 565}, {505, 237.87}}, 0, "triangle");
  ExpectCentres(tri,
                {{843, 209.8},
                 {1227, 209.8},
                 {1611, 209.8},
                 {843, 502.6},
                 {1227, 502.6},
                 {1611, 502.6},
                 {1035, 795.4},
                 {1419, 795.4}},
                3, "triangle");
  const auto car = Ret::CentresButs(4, 1920, 1080, 1.0);
  ASSERT_EQ(car.size(), 12u);
  ExpectCentres(car,
                {{289, 540},
                 {289, 380},
                 {289, 220},
                 {320, 570},
                 {480, 570},
                 {640, 570},
                 {672, 202},
                 {672, 570}},
                0, "square");
  const double o = 320.0 / 3;
  ExpectCentres(car,
                {{960 + o + 33, 1400.0 / 3 - 348},
                 {1280 + 2 * o + 33, 1400.0 / 3 - 348},
                 {960 + o + 33, 2800.0 / 3 - 348},
                 {1280 + 2 * o + 33, 2800.0 / 3 - 348}},
                8, "square");
  const auto pen = Ret::CentresButs(5, 1920, 1080, 1.0);
  ASSERT_EQ(pen.size(), 12u);
  ExpectCentres(pen,
                {{289, 540},
                 {635, 570},
                 {762.2, 259},
                 {504, 29.2},
                 {210.8, 205},
                 {480, 570},
                 {716.2, 404.6},
                 {634, 111},
                 {324, 112},
                 {233.8, 404.6}},
                0, "pentagon");
  const double x = 1920.0 * 25 / 36 - 30;
  ExpectCentres(pen, {{x, 469.5111 - 320}, {x, 939.0222 - 320}}, 10, "pentagon");
  const auto petit = Ret::CentresButs(3, 1024, 768, 1.0);
  ExpectCentres(petit, {{425.48, 151.97}, {644.90, 151.97}, {864.33, 151.97}}, 3, "1024x768");
}

// The squares as drawn: on every screen each square clears every medal; a square that reached
// none at its stated place stays there, and one that did moves away from the medal no more
// than it must.
TEST(Retournements, SquaresClearTheMedalsAndOtherwiseKeepTheirPlaces) {
  const std::pair<std::int64_t, std::int64_t> ecrans[] = {{1024, 768},  {1280, 720},  {1366, 768},
                                                          {1920, 1080}, {2560, 1080}, {3440, 1440},
                                                          {3840, 2160}, {800, 1280}};
  int bouges = 0;
  for (const auto& [L, H] : ecrans)
    for (std::int64_t taille = 3; taille <= 5; ++taille) {
      SCOPED_TRACE(std::to_string(L) + "x" + std::to_string(H) + " " + std::to_string(taille));
      const auto enonce = Ret::CentresButs(taille, L, H, 1.0);
      const auto dessine = Ret::CentresDegages(taille, L, H, 1.0);
      const auto medailles = Ret::ToutesLesMedailles(taille, L, H);
      ASSERT_EQ(dessine.size(), enonce.size());
      for (std::size_t i = 0; i < enonce.size(); ++i) {
        bool touchait = false;
        for (const auto& m : medailles) {
          EXPECT_FALSE(Ret::Recouvre(dessine[i], m, 1.0)) << "square " << i;
          touchait = touchait || Ret::Recouvre(enonce[i], m, 1.0);
          // Never nearer a medal than the stated place was, if that one was in reach.
          if (Ret::Recouvre(enonce[i], m, 1.0)) {
            EXPECT_GT(dessine[i].Distance(m), enonce[i].Distance(m)) << "square " << i;
          }
        }
        if (touchait) {
          ++bouges;
          // Half a pixel back towards its stated place, it would reach a medal again.
          const double d = dessine[i].Distance(enonce[i]);
          ASSERT_GT(d, 0) << "square " << i;
          const auto recul = dessine[i] + (enonce[i] - dessine[i]) * (0.5 / d);
          EXPECT_TRUE(std::any_of(medailles.begin(), medailles.end(),
                                  [&](const auto& m) { return Ret::Recouvre(recul, m, 1.0); }))
              << "square " << i;
        } else {
          EXPECT_EQ(dessine[i], enonce[i]) << "square " << i;
        }
      }
    }
  EXPECT_GT(bouges, 0);
  // The triangle's answer squares at 1366 x 768 stood over the middle medal of their target's
  // left side; they now leave it whole, at the same height within a few pixels.
  const auto tri = Ret::CentresDegages(3, 1366, 768, 1.0);
  const auto cibles = Ret::OriginesCibles(3, 1366, 768);
  for (std::size_t k = 0; k < cibles.size(); ++k) {
    const auto m = Ret::MedaillesFigure(3, cibles[k].a, cibles[k].b, cibles[k].c);
    const Shapes::BasicPoint milieu(static_cast<double>(m.x[3]), static_cast<double>(m.y[3]));
    const auto& b = tri[3 + k];
    EXPECT_LE(b.x + Ret::DemiBouton(1.0), milieu.x - Ret::RayonMedaille(1.0) + 1e-9) << k;
    EXPECT_NEAR(b.y, Ret::CentresButs(3, 1366, 768, 1.0)[3 + k].y, 3) << k;
  }
}

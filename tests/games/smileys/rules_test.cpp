// The triplet rule, the card table and the card figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/smileys/set_of_rects.h"
#include "platform/errors.h"
#include "smileys_play.h"

namespace {

using namespace smileys_test;
using Torvex::testertriplet;

TEST(Triplets, EachAttributeTheSameOnAllThreeOrDifferentOnAllThree) {
  const struct {
    std::int64_t a, b, c;
    bool triplet;
  } cases[] = {
      {0, 13, 26, true},                            // hat, size and colour all different
      {0, 40, 80, true},                            // all four different
      {0, 1, 2, true},                              // hats only differ
      {5, 5 + 27, 5 + 54, true}, {0, 1, 5, false},  // sizes 0, 0, 1
      {0, 1, 3, false},                             // hats 0, 1, 0
      {0, 27, 28, false},                           // mouths 0, 1, 1
      {4, 13, 26, false},                           // colours 0, 1, 2 but sizes 1, 1, 2
  };
  for (const auto& t : cases) {
    const std::int64_t v[] = {t.a, t.b, t.c};
    for (const auto& [x, y, z] : {std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 0, 2},
                                  std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{2, 1, 0}})
      EXPECT_EQ(testertriplet(v[x], v[y], v[z]), t.triplet) << t.a << " " << t.b << " " << t.c;
  }
}

TEST(Triplets, TheWholeDeckHasEveryPairCompletedByExactlyOneCard) {
  for (std::int64_t a = 0; a < 81; ++a)
    for (std::int64_t b = a + 1; b < 81; ++b) {
      int troisiemes = 0;
      for (std::int64_t c = 0; c < 81; ++c)
        if (c != a && c != b && testertriplet(a, b, c)) ++troisiemes;
      ASSERT_EQ(troisiemes, 1) << a << " " << b;
    }
}

TEST(Triplets, SearchSkipsEmptyPlacesAndKeepsPlaceOrder) {
  std::vector<std::int64_t> codes(12, 0);
  std::vector<bool> present(12, false);
  const std::pair<int, std::int64_t> cartes[] = {{0, 0}, {1, 1}, {2, 2}, {5, 6}, {7, 3}, {9, 7}};
  for (auto [place, c] : cartes) {
    codes[place] = c;
    present[place] = true;
  }
  const std::vector<Torvex::Triplet> attendus = {{0, 1, 2}, {0, 5, 7}, {2, 7, 9}};
  EXPECT_EQ(Torvex::TripletsRestants(codes, present), attendus);
  // Code 8 on an empty place would complete two more triplets.
  codes[10] = 8;
  EXPECT_EQ(Torvex::TripletsRestants(codes, present), attendus);
  present[10] = true;
  EXPECT_EQ(Torvex::TripletsRestants(codes, present).size(), 5u);
}

TEST(CardTable, PlacesPitchAndHitTestOnAFullHdScreen) {
  Shapes::SetOfRects t({160, 157.5}, 15, 315, 315, platform::kBlack, platform::kWhite, 100, 100);
  ASSERT_EQ(t.Cardinal, 15);
  ASSERT_EQ(t.count(), 15);  // the places are the members; no card is
  for (std::int64_t c = 0; c < 6; ++c) {
    EXPECT_DOUBLE_EQ(t.bp0(c).x, 160 + 320.0 * c);
    EXPECT_DOUBLE_EQ(t.bp0(c).y, 157.5);
    EXPECT_DOUBLE_EQ(t.bp0(6 + c).x, 160 + 320.0 * c);
    EXPECT_DOUBLE_EQ(t.bp0(6 + c).y, 475.65);
  }
  for (std::int64_t c = 0; c < 3; ++c) {
    EXPECT_DOUBLE_EQ(t.bp0(12 + c).x, 160 + 320.0 * c);
    EXPECT_DOUBLE_EQ(t.bp0(12 + c).y, 793.8);
  }
  for (std::int64_t i = 0; i < 15; ++i) {
    EXPECT_EQ(t.Re(i)->Width, 315);
    EXPECT_EQ(t.Re(i)->X, t.bp0(i).x);
    EXPECT_EQ(t.Re(i)->Y, t.bp0(i).y);
    EXPECT_FALSE(t.sm(i));
  }
  const struct {
    double x, y;
    std::int64_t place;
  } clics[] = {{317.5, 157.5, 0}, {320, 157.5, -1}, {2.5, 0, 0},      {1440, 475.65, 10},
               {480, 633.15, 7},  {480, 634, -1},   {160, 793.8, -1}, {800, 900, -1},
               {1760, 318, -1},   {1917.5, 315, 5}};
  for (const auto& c : clics) EXPECT_EQ(t.IdentifierRect({c.x, c.y}), c.place) << c.x << "," << c.y;
}

TEST(CardTable, PlacesAreWholePixelsWhileThePitchIsNot) {
  const double w0 = 1280.0 / 6 - 5;
  Shapes::SetOfRects t({(w0 + 5) / 2, w0 / 2}, 15, w0, w0, platform::kBlack, platform::kWhite, 100,
                       100);
  EXPECT_NEAR(t.bp0(1).x - t.bp0(0).x, 213.333, 1e-3);
  EXPECT_EQ(t.Re(0)->Width, 208);
  EXPECT_EQ(t.Re(0)->Height, 208);
  EXPECT_THROW(Shapes::SetOfRects({1, 1}, 12, 1, 1, 0, 0, 100, 100),
               platform::InvalidArgumentException);
}

TEST(CardTable, ADealtCardLandsTenPixelsLowerThanAPlacedOne) {
  Shapes::SetOfRects t({160, 157.5}, 15, 315, 315, platform::kBlack, platform::kWhite, 100, 100);
  platform::Array<std::shared_ptr<platform::Group>> cartes(12);
  for (auto& c : cartes) c = std::make_shared<platform::Group>();
  auto choisie = std::make_shared<platform::Group>();
  t.Garnir(choisie, 13);
  t.Garnir(cartes);
  EXPECT_DOUBLE_EQ(cartes(4)->Y, 167.5);
  EXPECT_EQ(t.sm(13), choisie);  // the array form leaves the selection places alone
  EXPECT_DOUBLE_EQ(choisie->Y, 793.8);
  t.Garnir(cartes(4), 4);
  EXPECT_DOUBLE_EQ(cartes(4)->Y, 157.5);
  EXPECT_DOUBLE_EQ(cartes(4)->X, 1440);
  EXPECT_THROW(t.Garnir(nullptr, 3), platform::NilObjectException);
  EXPECT_THROW(t.Garnir(choisie, 15), platform::OutOfBoundsException);
}

TEST(SmileyFigure, AttributesOfACard) {
  player::Player p;
  ASSERT_TRUE(Demarrer(p, "Difficile"));
  const struct {
    std::int64_t code;
    platform::Color couleur;
    double echelle;
    int chapeau;
    std::int64_t items;
  } cases[] = {{0, 0xFF0000, 1.1, 0, 8},
               {80, 0x008888, 0.4, 2, 7},
               {43, 0xFFFF00, 0.4, 1, 7},
               {31, 0xFF0000, 0.7071067811865476, 1, 7}};
  for (const auto& c : cases) {
    Shapes::Smiley s(c.code);
    EXPECT_EQ(s.D->FillColor, c.couleur) << c.code;
    EXPECT_DOUBLE_EQ(s.Scale, c.echelle) << c.code;
    EXPECT_EQ(s.count(), c.items) << c.code;
    const bool chapeaux[] = {s.chapboule != nullptr, s.chapointu != nullptr,
                             s.chapcarre != nullptr};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(chapeaux[k], k == c.chapeau) << c.code;
    EXPECT_EQ(CodeVu(s), c.code);
  }
  // Drawing order: face, eyes, mouth, (smile's upper edge), nose, hat, brim.
  Shapes::Smiley s(0);
  EXPECT_EQ(s.item(0), s.D);
  EXPECT_EQ(s.item(4), s.souri2);
  EXPECT_EQ(s.item(6), s.chapboule);
  EXPECT_EQ(s.item(7), s.bord);
}

TEST(SmileyFigure, TheSmilesTwoArcsMeetAndEveryMouthStaysVisibleWhenSmall) {
  player::Player p;
  ASSERT_TRUE(Demarrer(p, "Difficile"));
  Shapes::Smiley sourire(0);
  const auto bout = [](const platform::Arc& a, double angle) {
    return std::pair{a.X + a.Width / 2 * std::cos(angle), a.Y + a.Height / 2 * std::sin(angle)};
  };
  const auto [x1, y1] = bout(*sourire.souri, sourire.souri->StartAngle);
  const auto [x2, y2] = bout(*sourire.souri2, sourire.souri2->StartAngle);
  EXPECT_NEAR(x1, x2, 1e-6 * sourire.dimd);
  EXPECT_NEAR(y1, y2, 1e-6 * sourire.dimd);
  for (std::int64_t code = 0; code < 81; ++code) {
    Shapes::Smiley s(code);
    EXPECT_GE(s.souri->BorderWidth * s.Scale, 1.29) << code;
  }
  // The hats rest on the brim; the pointed and square hats reach 0.8 face diameters up.
  Shapes::Smiley carre(2);
  EXPECT_FLOAT_EQ(carre.chapcarre->point(0).first, static_cast<float>(-0.41 * carre.dimd));
  EXPECT_FLOAT_EQ(carre.chapcarre->point(2).second, static_cast<float>(-0.8 * carre.dimd));
}

TEST(SmileyFigure, FaceSizeFollowsTheWindowAndTheCurrentGamesMargin) {
  player::Player p;
  auto jeu = Demarrer(p, "Facile");
  ASSERT_TRUE(jeu);
  const auto W = static_cast<double>(p.game()->Width());
  const auto H = static_cast<double>(p.game()->Height());
  // The first deal is built before the game becomes current: no margin.
  EXPECT_DOUBLE_EQ(jeu->Smileys(0)->coeff, 0);
  EXPECT_DOUBLE_EQ(jeu->Smileys(0)->dimd, std::min(W / 6, (H - 25) / 3) / 2);
  Shapes::Smiley plusTard(5);
  EXPECT_DOUBLE_EQ(plusTard.coeff, 1);
  EXPECT_DOUBLE_EQ(plusTard.dimd, std::min((W - 70) / 6, (H - 55) / 3) / 2);
}

}  // namespace

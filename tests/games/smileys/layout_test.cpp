// The layout on the screen that the test program runs on: card places, status boxes, the
// notice and the answer buttons.
#include <gtest/gtest.h>

#include "smileys_play.h"

namespace {

using namespace smileys_test;

struct Attendu {
  std::int64_t largeur;
  double w0, h0;
  std::int64_t place;  // whole-pixel height of a place
  double yNotice;      // anchor of the notice box
};

/// The rows and columns that the table keeps clear of the menu bar and of the window's sides,
/// and half a place's border: where the table's first place begins.
constexpr double kMarge = 4 + 1.25;

// Six places and five gaps of 5 across the window, which the test platform's frame makes 4
// pixels narrower than the screen, less the margin at each side. The places' height gives way
// to the turn box under the board's second row (1366 × 768) and to the turn bar under the
// selection row (2560 × 1080), less the margin above the table.
constexpr Attendu kEcrans[] = {
    // Moved below the scores.
    {1366, (1362 - 2 * kMarge - 25) / 6, (768.0 - 339 - kMarge) / 2.01, 210, 615.5},
    // Stays under the selection row.
    {1920, (1916 - 2 * kMarge - 25) / 6, (1916 - 2 * kMarge - 25) / 6, 313,
     2.5 * (1916 - 2 * kMarge - 25) / 6 - 80},
    // Moved below the scores.
    {2560, (2556 - 2 * kMarge - 25) / 6, (1080.0 - 104 - kMarge) / 3.02, 321, 927.5},
};

TEST(SmileysLayout, PlacesBoxesAndButtonsFollowTheScreen) {
  player::Player p;
  auto jeu = Demarrer(p, "Facile");
  ASSERT_TRUE(jeu);
  const Attendu* e = nullptr;
  for (const auto& a : kEcrans)
    if (a.largeur == App().wwidth) e = &a;
  ASSERT_TRUE(e) << App().wwidth;
  const double H = static_cast<double>(App().hheight);
  EXPECT_DOUBLE_EQ(jeu->w0, e->w0);
  EXPECT_DOUBLE_EQ(jeu->h0, e->h0);
  EXPECT_DOUBLE_EQ(jeu->G1->bp0(0).x, kMarge + e->w0 / 2);
  EXPECT_DOUBLE_EQ(jeu->G1->bp0(0).y, kMarge + e->h0 / 2);
  EXPECT_EQ(jeu->G1->Re(0)->Height, e->place);
  EXPECT_EQ(jeu->G1->Re(0)->Width, static_cast<std::int64_t>(e->w0));

  const double x = 4 * (e->w0 + 5);
  for (std::int64_t k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(jeu->bbp(k).x, x);
    EXPECT_DOUBLE_EQ(jeu->bbp(k).y, H - 320 + 50 * static_cast<double>(k));
    EXPECT_EQ(jeu->RR(k)->Width, static_cast<std::int64_t>(2 * e->w0 - 20));
    EXPECT_EQ(jeu->RR(k)->Height, 50);
    EXPECT_DOUBLE_EQ(jeu->RR(k)->Y, jeu->bbp(k).y + 10);
    EXPECT_DOUBLE_EQ(jeu->ssp(k)->Y, jeu->bbp(k).y + 20);
    EXPECT_EQ(jeu->ssp(k)->TextSize, 30);
  }
  EXPECT_DOUBLE_EQ(jeu->bbp(3).x, x);
  EXPECT_DOUBLE_EQ(jeu->bbp(3).y, e->yNotice);
  EXPECT_EQ(jeu->RR(3)->Width, static_cast<std::int64_t>(2 * e->w0));
  EXPECT_EQ(jeu->RR(3)->Height, 60);

  // The notice covers no status text and stays clear of the turn bar and the selection row.
  const double haut = jeu->RR(3)->Y - 30;
  const double bas = jeu->RR(3)->Y + 30;
  for (std::int64_t k = 0; k < 3; ++k) {
    const double ligne = jeu->ssp(k)->Y;
    EXPECT_TRUE(bas <= ligne - 30 || haut >= ligne + 7.5) << k;
  }
  EXPECT_LT(bas, static_cast<double>(p.game()->ProgressBar1().Top()));
  const auto& dernier = *jeu->G1->Re(14);
  EXPECT_LT(dernier.X + dernier.Width / 2, jeu->RR(3)->X - jeu->RR(3)->Width / 2);

  const char* legendes[] = {"Passer", "Annuler", "Valider"};
  for (std::int64_t i = 0; i < 3; ++i) {
    auto& b = p.game()->RepBut(i);
    EXPECT_EQ(b.Caption(), legendes[i]);
    EXPECT_EQ(b.Left(), App().wwidth - 200);
    EXPECT_EQ(b.Top(), App().hheight - 260 - 30 * i);
    EXPECT_EQ(b.Width(), 160);
    EXPECT_EQ(b.Height(), 40);
    EXPECT_TRUE(b.Visible());
  }
}

}  // namespace

// Juniper Green under a real window manager, with a desktop panel on each side of the screen in
// turn: in the room that the panel leaves, every disc of the star, the status box, the last-move
// box and its disc lie inside the drawing area, clear of its edges and of the menu bar, and the
// discs stay clear of the boxes, at every largest number.
#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>
#include <memory>
#include <string>

#include "app/app.h"
#include "games/grundy/jeu_juniper.h"
#include "host/jeu.h"
#include "shapes/disque.h"
#include "shapes/rect.h"
#include "support/dock.h"
#include "support/player.h"

namespace {

/// A disc, or a box, as drawn: border included.
struct Trace {
  double x, y, hx, hy, r;
};

Trace DeDisque(const Shapes::Disque& d) {
  const double r = (d.Width * d.Scale + d.BorderWidth) / 2;
  return {d.center.x, d.center.y, r, r, r};
}

Trace DeBoite(const Shapes::Rect& b) {
  return {b.X, b.Y, (b.Width + b.BorderWidth) / 2, (b.Height + b.BorderWidth) / 2, 0};
}

/// The gap between a disc and a box; negative when they overlap.
double Ecart(const Trace& disque, const Trace& boite) {
  const double dx = std::max(std::abs(disque.x - boite.x) - boite.hx, 0.0);
  const double dy = std::max(std::abs(disque.y - boite.y) - boite.hy, 0.0);
  return std::hypot(dx, dy) - disque.r;
}

/// Inside the drawing area, clear of its edges and of the menu bar above it.
bool Dedans(const Trace& t, const QWidget& s) {
  constexpr double m = Torvex::Jeu::kDegagement - 1e-9;  // the rounding of the star's angles
  return t.x - t.hx >= m && t.y - t.hy >= m && t.x + t.hx <= s.width() - m &&
         t.y + t.hy <= s.height() - m;
}

}  // namespace

TEST(JuniperPanneaux, EveryDiscAndBoxInViewAndApartBesideAPanelOnAnySide) {
  for (const play::Side side : {play::Side::None, play::Side::Bottom, play::Side::Top,
                                play::Side::Left, play::Side::Right}) {
    SCOPED_TRACE(play::Name(side));
    const play::Dock dock(side, 40);
    ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
    player::Player p;
    ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
    const QRect libre = play::FreeAreaWith(side, 40);
    const std::string immobile = play::WaitUntilStill(*p.game(), libre);
    ASSERT_TRUE(immobile.empty()) << "the game window did not come to stand still: " << immobile;
    const QWidget& s = *p.game()->surface();
    for (std::int64_t nmax = 5; nmax <= 20; ++nmax) {
      SCOPED_TRACE(testing::Message() << "Nmax " << nmax);
      Torvex::JeuJuniper g(nmax);
      ASSERT_EQ(g.largeur, libre.width());
      const Trace boites[] = {DeBoite(*g.R1), DeBoite(*g.R2), DeDisque(*g.DRes)};
      for (const auto& b : boites) EXPECT_TRUE(Dedans(b, s)) << b.x << "," << b.y;
      for (std::int64_t i = 0; i < nmax; ++i) {
        const Trace d = DeDisque(*g.G1->Di(i));
        EXPECT_TRUE(Dedans(d, s)) << i + 1 << " at " << d.x << "," << d.y;
        EXPECT_GT(Ecart(d, boites[0]), 0) << i + 1 << " on the status box";
        EXPECT_GT(Ecart(d, boites[1]), 0) << i + 1 << " on the last-move box";
        EXPECT_GT(std::hypot(d.x - boites[2].x, d.y - boites[2].y), d.r + boites[2].r)
            << i + 1 << " on the last-move disc";
      }
    }
  }
}

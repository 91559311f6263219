// The boards of the three lattice and two-player games on the screen that the test program runs
// on, measured as they are drawn: every node, disc and box lies inside the drawing area, also
// when a desktop panel takes 40 pixels off its bottom, nothing the player reads or presses is
// covered, no edge of a lattice runs under a node it does not join, the discs of Juniper Green
// keep 4 pixels apart in the room that panels on any side leave, and a press anywhere on a drawn
// disc of Juniper Green picks that disc.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/grundy/jeu_interdit.h"
#include "games/grundy/jeu_juniper.h"
#include "lattice/jeu_comp_tre.h"
#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/disque.h"
#include "shapes/rect.h"
#include "support/ink.h"
#include "support/player.h"

namespace {

using Shapes::BasicPoint;

constexpr double kPanneau = 40;  // a desktop panel along the bottom of the screen
constexpr int kDessous = 30;     // the rows the status box keeps clear below it
constexpr std::uint32_t kFond = 0x00D000;

std::string Ecran() {
  return std::to_string(App().wwidth) + "x" + std::to_string(App().hheight);
}

/// A figure as drawn: a box or a disc, its border included.
struct Trace {
  BasicPoint c;
  double hx = 0, hy = 0;  // half sizes of a box
  double r = 0;           // radius of a disc, 0 for a box
};

Trace DeFigure(const platform::Shape& s) {
  if (const auto* d = dynamic_cast<const Shapes::Disque*>(&s))
    return {d->center, 0, 0, (d->Width * d->Scale + d->BorderWidth) / 2};
  const auto& b = dynamic_cast<const platform::RoundRect&>(s);
  return {{b.X, b.Y}, (b.Width + b.BorderWidth) / 2, (b.Height + b.BorderWidth) / 2, 0};
}

Trace DeControle(const platform::Control& c) {
  const double w = static_cast<double>(c.Width()), h = static_cast<double>(c.Height());
  return {{static_cast<double>(c.Left()) + w / 2, static_cast<double>(c.Top()) + h / 2},
          w / 2,
          h / 2,
          0};
}

double DistancePoint(const Trace& f, const BasicPoint& p) {
  if (f.r > 0) return std::max(0.0, p.Distance(f.c) - f.r);
  return std::hypot(std::max(std::abs(p.x - f.c.x) - f.hx, 0.0),
                    std::max(std::abs(p.y - f.c.y) - f.hy, 0.0));
}

/// The distance from a segment to a figure; the distance to a convex figure along a segment
/// has a single minimum, which a ternary search finds.
double DistanceSegment(const Trace& f, const BasicPoint& a, const BasicPoint& b) {
  auto at = [&](double t) { return DistancePoint(f, a + (b - a) * t); };
  double lo = 0, hi = 1;
  for (int i = 0; i < 80; ++i) {
    const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (at(m1) < at(m2))
      hi = m2;
    else
      lo = m1;
  }
  return std::min({at(0), at(1), at((lo + hi) / 2)});
}

bool Chevauchent(const Trace& a, const Trace& b) {
  const double ax = a.r > 0 ? a.r : a.hx, ay = a.r > 0 ? a.r : a.hy;
  const double bx = b.r > 0 ? b.r : b.hx, by = b.r > 0 ? b.r : b.hy;
  if (a.r > 0 && b.r > 0) return a.c.Distance(b.c) < a.r + b.r;
  return std::abs(a.c.x - b.c.x) < ax + bx && std::abs(a.c.y - b.c.y) < ay + by;
}

/// The drawing area as the player sees it, less a panel.
struct Aire {
  double w, h;
};

Aire AireVisible(player::Player& p) {
  const QWidget* s = p.game()->surface();
  return {static_cast<double>(s->width()), static_cast<double>(s->height()) - kPanneau};
}

bool Dedans(const Trace& f, const Aire& a) {
  const double hx = f.r > 0 ? f.r : f.hx, hy = f.r > 0 ? f.r : f.hy;
  return f.c.x - hx >= 0 && f.c.y - hy >= 0 && f.c.x + hx <= a.w && f.c.y + hy <= a.h;
}

Arith::Naturel Factorise(std::int64_t v) {
  Arith::Naturel n(v);
  n.Decomposer();
  n.Ordonner();
  return n;
}

/// Checks a lattice as drawn: its node figures in view, apart, clear of the other things on
/// the board, their labels inside them, and every edge line clear of every node it does not
/// join by at least a pixel.
void ExpectLisible(const Shapes::Treillis& t, const Aire& aire, const std::vector<Trace>& autres,
                   const std::string& quoi) {
  SCOPED_TRACE(quoi + " at " + Ecran());
  std::vector<Trace> noeuds;
  for (std::int64_t m = 0; m < t.Cardinal; ++m) noeuds.push_back(DeFigure(*t.Noeuds->item(m)));
  for (std::size_t m = 0; m < noeuds.size(); ++m) {
    ASSERT_TRUE(Dedans(noeuds[m], aire)) << "node " << m;
    for (std::size_t q = m + 1; q < noeuds.size(); ++q)
      ASSERT_FALSE(Chevauchent(noeuds[m], noeuds[q])) << "nodes " << m << " and " << q;
    for (const auto& a : autres) ASSERT_FALSE(Chevauchent(noeuds[m], a)) << "node " << m;
  }
  for (std::int64_t m = 0; m < t.Cardinal; ++m) {
    const auto& label = *t.Noeuds->item(t.Cardinal + m);
    const auto* texte = dynamic_cast<const platform::TextShape*>(&label);
    ASSERT_TRUE(texte);
    if (noeuds[static_cast<std::size_t>(m)].r == 0 && !texte->Text.empty()) {
      ASSERT_LE(texte->textWidth(), 2 * noeuds[static_cast<std::size_t>(m)].hx - 2) << texte->Text;
    }
  }
  for (std::int64_t l = 0; l < t.Aretes->count(); ++l) {
    const auto& ligne = dynamic_cast<const platform::Curve&>(*t.Aretes->item(l));
    const BasicPoint a(ligne.X, ligne.Y), b(ligne.X2, ligne.Y2);
    for (std::size_t m = 0; m < noeuds.size(); ++m) {
      const Trace centre{noeuds[m].c, 0, 0, 0};
      if (DistanceSegment(centre, a, b) < 1e-6) continue;  // a node the line joins
      ASSERT_GT(DistanceSegment(noeuds[m], a, b), ligne.BorderWidth / 2 + 1)
          << "line " << l << " from (" << a.x << ", " << a.y << ") runs under node " << m << " ("
          << t.Noeuds->snl(0, 0, 0)->Text << "…)";
    }
  }
}

/// Every number that some level of the forbidden-number game can draw.
std::vector<std::int64_t> Interdits() {
  std::vector<std::int64_t> out;
  for (std::int64_t v = 4; v <= 1000; ++v)
    for (std::int64_t niveau : {3, 4, 5}) {
      auto n = Factorise(v);
      std::int64_t repet = 0;
      if (Torvex::AccepterInterdit(n, niveau, repet)) {
        out.push_back(v);
        break;
      }
    }
  return out;
}

// In the maximised window and in one that a desktop panel makes 40 pixels lower: every lattice
// whole and clear of the status box, and the status box as drawn, its text inside it, with as
// many rows clear below it as it has without the panel, or kDessous.
TEST(EcranTreillis, TheForbiddenNumberShowsEveryBoardWhole) {
  std::vector<int> dessous;  // the rows clear below the status box, without and with the panel
  for (const int panneau : {0, 40}) {
    SCOPED_TRACE(testing::Message() << "panel " << panneau);
    player::Player p;
    ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le nombre interdit"}));
    QWidget& s = *p.game()->surface();
    if (panneau) s.setMaximumHeight(s.height() - panneau);
    p.settle();
    const Aire aire{static_cast<double>(s.width()), static_cast<double>(s.height())};
    for (std::int64_t n : Interdits()) {
      auto g = std::make_shared<Torvex::JeuInterdit>(n);
      App().currentjeu = g;
      ASSERT_TRUE(Dedans(DeFigure(*g->R1), aire));
      ExpectLisible(*g->T, aire, {DeFigure(*g->R1)}, std::to_string(n));
    }
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    auto g = std::dynamic_pointer_cast<Torvex::JeuInterdit>(App().currentjeu);
    ASSERT_TRUE(g);
    const QRect boite = play::Ink(*g->R1, s.width(), s.height());
    const QRect texte =
        play::Ink(*g->TexteStatut(), s.width(), s.height(), static_cast<double>(App().wwidth - 320),
                  static_cast<double>(g->h0));
    EXPECT_TRUE(boite.contains(texte)) << texte.bottom() << " " << boite.bottom();
    dessous.push_back(s.height() - 1 - boite.bottom());
    const play::Clear c = play::ClearAround(play::Ink(s, WorkWindow::kVert), s.width(), s.height());
    EXPECT_GE(c.bottom, 3);
  }
  EXPECT_GE(dessous[1], std::min(dessous[0], kDessous)) << "without the panel " << dessous[0];
}

/// The lattice shapes that each size of the completion game can hide: one number for each
/// list of exponents in axis order.
std::vector<std::int64_t> Treillis() {
  std::vector<std::int64_t> out;
  std::vector<std::vector<std::int64_t>> vus;
  for (std::int64_t v = 2; v <= 9999; ++v) {
    auto n = Factorise(v);
    bool ok = false;
    std::int64_t somme = 0, plusGrand = 0;
    for (std::int64_t i = 0; i < n.nfact; ++i) {
      somme += n.expo(i);
      plusGrand = std::max(plusGrand, n.fact(i));
    }
    if (n.nfact == 1) ok = n.expo(0) >= 2 && n.expo(0) <= 5 && plusGrand <= 97;
    if (n.nfact == 2) ok = plusGrand <= 97 && n.expo(0) <= 5 && n.expo(1) <= 5;
    if (n.nfact == 3)
      ok = plusGrand <= 43 && somme <= 6 && n.expo(0) <= 4 && n.expo(1) <= 4 && n.expo(2) <= 4;
    if (!ok) continue;
    Shapes::Treillis t(n);
    const auto forme = t.tdim.vec();
    if (std::find(vus.begin(), vus.end(), forme) != vus.end()) continue;
    vus.push_back(forme);
    out.push_back(v);
  }
  return out;
}

/// The box of what the drawing area shows as painted now within `zone`, in its own pixels (an
/// empty rectangle when nothing is painted there but the background).
QRect EncreDans(QWidget& s, const QRect& zone) {
  const QImage img = s.grab().toImage();
  const double dpr = img.devicePixelRatio();
  int left = zone.right() + 1, right = -1, top = zone.bottom() + 1, bottom = -1;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QPoint q(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
      if (!img.valid(q) || (img.pixel(q) & 0xFFFFFF) == kFond) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Every lattice whole, apart from the entry field and the push button "Noeuds", in the
// maximised window and in one that a desktop panel makes 40 pixels lower; "Noeuds" as drawn
// stands a few rows clear of the menu bar.
TEST(EcranTreillis, TheCompletionGameShowsEveryLatticeWhole) {
  constexpr int kSousMenu = 4;  // the rows "Noeuds" keeps clear of the menu bar
  for (const int panneau : {0, 40}) {
    SCOPED_TRACE(testing::Message() << "panel " << panneau);
    player::Player p;
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
    QWidget& s = *p.game()->surface();
    if (panneau) s.setMaximumHeight(s.height() - panneau);
    p.settle();
    ASSERT_TRUE(p.pick({"Dimension du treillis", "3"}));
    // Without a panel, the area still leaves room for one.
    const Aire aire = panneau
                          ? Aire{static_cast<double>(s.width()), static_cast<double>(s.height())}
                          : AireVisible(p);
    auto g = std::dynamic_pointer_cast<Torvex::JeuCompTre>(App().currentjeu);
    ASSERT_TRUE(g);
    const auto formes = Treillis();
    EXPECT_EQ(formes.size(), 26u);  // 4 chains, 15 grids and 7 boxes
    for (std::int64_t v : formes) {
      g->cible = Factorise(v);
      g->T = std::make_unique<Shapes::Treillis>(g->cible);
      g->layout();
      g->Reset();
      const auto& noeuds = p.game()->PushButton1();
      const std::vector<Trace> autres{DeControle(p.game()->EditF(0)), DeControle(noeuds)};
      for (const auto& c : autres)
        ASSERT_TRUE(Dedans(c, aire)) << c.c.x << "," << c.c.y << " " << c.hx << " " << c.hy
                                     << " in " << aire.w << "x" << aire.h;
      const QRect bouton(static_cast<int>(noeuds.Left()), 0, static_cast<int>(noeuds.Width()),
                         static_cast<int>(noeuds.Top() + noeuds.Height()));
      const QRect encre = EncreDans(s, bouton);
      ASSERT_FALSE(encre.isEmpty()) << "\"Noeuds\" is not drawn";
      EXPECT_GE(encre.top(), kSousMenu) << "\"Noeuds\" against the menu bar, " << v << " hidden";
      ExpectLisible(*g->T, aire, autres, std::to_string(v) + " hidden");
      g->T->Occupertout();
      ExpectLisible(*g->T, aire, autres, std::to_string(v) + " revealed");
    }
  }
}

TEST(EcranJuniper, EveryDiscAndBoxIsInViewAndApart) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  const Aire aire = AireVisible(p);
  for (std::int64_t nmax = 5; nmax <= 20; ++nmax) {
    SCOPED_TRACE(testing::Message() << "Nmax " << nmax << " at " << Ecran());
    Torvex::JeuJuniper g(nmax);
    const std::vector<Trace> boites{DeFigure(*g.R1), DeFigure(*g.R2), DeFigure(*g.DRes)};
    for (const auto& b : boites) EXPECT_TRUE(Dedans(b, aire));
    for (std::int64_t i = 0; i < nmax; ++i) {
      const Trace d = DeFigure(*g.G1->Di(i));
      EXPECT_TRUE(Dedans(d, aire)) << i + 1;
      for (const auto& b : boites) EXPECT_FALSE(Chevauchent(d, b)) << i + 1;
      for (std::int64_t j = i + 1; j < nmax; ++j)
        EXPECT_FALSE(Chevauchent(d, DeFigure(*g.G1->Di(j)))) << i + 1 << " and " << j + 1;
    }
  }
}

/// A free area that desktop panels leave of the screen: the board's room.
struct Libre {
  const char* panneaux;
  int gauche, droite, haut, bas;  // the panels' thicknesses on each side
};

/// Lays the boards out for a free area of w × h on the screen, as the panels leave it, until
/// destroyed.
class SurLibre {
 public:
  SurLibre(std::int64_t w, std::int64_t h) : w_(App().wwidth), h_(App().hheight) {
    App().wwidth = w;
    App().hheight = h;
  }
  ~SurLibre() {
    App().wwidth = w_;
    App().hheight = h_;
  }
  SurLibre(const SurLibre&) = delete;
  SurLibre& operator=(const SurLibre&) = delete;

 private:
  std::int64_t w_, h_;
};

/// The pure green pixels on the row of the centres between the discs of a and b, both on the
/// ray of 2, as the star is drawn on the background of the window.
int VertEntre(const QImage& img, const Torvex::JeuJuniper& g, std::int64_t a, std::int64_t b) {
  const BasicPoint ca = g.G1->Di(a - 1)->center, cb = g.G1->Di(b - 1)->center;
  const int y = static_cast<int>(std::floor(ca.y));
  int vert = 0;
  for (int x = static_cast<int>(ca.x); x <= static_cast<int>(cb.x); ++x)
    vert += (img.pixel(x, y) & 0xFFFFFF) == kFond ? 1 : 0;
  return vert;
}

// In the room that panels on any side leave of the screen, down to 1024 × 768 less a dock at the
// left and a bar at the top: at every largest number, neighbouring discs of the star keep at
// least 4 pixels of green between them, as drawn (4 whole pixels along the ray of 2), every disc
// and box stands clear of the room's edges, and the discs clear of the boxes.
TEST(EcranJuniper, NeighbouringDiscsKeepFourPixelsApartInEveryFreeArea) {
  constexpr double kEcart = 4;
  constexpr double m = Torvex::Jeu::kDegagement - 1e-9;  // the rounding of the star's angles
  const Libre libres[] = {
      {"no panel", 0, 0, 0, 0},
      {"a 40-pixel dock at the left", 40, 0, 0, 0},
      {"a 64-pixel dock at the left", 64, 0, 0, 0},
      {"a 40-pixel dock at the left, a 27-pixel bar at the top", 40, 0, 27, 0},
      {"a 64-pixel dock at the left, a 27-pixel bar at the top", 64, 0, 27, 0},
      {"a 64-pixel dock at the right", 0, 64, 0, 0},
      {"a 27-pixel bar at the top", 0, 0, 27, 0},
      {"a 40-pixel panel at the bottom", 0, 0, 0, 40},
      {"a 64-pixel dock on either side", 64, 64, 0, 0},
  };
  player::Player p;
  const std::int64_t W = App().wwidth, H = App().hheight;
  for (const auto& l : libres) {
    const std::int64_t w = W - l.gauche - l.droite, h = H - l.haut - l.bas;
    SCOPED_TRACE(testing::Message() << Ecran() << " with " << l.panneaux << ": " << w << "x" << h);
    const SurLibre libre(w, h);
    for (std::int64_t nmax = 5; nmax <= 20; ++nmax) {
      SCOPED_TRACE(testing::Message() << "Nmax " << nmax);
      Torvex::JeuJuniper g(nmax);
      ASSERT_EQ(g.largeur, w);
      ASSERT_EQ(g.hauteur, h);
      const auto dedans = [&](const Trace& t) {
        const double hx = t.r > 0 ? t.r : t.hx, hy = t.r > 0 ? t.r : t.hy;
        return t.c.x - hx >= m && t.c.y - hy >= m && t.c.x + hx <= static_cast<double>(w) - m &&
               t.c.y + hy <= static_cast<double>(h) - m;
      };
      const std::vector<Trace> boites{DeFigure(*g.R1), DeFigure(*g.R2), DeFigure(*g.DRes)};
      for (const auto& b : boites) EXPECT_TRUE(dedans(b)) << b.c.x << "," << b.c.y;
      for (std::int64_t i = 0; i < nmax; ++i) {
        const Trace d = DeFigure(*g.G1->Di(i));
        EXPECT_TRUE(dedans(d)) << i + 1 << " at " << d.c.x << "," << d.c.y;
        for (const auto& b : boites) EXPECT_GT(DistancePoint(b, d.c) - d.r, 0) << i + 1;
        for (std::int64_t j = i + 1; j < nmax; ++j) {
          const Trace e = DeFigure(*g.G1->Di(j));
          EXPECT_GE(d.c.Distance(e.c) - d.r - e.r, kEcart) << i + 1 << " and " << j + 1;
        }
      }
      // As drawn: the discs white, so that the whole of each shows, the star alone on the green.
      for (const auto& d : g.G1->Di) d->FillColor = platform::kWhite;
      QImage img(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
      img.fill(kFond);
      {
        QPainter painter(&img);
        platform::Graphics gr(painter, static_cast<double>(w), static_cast<double>(h));
        gr.drawObject(*g.G1, 0, 0);
      }
      std::vector<std::int64_t> rayon{1, 2};  // 1, 2 and the powers of 2 on its ray
      for (std::int64_t n = 4; n <= nmax; n *= 2) rayon.push_back(n);
      for (std::size_t k = 0; k + 1 < rayon.size(); ++k)
        EXPECT_GE(VertEntre(img, g, rayon[k], rayon[k + 1]), kEcart)
            << "between " << rayon[k] << " and " << rayon[k + 1];
    }
  }
}

/// A press anywhere on the ink of a disc, as painted now, picks that disc.
TEST(EcranJuniper, APressOnADrawnDiscOutlineIncludedPicksIt) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  for (std::int64_t nmax = 5; nmax <= 20; ++nmax) {
    SCOPED_TRACE(testing::Message() << "Nmax " << nmax << " at " << Ecran());
    auto g = std::make_shared<Torvex::JeuJuniper>(nmax);
    App().currentjeu = g;
    // White discs, so that the whole of each shows against the background.
    for (const auto& d : g->G1->Di) d->FillColor = platform::kWhite;
    p.game()->Refresh(true);
    const QImage img = p.game()->surface()->grab().toImage();
    const double dpr = img.devicePixelRatio();  // 2 on the screen of 3840 × 2160
    for (std::int64_t i = 0; i < nmax; ++i) {
      const BasicPoint c = g->G1->Di(i)->center;
      int encre = 0;
      for (int y = static_cast<int>((c.y - 26) * dpr); y <= static_cast<int>((c.y + 26) * dpr); ++y)
        for (int x = static_cast<int>((c.x - 26) * dpr); x <= static_cast<int>((c.x + 26) * dpr);
             ++x) {
          if (!img.valid(x, y) || (img.pixel(x, y) & 0xFFFFFF) == kFond) continue;
          const BasicPoint q((x + 0.5) / dpr, (y + 0.5) / dpr);
          // The ink of this disc: nearer its centre than any other's.
          bool sien = true;
          for (std::int64_t j = 0; j < nmax; ++j)
            sien = sien && (j == i || q.Distance(g->G1->Di(j)->center) > q.Distance(c));
          if (!sien || q.Distance(c) > 25) continue;
          ++encre;
          // The window hands the game the whole pixel the press falls in.
          const BasicPoint press(std::floor(x / dpr), std::floor(y / dpr));
          ASSERT_EQ(g->G1->IdentifierDisque(press), i + 1) << "pixel " << x << ", " << y;
        }
      encre = static_cast<int>(encre / (dpr * dpr));
      EXPECT_GT(encre, 1300) << i + 1;  // a disc of radius 20.75 covers about 1,350 pixels
    }
  }
}

/// Through the window: the outline of 4 on the side of 2 plays 4, and a press between two discs,
/// on neither, goes to the first whose zone holds it.
TEST(EcranJuniper, APressOnTheOutlineTowardsANeighbourPlaysThatDisc) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  auto g = std::make_shared<Torvex::JeuJuniper>(20);
  App().currentjeu = g;
  p.game()->Refresh(true);
  const QImage img = p.game()->surface()->grab().toImage();
  const double dpr = img.devicePixelRatio();
  const BasicPoint deux = g->G1->Di(1)->center, quatre = g->G1->Di(3)->center;
  ASSERT_DOUBLE_EQ(deux.y, quatre.y);  // 4 is on the ray of 2, to its right
  const int y = static_cast<int>(quatre.y * dpr);
  int x = static_cast<int>((quatre.x - 25) * dpr);
  while ((img.pixel(x, y) & 0xFFFFFF) == kFond) ++x;  // the first ink of 4's outline
  ASSERT_LT(quatre.x - x / dpr, 22);
  // Between the two discs, on neither but in the zones: the first in number order.
  const BasicPoint milieu = (deux + quatre) / 2;
  if (milieu.Distance(deux) > 21.5 && milieu.Distance(deux) < 39) {
    EXPECT_EQ(g->G1->IdentifierDisque(BasicPoint(std::floor(milieu.x), milieu.y)), 2);
  }
  p.click(static_cast<std::int64_t>(x / dpr), static_cast<std::int64_t>(y / dpr));
  EXPECT_EQ(g->G1->Di(3)->FillColor, 0xFFFF00u);
  EXPECT_NE(g->G1->Di(1)->FillColor, 0xFFFF00u);
}

}  // namespace

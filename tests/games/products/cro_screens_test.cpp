// The crossed products on the screen that the test program runs on: everything the player reads
// or presses is drawn inside the window, also when a desktop panel takes 40 pixels off its
// bottom, and the factorisation panel writes the widest factorisations whole and legible beside
// their fields. With TORVEX_SHOTS naming a folder, pictures of every size are written there.
#include <gtest/gtest.h>

#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "games/products/jeu_pr_cro.h"
#include "host/work_window.h"
#include "products_play.h"
#include "support/player.h"

namespace {

/// What a desktop panel takes off the bottom of the drawing area.
constexpr int kPanneauBureau = 40;
/// The smallest text size a pupil still reads at a glance.
constexpr double kTailleLisible = 16;

struct Partie {
  const char* taille;
  const char* niveau;
  bool larges;  // a column product above 9999, which widens the cells
};

constexpr Partie kParties[] = {
    {"3x3", "Entiers de 1 à 9 ou de 2 à 13", false},
    {"3x3", "Premiers de 2 à 23 ou de 2 à 37", false},
    {"3x4", "Entiers de 1 à 9 ou de 2 à 13", false},
    {"3x4", "Premiers de 2 à 23 ou de 2 à 37", true},
};

std::shared_ptr<Torvex::JeuPrCro> Ouvrir(player::Player& p, const Partie& partie) {
  p.pick({"Torvex Arithmétiques", "Produits croisés"});
  p.pick({"Nombres", partie.niveau});
  p.pick({"Taille", partie.taille});
  return std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
}

/// The seed of a first game of this kind: for wide cells, one with a column product above 9999.
std::uint64_t Graine(const Partie& partie) {
  std::uint64_t seed = 1;
  while (partie.larges && seed < 100) {
    player::Player probe(seed);
    if (Ouvrir(probe, partie)->cmax() > 9999) break;
    ++seed;
  }
  return seed;
}

std::string Ecran() {
  return std::to_string(App().wwidth) + "x" + std::to_string(App().hheight);
}

const char* Dossier() {
  const char* d = std::getenv("TORVEX_SHOTS");
  return d && *d ? d : nullptr;
}

QRect Boite(const platform::Control& c) {
  return {static_cast<int>(c.Left()), static_cast<int>(c.Top()), static_cast<int>(c.Width()),
          static_cast<int>(c.Height())};
}

/// The widest factorisations of 64-bit numbers: the widest of all, the most primes, the largest
/// number; then the longest of a row product.
const struct {
  const char* nombre;
  const char* ligne;
} kLongues[] = {
    {"9131885774473562100", "(2^2).(3^2).(5^2).(7^2).(11^2).(13^2).(17^2).(19^2).(31^2).101"},
    {"614889782588491410", "2.3.5.7.11.13.17.19.23.29.31.37.41.43.47"},
    {"9223372036854775807", "(7^2).73.127.337.92737.649657"},
    {"9131885774473562100", "(2^2).(3^2).(5^2).(7^2).(11^2).(13^2).(17^2).(19^2).(31^2).101"},
    {"17160", "(2^3).3.5.11.13"},
    {"614889782588491410", "2.3.5.7.11.13.17.19.23.29.31.37.41.43.47"},
    {"9131885774473562100", "(2^2).(3^2).(5^2).(7^2).(11^2).(13^2).(17^2).(19^2).(31^2).101"},
};

}  // namespace

TEST(CroEcrans, TheWidestFactorisationsStayWholeAndLegibleBesideTheirFields) {
  for (const auto& partie : kParties) {
    if (std::string(partie.taille) != "3x4") continue;
    SCOPED_TRACE(partie.niveau);
    player::Player p(Graine(partie));
    auto g = Ouvrir(p, partie);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->cmax() > 9999, partie.larges);
    auto w = p.game();
    const int W = static_cast<int>(w->Width());
    const int H = static_cast<int>(w->Height()) - kPanneauBureau;
    for (std::int64_t k = 0; k < 7; ++k) {
      p.type(k, kLongues[k].nombre);
      p.pressReturn(k);
    }
    for (std::int64_t k = 0; k < 7; ++k) {
      SCOPED_TRACE(testing::Message() << "line " << k);
      EXPECT_EQ(g->ligneEcrite(k), kLongues[k].ligne);
      const QRect champ = Boite(w->EditF(k));
      // Down to the next field's line, or for the last line the height of one step.
      const int bas = champ.top() + static_cast<int>(2 * g->cot / 3);
      std::vector<const platform::TextShape*> rangs{g->astring(k).get()};
      for (const auto& r : g->suites(k)) rangs.push_back(r.get());
      int hautSuivant = champ.top();
      for (const auto* rang : rangs) {
        EXPECT_GE(rang->TextSize, kTailleLisible);
        EXPECT_EQ(rang->TextSize, rangs.front()->TextSize);
        // Drawn on a window far wider and taller, the row shows whole inside the real one.
        const QRect encre = play::Ink(*rang, 2 * W, 2 * H);
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_GT(encre.left(), champ.right()) << rang->Text;
        EXPECT_LT(encre.right(), W) << rang->Text;
        EXPECT_GE(encre.top(), hautSuivant) << rang->Text;
        EXPECT_LT(encre.bottom(), std::min(bas, H)) << rang->Text;
        hautSuivant = encre.bottom() + 1;
      }
    }
    // Nothing runs off the right edge: the window's last column shows no ink.
    const QImage img = w->surface()->grab().toImage();
    int encreAuBord = 0;
    for (int y = 0; y < img.height(); ++y)
      if ((img.pixel(img.width() - 1, y) & 0xFFFFFF) == 0) ++encreAuBord;
    EXPECT_EQ(encreAuBord, 0);
    if (const char* d = Dossier())
      p.screenshot(*w, std::string(d) + "/cro-longues-" + (partie.larges ? "larges-" : "") +
                           Ecran() + ".png");
  }
}

TEST(CroEcrans, EverythingIsInViewWithAndWithoutAPanel) {
  for (const auto& partie : kParties) {
    SCOPED_TRACE(testing::Message() << partie.taille << " " << partie.niveau);
    player::Player p(Graine(partie));
    auto g = Ouvrir(p, partie);
    ASSERT_TRUE(g);
    auto w = p.game();
    const int W = static_cast<int>(w->Width());
    const int H = static_cast<int>(w->Height()) - kPanneauBureau;
    const QRect vue(0, 0, W, H);
    const auto enVue = [&](const platform::Shape& s, const char* quoi) {
      const QRect encre = play::Ink(s, 2 * W, 2 * H);
      EXPECT_FALSE(encre.isEmpty()) << quoi;
      EXPECT_TRUE(vue.contains(encre)) << quoi;
    };
    enVue(*g->G1, "grid");
    enVue(*g->G2, "reserve");
    enVue(*g->G3, "column products");
    enVue(*g->G4, "row products");
    const bool panneau = std::string(partie.taille) == "3x4";
    for (std::int64_t k = 0; k < 7; ++k) {
      EXPECT_EQ(w->EditF(k).Visible(), panneau);
      if (panneau) {
        EXPECT_TRUE(vue.contains(Boite(w->EditF(k)))) << "field " << k;
      }
    }
    if (const char* d = Dossier()) {
      std::int64_t k = 0;
      while (play::Shown(*g->G2->snl(k)) == Shapes::kVide) ++k;
      play::Drag(p, g->G2->Qu(k)->center, g->G1->Qu(0, 0)->center);
      if (panneau)
        for (std::int64_t f = 0; f < 7; ++f) {
          p.type(f, kLongues[(f + 3) % 7].nombre);
          p.pressReturn(f);
        }
      p.screenshot(
          *w, std::string(d) + "/cro-" + partie.taille + "-" +
                  (std::string(partie.niveau).starts_with("Entiers") ? "entiers" : "premiers") +
                  (partie.larges ? "-larges-" : "-") + Ecran() + ".png");
    }
  }
}

TEST(CroEcrans, RowProductsStandLevelWithTheNumbersOfTheirRows) {
  player::Player p(3);
  auto g = Ouvrir(p, kParties[2]);
  ASSERT_TRUE(g);
  auto w = p.game();
  const int W = static_cast<int>(w->Width()), H = static_cast<int>(w->Height());
  // A number of the hidden grid in the first cell of each row.
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t k = 0; k < g->G2->Cardinal; ++k)
      if (play::Shown(*g->G2->snl(k)) == g->resu(i, 0)) {
        play::Drag(p, g->G2->Qu(k)->center, g->G1->Qu(i, 0)->center);
        break;
      }
  for (std::int64_t i = 0; i < Torvex::nlig; ++i) {
    const QRect nombre = play::Ink(*g->G1->sn(i, 0), W, H);
    const QRect produit = play::Ink(*g->G4->snl(i), W, H);
    ASSERT_FALSE(nombre.isEmpty());
    ASSERT_FALSE(produit.isEmpty());
    const double centreLigne = g->G1->Qu(i, 0)->center.y;
    EXPECT_NEAR(produit.center().y(), nombre.center().y(), 1.5) << "row " << i;
    EXPECT_NEAR(produit.center().y(), centreLigne, 2.5) << "row " << i;
  }
}

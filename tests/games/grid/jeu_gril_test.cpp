#include "games/grid/jeu_gril.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/hw2.h"
#include "games/grid/jeu_gril_fenetre.h"
#include "support/player.h"

namespace {

using Image = std::bitset<100>;
using Paire = std::pair<std::int64_t, std::int64_t>;

/// Every pair from 2 to 9, neither dividing the other, that marks exactly this picture in some
/// 10 × 10 window of a grid of one of the widths, by trying every window whose first number
/// lies below 2000 (far more than a period of any pair).
std::set<Paire> Paires(const Image& image, std::int64_t lmin, std::int64_t lmax) {
  std::set<Paire> out;
  for (std::int64_t a = 2; a <= 9; ++a)
    for (std::int64_t b = a + 1; b <= 9; ++b) {
      if (b % a == 0) continue;
      bool trouve = false;
      for (std::int64_t w = lmin; w <= lmax && !trouve; ++w)
        for (std::int64_t ligne = 0; ligne * w < 2000 && !trouve; ++ligne)
          for (std::int64_t col = 0; col + 10 <= w && !trouve; ++col) {
            bool pareil = true;
            for (int c = 0; c < 100 && pareil; ++c) {
              const std::int64_t n = (ligne + c / 10) * w + col + c % 10 + 1;
              pareil = (n % a == 0 || n % b == 0) == image[static_cast<std::size_t>(c)];
            }
            trouve = pareil;
          }
      if (trouve) out.insert({a, b});
    }
  return out;
}

TEST(GrilFenetre, EveryDrawnWindowHasOnePairThatGivesItsPicture) {
  for (std::int64_t niveau : {Torvex::kNiveauLargeurFixe, Torvex::kNiveauLargeurCachee})
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(testing::Message() << "niveau " << niveau << " seed " << seed);
      platform::Random r(seed);
      const auto f = Torvex::TirerFenetre(r, niveau);
      EXPECT_GE(f.a, 2);
      EXPECT_LT(f.a, f.b);
      EXPECT_LE(f.b, 9);
      EXPECT_NE(f.b % f.a, 0);
      if (niveau == Torvex::kNiveauLargeurFixe) {
        EXPECT_EQ(f.largeur, 20);
      } else {
        EXPECT_GE(f.largeur, 11);
        EXPECT_LE(f.largeur, 30);
      }
      EXPECT_LE(f.colonne + 10, f.largeur);
      EXPECT_LE(f.nombre(9, 9), 999) << "every number fits three digits";
      Image image;
      for (int c = 0; c < 100; ++c) {
        const std::int64_t n = f.nombre(c / 10, c % 10);
        EXPECT_EQ(n, (f.ligne + c / 10) * f.largeur + f.colonne + c % 10 + 1);
        image[static_cast<std::size_t>(c)] = n % f.a == 0 || n % f.b == 0;
      }
      const bool cachee = niveau == Torvex::kNiveauLargeurCachee;
      EXPECT_EQ(Paires(image, cachee ? 11 : 20, cachee ? 30 : 20), (std::set<Paire>{{f.a, f.b}}));
    }
}

TEST(GrilFenetre, APictureThatAnotherPairCouldGiveIsRecognised) {
  // Width 14 = 2 × 7: the multiples of 2 and of 7 fall in whole columns, which other pairs on
  // other widths mark as well.
  Torvex::FenetreGril f;
  f.a = 2;
  f.b = 7;
  f.largeur = 14;
  f.ligne = 7;
  f.colonne = 1;
  EXPECT_TRUE(Torvex::ImageAmbigue(f, Torvex::kNiveauLargeurCachee));
  EXPECT_GT(Paires(Torvex::ImageFenetre(f), 11, 30).size(), 1u);
  // At the fixed width the same pair is alone.
  f.largeur = 20;
  EXPECT_FALSE(Torvex::ImageAmbigue(f, Torvex::kNiveauLargeurFixe));
}

// The game in its window -------------------------------------------------------------------------

constexpr const char* kBravo = "Félicitations, tout est correct";
constexpr const char* kDesole = "Désolé, la solution n'est pas correcte";

std::shared_ptr<Torvex::JeuGril> Jeu() {
  return std::dynamic_pointer_cast<Torvex::JeuGril>(App().currentjeu);
}

/// The picture as the window draws it: the cells whose marker is red.
Image Vue() {
  Image image;
  auto jeu = Jeu();
  for (int c = 0; c < 100; ++c)
    image[static_cast<std::size_t>(c)] =
        jeu->grille->Qv(c / 10, c % 10)->FillColor == Torvex::kMarqueMultiple;
  return image;
}

void Ouvrir(player::Player& p, const char* niveau) {
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
  ASSERT_TRUE(p.pick({"Niveau", niveau}));
  EXPECT_FALSE(App().currentjeu) << "a level pick only records the level";
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  ASSERT_TRUE(Jeu());
}

std::string Valider(player::Player& p) {
  p.dialogTexts();
  p.pick({"Jeu", "Valider"});
  return p.dialogTexts();
}

TEST(JeuGril, IsWonByThePairThatThePictureShowsInEitherOrder) {
  const struct {
    const char* niveau;
    std::int64_t lmin, lmax;
  } niveaux[] = {{"Grille de largeur 20", 20, 20}, {"Grille de largeur aléatoire", 11, 30}};
  for (const auto& n : niveaux)
    for (std::uint64_t seed : {2u, 9u, 31u}) {
      SCOPED_TRACE(testing::Message() << n.niveau << " seed " << seed);
      player::Player p(seed);
      Ouvrir(p, n.niveau);
      const auto paires = Paires(Vue(), n.lmin, n.lmax);
      ASSERT_EQ(paires.size(), 1u);
      const auto [a, b] = *paires.begin();

      p.type(0, std::to_string(a));
      p.type(1, std::to_string(a == 2 ? 3 : 2));
      EXPECT_EQ(Valider(p), kDesole);

      p.clearField(0);
      p.clearField(1);
      p.type(0, std::to_string(b));
      p.type(1, std::to_string(a));
      EXPECT_EQ(Valider(p), kBravo);
    }
}

TEST(JeuGril, AFieldEmptiedOrNotWholeIsAWrongAnswer) {
  player::Player p(6);
  Ouvrir(p, "Grille de largeur 20");
  auto jeu = Jeu();
  p.type(0, std::to_string(jeu->a));
  p.type(1, std::to_string(jeu->b));
  EXPECT_EQ(jeu->re[1], jeu->b);
  p.clearField(1);
  EXPECT_EQ(Valider(p), kDesole);
  // The right number written otherwise than in digits alone is no whole number.
  for (const char* suite : {".5", "x", ".", ".0", ",0", "e0", ".0000000000000001"}) {
    p.clearField(1);
    p.type(1, std::to_string(jeu->b) + suite);
    EXPECT_EQ(Valider(p), kDesole) << suite;
  }
  p.clearField(1);
  p.type(1, " +0" + std::to_string(jeu->b) + " ");
  EXPECT_EQ(Valider(p), kBravo);
}

TEST(JeuGril, NombresShowsTheNumbersRecolorierTheCommonMultiplesRecommencerHidesThem) {
  player::Player p(12);
  Ouvrir(p, "Grille de largeur aléatoire");
  auto jeu = Jeu();
  auto& g = *jeu->grille;
  for (int c = 0; c < 100; ++c) EXPECT_EQ(g.sn(c / 10, c % 10)->Text, "");
  EXPECT_EQ(App().wnd->PushButton1().Caption(), "Nombres");
  EXPECT_EQ(App().wnd->PushButton2().Caption(), "Recolorier");

  p.pushButton(1);
  const std::int64_t premier = std::stoll(g.sn(0, 0)->Text);
  const std::int64_t largeur = std::stoll(g.sn(1, 0)->Text) - premier;
  EXPECT_GE(largeur, 11);
  EXPECT_LE(largeur, 30);
  for (int c = 0; c < 100; ++c)
    EXPECT_EQ(g.sn(c / 10, c % 10)->Text, std::to_string(premier + c / 10 * largeur + c % 10));

  p.pushButton(2);
  EXPECT_TRUE(jeu->bichrome);
  int communs = 0;
  for (int c = 0; c < 100; ++c) {
    const std::int64_t n = std::stoll(g.sn(c / 10, c % 10)->Text);
    const bool pa = n % jeu->a == 0, pb = n % jeu->b == 0;
    const auto attendu = pa && pb   ? Torvex::kMarqueCommun
                         : pa || pb ? Torvex::kMarqueMultiple
                                    : Torvex::kMarqueVide;
    EXPECT_EQ(g.Qv(c / 10, c % 10)->FillColor, attendu) << n;
    communs += pa && pb;
  }
  const auto image = Vue();

  p.type(0, "4");
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_FALSE(jeu->bichrome);
  EXPECT_EQ(App().wnd->EditF(0).Text(), "");
  for (int c = 0; c < 100; ++c) {
    EXPECT_EQ(g.sn(c / 10, c % 10)->Text, "");
    EXPECT_NE(g.Qv(c / 10, c % 10)->FillColor, Torvex::kMarqueCommun);
  }
  // The same puzzle: the common multiples are red again, beside the other multiples.
  const Image rouge = Vue();
  EXPECT_EQ((rouge & ~image).count(), static_cast<std::size_t>(communs));
  EXPECT_EQ((image & ~rouge).count(), 0u);
}

TEST(JeuGril, ANewPuzzleShowsTwoEmptyFieldsAndALeftoverLevelFiveIsPlayedAsFour) {
  player::Player p(3);
  Ouvrir(p, "Grille de largeur 20");
  p.type(0, "7");
  p.pushButton(1);
  App().niveau = 5;
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto jeu = Jeu();
  EXPECT_EQ(App().niveau, 5);
  EXPECT_EQ(jeu->Niveau, 4);
  EXPECT_TRUE(p.checked({"Niveau", "Grille de largeur aléatoire"}));
  for (std::int64_t k = 0; k < 16; ++k) EXPECT_EQ(App().wnd->EditF(k).Visible(), k < 2) << k;
  EXPECT_EQ(App().wnd->EditF(0).Text(), "");
  EXPECT_EQ(jeu->re[0], Torvex::kVideJeu);
  for (int c = 0; c < 100; ++c) EXPECT_EQ(jeu->grille->sn(c / 10, c % 10)->Text, "");
}

TEST(JeuGril, TheHelpShowsTheThreeFiguresApartInTheFiguresWindow) {
  player::Player p(1);
  Ouvrir(p, "Grille de largeur 20");
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  EXPECT_EQ(p.dialogTexts(), "");
  ASSERT_EQ(p.opened.size(), 1u);
  EXPECT_NE(p.opened[0].find("AideFensurGril.rtf"), std::string::npos);
  auto hw = App().hw1;
  ASSERT_TRUE(hw);
  ASSERT_TRUE(hw->Pic1 && hw->Pic2 && hw->Pic3);
  const std::array<std::pair<int, int>, 3> tailles = {{{hw->Pic1->width(), hw->Pic1->height()},
                                                       {hw->Pic2->width(), hw->Pic2->height()},
                                                       {hw->Pic3->width(), hw->Pic3->height()}}};
  // The wide screens leave the third picture least room below the first two.
  for (const auto& [w, h] :
       {std::pair<int, int>{1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1080}, {3440, 1440}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    const auto places = HW2::Places(w, h, tailles);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& a = places[i];
      EXPECT_GE(a.x, 0);
      EXPECT_GE(a.y, 0);
      EXPECT_LE(a.x + a.w, w / 2) << "picture " << i + 1;
      EXPECT_LE(a.y + a.h, h) << "picture " << i + 1;
      for (std::size_t j = i + 1; j < 3; ++j) {
        const auto& b = places[j];
        const bool apart =
            a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << "pictures " << i + 1 << " and " << j + 1;
      }
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/app.h"
#include "lattice/jeu_comp_tre.h"
#include "support/player.h"

namespace {

using Torvex::JeuCompTre;

std::shared_ptr<JeuCompTre> Partie() {
  return std::dynamic_pointer_cast<JeuCompTre>(App().currentjeu);
}

std::string Label(const Shapes::Treillis& t, std::int64_t i, std::int64_t j, std::int64_t k) {
  return t.Noeuds->snl(i, j, k)->Text;
}

void Cliquer(player::Player& p, const Shapes::Treillis& t, std::int64_t i, std::int64_t j,
             std::int64_t k) {
  const auto c = t.Noeuds->Bu(i, j, k);
  p.click(std::lround(c.x), std::lround(c.y));
}

template <class F>
void ChaqueNoeud(const Shapes::Treillis& t, F f) {
  for (std::int64_t i = 0; i <= t.tdim(0); ++i)
    for (std::int64_t j = 0; j <= t.tdim(1); ++j)
      for (std::int64_t k = 0; k <= t.tdim(2); ++k) f(i, j, k);
}

bool EstSommet(const Shapes::Treillis& t, std::int64_t i, std::int64_t j, std::int64_t k) {
  return i == t.tdim(0) && j == t.tdim(1) && k == t.tdim(2);
}

/// Only the node of 1 and the top node "x" are shown.
void ExpectDebut(const Shapes::Treillis& t) {
  ChaqueNoeud(t, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
    const std::string attendu = i + j + k == 0 ? "1" : EstSommet(t, i, j, k) ? "x" : "";
    EXPECT_EQ(Label(t, i, j, k), attendu);
  });
}

/// The hidden number worked out from the revealed divisors.
std::int64_t Deduire(const Shapes::Treillis& t) {
  auto v = [&](std::int64_t i, std::int64_t j, std::int64_t k) {
    return std::stoll(Label(t, i, j, k));
  };
  if (t.ndim == 1) return v(t.tdim(0) - 1, 0, 0) * v(1, 0, 0);
  std::int64_t n = v(t.tdim(0), 0, 0) * v(0, t.tdim(1), 0);
  if (t.ndim == 3) n *= v(0, 0, t.tdim(2));
  return n;
}

TEST(JeuCompTre, EachSizeIsPlayedToTheRightAnswer) {
  player::Player p(3);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
  const std::string tailles[] = {"1", "2", "3"};
  for (int s = 0; s < 3; ++s) {
    ASSERT_TRUE(p.pick({"Dimension du treillis", tailles[s]}));
    auto g = Partie();
    ASSERT_TRUE(g);
    EXPECT_TRUE(p.checked({"Dimension du treillis", tailles[s]}));
    const auto& t = *g->T;
    EXPECT_EQ(t.ndim, s + 1);
    ExpectDebut(t);
    auto w = p.game();
    EXPECT_EQ(w->EditF(0).Text(), "x = ?");
    EXPECT_TRUE(w->EditF(0).Visible());
    EXPECT_TRUE(w->PushButton1().Visible());

    ChaqueNoeud(t, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
      Cliquer(p, t, i, j, k);
      if (!EstSommet(t, i, j, k)) {
        EXPECT_EQ(Label(t, i, j, k), std::to_string(t.CalculerDiviseur(i, j, k)));
      }
    });
    EXPECT_EQ(Label(t, t.tdim(0), t.tdim(1), t.tdim(2)), "x");
    const std::int64_t n = Deduire(t);
    const std::string reponse = std::to_string(n);

    // Only a whole number answers: the right one with a decimal part, or letters, does not.
    for (const std::string& faux :
         {std::string(), "x = " + reponse, "-" + reponse, std::to_string(n + 1),
          std::string("99999999999999999999"), reponse + ".9", reponse + ".0", reponse + "abc"}) {
      p.hover(0);
      EXPECT_EQ(w->EditF(0).Text(), "");
      p.type(0, faux);
      ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
      EXPECT_EQ(p.dialogTexts(), "Désolé, la solution n'est pas correcte") << faux;
      EXPECT_EQ(w->EditF(0).Text(), "x = ?");
      EXPECT_EQ(Label(t, t.tdim(0), t.tdim(1), t.tdim(2)), "x");
    }
    p.hover(0);
    p.type(0, " 0" + reponse);
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Félicitations, la réponse est correcte");
    EXPECT_EQ(Label(t, t.tdim(0), t.tdim(1), t.tdim(2)), reponse);
    EXPECT_LE(n, 9999);

    ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
    ExpectDebut(*Partie()->T);
    EXPECT_EQ(w->EditF(0).Text(), "x = ?");
    EXPECT_TRUE(w->PushButton1().Visible());
  }
}

TEST(JeuCompTre, NoeudsRevealsANewNodeEachTimeUntilOnlyTheTopIsHidden) {
  player::Player p(11);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
  ASSERT_TRUE(p.pick({"Dimension du treillis", "3"}));
  auto g = Partie();
  const auto& t = *g->T;
  auto montres = [&] {
    int n = 0;
    ChaqueNoeud(t, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
      n += Label(t, i, j, k).empty() ? 0 : 1;
    });
    return n;
  };
  for (std::int64_t r = 1; r <= t.Cardinal - 2; ++r) {
    ASSERT_TRUE(p.game()->PushButton1().Visible());
    p.pushButton(1);
    EXPECT_EQ(montres(), 2 + r);
  }
  EXPECT_FALSE(p.game()->PushButton1().Visible());
  EXPECT_EQ(Label(t, t.tdim(0), t.tdim(1), t.tdim(2)), "x");
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_TRUE(p.game()->PushButton1().Visible());
  ExpectDebut(t);
}

TEST(JeuCompTre, ClicksOnShownNodesCountTowardsHidingNoeuds) {
  player::Player p(5);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
  ASSERT_TRUE(p.pick({"Dimension du treillis", "2"}));
  const auto& t = *Partie()->T;
  for (std::int64_t r = 0; r < t.Cardinal - 2; ++r) {
    ASSERT_TRUE(p.game()->PushButton1().Visible());
    Cliquer(p, t, 0, 0, 0);
  }
  EXPECT_FALSE(p.game()->PushButton1().Visible());
  ExpectDebut(t);
  p.click(2, 2);  // beside every node: nothing
  ExpectDebut(t);
}

TEST(JeuCompTre, WithoutASizeStartsWithOnePrime) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  EXPECT_EQ(App().Taille, 3);
  EXPECT_TRUE(p.checked({"Dimension du treillis", "1"}));
  EXPECT_EQ(Partie()->T->ndim, 1);
}

TEST(TirerCibleTreillis, KeepsEachSizesBounds) {
  platform::Random r(42);
  const struct {
    std::int64_t primes, minExp, maxExp, maxSum, pmax;
  } tailles[] = {{1, 2, 5, 5, 97}, {2, 1, 5, 10, 97}, {3, 1, 4, 6, 43}};
  for (const auto& t : tailles) {
    for (int d = 0; d < 400; ++d) {
      auto n = Torvex::TirerCibleTreillis(t.primes, t.primes == 3 ? 4 : 5, t.pmax, r);
      ASSERT_GE(n.Val, 2);
      ASSERT_LE(n.Val, 9999);
      n.Decomposer();
      ASSERT_EQ(n.nfact, t.primes) << n.Val;
      std::int64_t somme = 0;
      for (std::int64_t i = 0; i < n.nfact; ++i) {
        EXPECT_GE(n.expo(i), t.minExp) << n.Val;
        EXPECT_LE(n.expo(i), t.maxExp) << n.Val;
        EXPECT_LE(n.fact(i), t.pmax);
        somme += n.expo(i);
      }
      EXPECT_LE(somme, t.maxSum) << n.Val;
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
    for (const std::string& juste : {"+" + reponse, " 0" + reponse}) {
      p.hover(0);
      p.type(0, juste);
      ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
      EXPECT_EQ(p.dialogTexts(), "Félicitations, la réponse est correcte") << juste;
    }
    EXPECT_EQ(Label(t, t.tdim(0), t.tdim(1), t.tdim(2)), reponse);
    EXPECT_LE(n, 9999);

    ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
    ExpectDebut(*Partie()->T);
    EXPECT_EQ(w->EditF(0).Text(), "x = ?");
    EXPECT_TRUE(w->PushButton1().Visible());
  }
}

/// The label of the node drawn at a line's end.
std::string LabelAt(const Shapes::Treillis& t, double x, double y) {
  std::string out = "(no node)";
  ChaqueNoeud(t, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
    const auto c = t.Noeuds->Bu(i, j, k);
    if (std::abs(c.x - x) < 0.5 && std::abs(c.y - y) < 0.5) out = Label(t, i, j, k);
  });
  return out;
}

/// p and e when n is p^e with p prime and e >= 1, else {0, 0}.
std::pair<std::int64_t, std::int64_t> PrimePower(std::int64_t n) {
  std::int64_t q = 2;
  while (q <= n && n % q != 0) ++q;
  if (q > n) return {0, 0};
  std::int64_t e = 0;
  for (; n % q == 0; n /= q) ++e;
  return n == 1 ? std::pair{q, e} : std::pair<std::int64_t, std::int64_t>{0, 0};
}

// What the help says of the lines, read from the lattice as drawn: in dimension 1 one yellow
// horizontal line with 1 at its left end and x at its right end; in dimensions 2 and 3 the red
// lines horizontal, the yellow ones vertical and the black ones slanted; all lines of a colour
// go with one prime, and the prime of the largest power is on the horizontal lines.
TEST(JeuCompTre, EachColourOfLineIsOnePrimeAndTheLargestPowerRunsAcross) {
  player::Player p(8);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
  for (const char* dimension : {"1", "2", "3"}) {
    ASSERT_TRUE(p.pick({"Dimension du treillis", dimension}));
    for (int partie = 0; partie < 12; ++partie) {
      if (partie > 0) {
        ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      }
      const auto& t = *Partie()->T;
      const std::int64_t n = Partie()->cible.Val;
      SCOPED_TRACE(testing::Message() << "dimension " << dimension << ", x = " << n);
      const auto& lignes = *t.Aretes;
      if (t.ndim == 1) {
        ASSERT_EQ(lignes.count(), 1);
        auto l = std::dynamic_pointer_cast<platform::Curve>(lignes.item(0));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->BorderColor, 0xFFFF00u);
        EXPECT_DOUBLE_EQ(l->Y, l->Y2);
        const double gauche = std::min(l->X, l->X2), droite = std::max(l->X, l->X2);
        EXPECT_EQ(LabelAt(t, gauche, l->Y), "1");
        EXPECT_EQ(LabelAt(t, droite, l->Y), "x");
      }
      // A right answer writes every divisor.
      p.hover(0);
      p.type(0, std::to_string(n));
      ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
      ASSERT_EQ(p.dialogTexts(), "Félicitations, la réponse est correcte");
      std::map<platform::Color, std::int64_t> premier;  // each colour's prime
      std::map<std::int64_t, std::int64_t> puissance;   // each prime's power in x
      std::int64_t horizontal = 0;
      for (std::int64_t i = 0; i < lignes.count(); ++i) {
        auto l = std::dynamic_pointer_cast<platform::Curve>(lignes.item(i));
        ASSERT_TRUE(l);
        const std::int64_t a = std::stoll(LabelAt(t, l->X, l->Y));
        const std::int64_t b = std::stoll(LabelAt(t, l->X2, l->Y2));
        const auto [q, e] = PrimePower(std::max(a, b) / std::min(a, b));
        ASSERT_GT(q, 0) << a << " to " << b;
        EXPECT_EQ(std::max(a, b) % std::min(a, b), 0);
        if (premier.contains(l->BorderColor)) {
          EXPECT_EQ(premier[l->BorderColor], q) << "colour " << l->BorderColor;
        }
        premier[l->BorderColor] = q;
        puissance[q] = e;
        const bool couche = l->Y == l->Y2, debout = l->X == l->X2;
        if (couche) horizontal = q;
        if (t.ndim == 1) continue;
        EXPECT_EQ(couche, l->BorderColor == 0xFF0000u);
        EXPECT_EQ(debout, l->BorderColor == 0xFFFF00u);
        EXPECT_EQ(!couche && !debout, l->BorderColor == 0x000000u && t.ndim == 3);
      }
      EXPECT_EQ(static_cast<std::int64_t>(premier.size()), t.ndim);
      ASSERT_NE(horizontal, 0);
      for (const auto& [q, e] : puissance) EXPECT_GE(puissance[horizontal], e) << q;
    }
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

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "games/grundy/etat_jeu_interdit.h"
#include "games/grundy/jeu_interdit.h"
#include "support/player.h"

namespace {

using Torvex::AccepterInterdit;
using Torvex::JeuInterdit;

Arith::Naturel Factorise(std::int64_t v) {
  Arith::Naturel n(v);
  n.Decomposer();
  n.Ordonner();
  return n;
}

bool Accepte(std::int64_t v, std::int64_t niveau) {
  auto n = Factorise(v);
  std::int64_t repet = 0;
  return AccepterInterdit(n, niveau, repet);
}

/// Every number that some level can draw.
std::vector<std::int64_t> Tirables() {
  std::vector<std::int64_t> out;
  for (std::int64_t v = 4; v <= 1000; ++v)
    if (Accepte(v, 3) || Accepte(v, 4) || Accepte(v, 5)) out.push_back(v);
  return out;
}

TEST(AccepterInterdit, EachLevelDrawsItsShapeOfNumber) {
  int n3 = 0, n4deux = 0, n4trois = 0, n5 = 0;
  for (std::int64_t v = 4; v <= 1000; ++v) {
    n3 += Accepte(v, 3);
    if (Accepte(v, 4)) (Factorise(v).nfact == 2 ? n4deux : n4trois)++;
    n5 += Accepte(v, 5);
  }
  EXPECT_EQ(n3, 193);
  EXPECT_EQ(n4deux, 27);
  EXPECT_EQ(n4trois, 135);
  EXPECT_EQ(n5, 140);
  EXPECT_EQ(Tirables().size(), 495u);
  for (std::int64_t v : {30, 36, 6, 512}) EXPECT_FALSE(Accepte(v, 3)) << v;
  for (std::int64_t v : {30, 210}) EXPECT_FALSE(Accepte(v, 5)) << v;
  EXPECT_TRUE(Accepte(900, 5));
}

TEST(AccepterInterdit, LevelFourTakesOnlyTheFirstThreePrimeDrawSinceTwoPrimes) {
  const struct {
    std::vector<std::pair<std::int64_t, std::int64_t>> tirages;  // number, level
    std::vector<bool> acceptes;
    std::int64_t repet;
  } cases[] = {
      {{{60, 4}, {30, 4}, {36, 4}}, {false, false, true}, 0},
      {{{30, 4}, {30, 4}}, {true, false}, 2},
      {{{30, 4}, {60, 5}, {12, 3}, {42, 4}}, {true, true, true, false}, 2},
      {{{36, 4}, {42, 4}}, {true, true}, 1},
  };
  for (const auto& c : cases) {
    std::int64_t repet = 0;
    for (std::size_t i = 0; i < c.tirages.size(); ++i) {
      auto n = Factorise(c.tirages[i].first);
      EXPECT_EQ(AccepterInterdit(n, c.tirages[i].second, repet), c.acceptes[i]) << i;
    }
    EXPECT_EQ(repet, c.repet);
  }
}

TEST(JeuInterdit, OrdersThePrimesAsTheLatticesAxes) {
  player::Player p;
  const struct {
    std::int64_t n;
    std::vector<std::int64_t> fact, expo;
  } cases[] = {
      {12, {2, 3}, {2, 1}},       {18, {3, 2}, {2, 1}},        {768, {2, 3}, {8, 1}},
      {36, {2, 3}, {2, 2}},       {72, {2, 3}, {3, 2}},        {500, {5, 2}, {3, 2}},
      {1000, {2, 5}, {3, 3}},     {30, {2, 3, 5}, {1, 1, 1}},  {60, {2, 5, 3}, {2, 1, 1}},
      {90, {3, 5, 2}, {2, 1, 1}}, {150, {5, 3, 2}, {2, 1, 1}}, {180, {2, 5, 3}, {2, 1, 2}}};
  for (const auto& c : cases) {
    JeuInterdit g(c.n);
    EXPECT_EQ(g.Inter->fact.vec(), c.fact) << c.n;
    EXPECT_EQ(g.Inter->expo.vec(), c.expo) << c.n;
    EXPECT_EQ(g.Cible, c.n);
  }
}

/// An independent judge: the set of divisors that can no longer be named, and whether the side
/// to move from it loses (only N, the forbidden number, is left to it, or every move leaves the
/// other side a winning position).
class Minimax {
 public:
  explicit Minimax(std::int64_t n) : n_(n) {
    for (std::int64_t d = 1; d <= n; ++d)
      if (n % d == 0) divs_.push_back(d);
  }
  [[nodiscard]] std::uint64_t Bloques(const std::vector<std::int64_t>& nommes) const {
    std::uint64_t b = 0;
    for (auto m : nommes)
      for (std::size_t i = 0; i < divs_.size(); ++i)
        if (m % divs_[i] == 0) b |= std::uint64_t{1} << i;
    return b;
  }
  /// The divisors that may be named, N excluded.
  [[nodiscard]] std::vector<std::int64_t> Coups(std::uint64_t b) const {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < divs_.size(); ++i)
      if (!(b >> i & 1) && divs_[i] != n_) out.push_back(divs_[i]);
    return out;
  }
  std::uint64_t Apres(std::uint64_t b, std::int64_t m) const { return b | Bloques({m}); }
  bool Perdant(std::uint64_t b) {
    if (auto it = memo_.find(b); it != memo_.end()) return it->second;
    bool perd = true;
    for (auto m : Coups(b))
      if (Perdant(Apres(b, m))) perd = false;
    memo_[b] = perd;
    return perd;
  }

 private:
  std::int64_t n_;
  std::vector<std::int64_t> divs_;
  std::map<std::uint64_t, bool> memo_;
};

const Torvex::EtatJeuInterdit& I(const Torvex::EtatPtr& e) {
  return static_cast<const Torvex::EtatJeuInterdit&>(*e);
}

TEST(JeuInterdit, EveryDrawableBoardBuildsAndTheComputerLeavesALostPositionWhenItCan) {
  player::Player p;
  for (std::int64_t n : Tirables()) {
    JeuInterdit g(n);
    const auto& t = *g.T;
    ASSERT_GE(t.ndim, 2);
    EXPECT_EQ(g.Actuel, g.Etats.at(0));
    EXPECT_EQ(g.TexteStatut()->Text, "A vous de jouer");
    std::int64_t noeuds = 0;
    for (std::int64_t i = 0; i <= t.tdim(0); ++i)
      for (std::int64_t j = 0; j <= t.tdim(1); ++j)
        for (std::int64_t k = 0; k <= t.tdim(2); ++k) {
          ++noeuds;
          ASSERT_EQ(t.Noeuds->snl(i, j, k)->Text, std::to_string(t.CalculerDiviseur(i, j, k)));
          const auto figure = t.Noeuds->item(t.Noeuds->Rang(i, j, k));
          ASSERT_TRUE(std::dynamic_pointer_cast<Shapes::Rect>(figure)) << n;
          ASSERT_EQ(figure->FillColor, platform::kWhite);
        }
    ASSERT_EQ(noeuds, t.Cardinal);
    Minimax juge(n);
    for (const auto& e : g.Etats) {
      if (e == g.Etats[0] || e->Accessibles.size() <= 1) continue;
      const auto b = juge.Bloques(I(e).Div);
      bool gagnable = false;
      for (auto m : juge.Coups(b)) gagnable = gagnable || juge.Perdant(juge.Apres(b, m));
      g.Actuel = e;
      g.OrdiJoue();
      ASSERT_TRUE(g.Suivant) << n;
      ASSERT_TRUE(e->Valable(g.Prop));
      ASSERT_NE(g.Prop, n);
      ASSERT_EQ(t.CalculerDiviseur(t.Pos(0), t.Pos(1), t.Pos(2)), g.Prop);
      if (gagnable) {
        ASSERT_TRUE(juge.Perdant(juge.Apres(b, g.Prop))) << n << " " << g.Prop;
      }
    }
  }
}

TEST(JeuInterdit, EveryDrawableBoardIsDrawnInTheWindow) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le nombre interdit"}));
  for (std::int64_t n : Tirables()) {
    auto g = std::make_shared<JeuInterdit>(n);
    App().currentjeu = g;
    const auto& t = *g->T;
    // Inside the white box of N, beside its number.
    const auto c = t.Noeuds->Bu(t.tdim(0), t.tdim(1), t.tdim(2));
    ASSERT_EQ(p.pixel(*p.game(), static_cast<int>(c.x) + 30, static_cast<int>(c.y) - 15), 0xFFFFFFu)
        << n;
  }
}

// Playing through the window ------------------------------------------------------------------

std::shared_ptr<JeuInterdit> Partie() {
  return std::dynamic_pointer_cast<JeuInterdit>(App().currentjeu);
}

struct Noeud {
  std::int64_t valeur;
  Shapes::BasicPoint centre;
  platform::Color couleur;
};

/// The divisors as the board shows them: their labels, places and colours.
std::vector<Noeud> Plateau(const JeuInterdit& g) {
  std::vector<Noeud> out;
  const auto& t = *g.T;
  for (std::int64_t i = 0; i <= t.tdim(0); ++i)
    for (std::int64_t j = 0; j <= t.tdim(1); ++j)
      for (std::int64_t k = 0; k <= t.tdim(2); ++k)
        out.push_back({std::stoll(t.Noeuds->snl(i, j, k)->Text), t.Noeuds->Bu(i, j, k),
                       t.Noeuds->item(t.Noeuds->Rang(i, j, k))->FillColor});
  return out;
}

void Cliquer(player::Player& p, const Noeud& n) {
  p.click(std::lround(n.centre.x), std::lround(n.centre.y));
}

/// Plays from what the board shows until the game ends: a winning move when `gagner` and there
/// is one, else a move that leaves the computer a winning position when there is one.
std::string Jouer(player::Player& p, bool gagner) {
  auto g = Partie();
  std::int64_t n = 0;
  for (const auto& x : Plateau(*g)) n = std::max(n, x.valeur);
  Minimax juge(n);
  for (int coup = 0; coup < 40; ++coup) {
    const auto plateau = Plateau(*g);
    std::vector<std::int64_t> nommes;
    for (const auto& x : plateau)
      if (x.couleur != platform::kWhite) nommes.push_back(x.valeur);
    const auto b = juge.Bloques(nommes);
    const auto coups = juge.Coups(b);
    if (coups.empty()) break;
    std::int64_t choix = coups.front();
    for (auto m : coups)
      if (juge.Perdant(juge.Apres(b, m)) == gagner) choix = m;
    for (const auto& x : plateau)
      if (x.valeur == choix) Cliquer(p, x);
    EXPECT_EQ(p.dialogTexts(), "");
    const std::string statut = g->TexteStatut()->Text;
    if (statut == "Vous avez gagné" || statut == "Ordi a gagné !!") return statut;
  }
  return g->TexteStatut()->Text;
}

/// After the end: the result stays through clicks and repaints, and no move is taken.
void ExpectResultatFige(player::Player& p, const std::string& resultat) {
  auto g = Partie();
  const auto avant = Plateau(*g);
  for (const auto& x : avant) Cliquer(p, x);
  p.game()->Refresh(true);
  EXPECT_EQ(p.dialogTexts(), "");
  EXPECT_EQ(g->TexteStatut()->Text, resultat);
  const auto apres = Plateau(*g);
  for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i].couleur, avant[i].couleur);
}

TEST(JeuInterdit, IsWonAndLostThroughRealClicks) {
  const std::string niveaux[] = {"Facile", "Moyen", "Difficile"};
  for (bool gagner : {true, false}) {
    for (const auto& niveau : niveaux) {
      player::Player p(gagner ? 17 : 23);
      ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le nombre interdit"}));
      ASSERT_TRUE(p.pick({"Niveau", niveau}));
      EXPECT_TRUE(p.checked({"Niveau", niveau}));
      EXPECT_FALSE(p.enabled({"Jeu", "Valider"}));
      auto g = Partie();
      ASSERT_TRUE(g);
      std::int64_t n = 0;
      for (const auto& x : Plateau(*g)) n = std::max(n, x.valeur);
      Minimax juge(n);
      ASSERT_FALSE(juge.Perdant(0)) << n;  // the player moving first can win
      const std::string resultat = Jouer(p, gagner);
      EXPECT_EQ(resultat, gagner ? "Vous avez gagné" : "Ordi a gagné !!") << n << " " << niveau;
      EXPECT_TRUE(Torvex::finished);
      ExpectResultatFige(p, resultat);
    }
  }
}

TEST(JeuInterdit, RefusesNAndDivisorsOfNamedNumbers) {
  player::Player p(31);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le nombre interdit"}));
  ASSERT_TRUE(p.pick({"Niveau", "Moyen"}));
  auto g = Partie();
  auto plateau = Plateau(*g);
  const auto& n = plateau.back();  // the top node
  Cliquer(p, n);
  EXPECT_EQ(p.dialogTexts(), "Votre essai n'est pas valable");
  EXPECT_EQ(g->Actuel, g->Etats[0]);
  p.click(3, 3);  // beside every node
  EXPECT_EQ(p.dialogTexts(), "");
  Cliquer(p, plateau[1]);  // a prime's node
  EXPECT_EQ(Plateau(*g)[1].couleur, 0xFFFF00u);
  EXPECT_EQ(p.dialogTexts(), "");
  EXPECT_NE(g->TexteStatut()->Text, "A vous de jouer");
  Cliquer(p, plateau[0]);  // 1, after the first move
  Cliquer(p, plateau[1]);  // already named
  EXPECT_EQ(p.dialogTexts(), "Votre essai n'est pas valable|Votre essai n'est pas valable");
  int rouges = 0;
  for (const auto& x : Plateau(*g)) rouges += x.couleur == 0xFF0000;
  EXPECT_EQ(rouges, 1);
}

TEST(JeuInterdit, MatchesTheWorkedLinesOnTwelve) {
  player::Player p;
  JeuInterdit g(12);
  auto jouer = [&](std::int64_t a) {
    g.Prop = a;
    g.MouseUp(0, 0);
    return g.Prop;
  };
  EXPECT_EQ(jouer(6), 4);
  EXPECT_EQ(g.TexteStatut()->Text, "Ordi a gagné !!");
  JeuInterdit h(12);
  h.Prop = 1;
  h.MouseUp(0, 0);
  EXPECT_EQ(h.Prop, 2);
  h.Prop = 3;
  h.MouseUp(0, 0);
  EXPECT_EQ(h.Prop, 6);
  h.Prop = 4;
  h.MouseUp(0, 0);
  EXPECT_EQ(h.Prop, 4);  // the computer had no move left
  EXPECT_EQ(h.TexteStatut()->Text, "Vous avez gagné");
  JeuInterdit k(12);
  k.Prop = 3;
  k.MouseUp(0, 0);
  EXPECT_EQ(k.Prop, 2);
  EXPECT_EQ(k.TexteStatut()->Text, "Ordi a joué, à votre tour!");
}

TEST(JeuInterdit, PutsTheStatusBoxAndTextsAboveTheBottomRight) {
  player::Player p;
  JeuInterdit g(12);
  EXPECT_EQ(g.h0, g.hauteur - 100);
  EXPECT_EQ(g.R1->X, static_cast<double>(App().wwidth - 320));
  EXPECT_EQ(g.R1->Y, static_cast<double>(g.h0 - 10));
  EXPECT_EQ(g.R1->Width, 320);
  EXPECT_EQ(g.R1->Height, 60);
  const std::pair<const std::shared_ptr<platform::TextShape>*, std::string> textes[] = {
      {&g.s1, "A vous de jouer"},
      {&g.s2, "Vous avez gagné"},
      {&g.s3, "Ordi a joué, à votre tour!"},
      {&g.s4, "Ordi a gagné !!"}};
  for (const auto& [s, texte] : textes) {
    EXPECT_EQ((*s)->Text, texte);
    EXPECT_EQ((*s)->TextSize, 30);
    EXPECT_EQ((*s)->BorderColor, platform::kBlack) << texte;
  }
}

}  // namespace

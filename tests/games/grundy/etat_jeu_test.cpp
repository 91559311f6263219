#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "games/grundy/etat_jeu.h"
#include "games/grundy/etat_jeu_interdit.h"

namespace {

using Torvex::EtatJeu;
using Torvex::EtatJeuInterdit;
using Torvex::EtatPtr;

struct Fixe : EtatJeu {
  [[nodiscard]] std::string Cle() const override { return {}; }
};

/// A position whose value is already known (and which has a successor of its own).
EtatPtr Valeur(std::int64_t v) {
  auto e = std::make_shared<Fixe>();
  e->Grun = v;
  if (v != -1) e->Accessibles.push_back(std::make_shared<Fixe>());
  return e;
}

std::shared_ptr<Fixe> Parent(std::vector<std::int64_t> valeurs) {
  auto p = std::make_shared<Fixe>();
  p->Grun = -2;
  for (auto v : valeurs) p->Accessibles.push_back(Valeur(v));
  return p;
}

TEST(EtatJeu, GrundyIsTheMexOfTheSuccessorsLeavingOutTerminalOnes) {
  const struct {
    std::vector<std::int64_t> successeurs;
    std::int64_t valeur;
  } cases[] = {{{}, -1}, {{-1}, 0}, {{-1, 0, 2}, 1}, {{0, 1, 2}, 3}, {{1, 2}, 0}};
  for (const auto& c : cases) {
    auto p = Parent(c.successeurs);
    EXPECT_EQ(p->GetGrundy(), c.valeur);
    // Stored: the successors are not asked again.
    p->Accessibles.clear();
    EXPECT_EQ(p->GetGrundy(), c.valeur);
  }
  auto zero = Parent({0});
  zero->Grun = 0;  // left at its creation value: counts as computed
  EXPECT_EQ(zero->GetGrundy(), 0);
}

TEST(EtatJeu, ChoosesTheFirstSuccessorThatQualifies) {
  const struct {
    std::vector<std::int64_t> successeurs;
    int max, nul;  // indices, -1 for none
  } cases[] = {{{2, 0, 2}, 0, 1}, {{0, -1}, 0, 0},   {{-1, -1}, -1, -1},
               {{}, -1, -1},      {{1, 0, 0}, 0, 1}, {{1, 2}, 1, -1}};
  for (const auto& c : cases) {
    auto p = Parent(c.successeurs);
    auto indice = [&](const EtatPtr& e) {
      const auto it = std::find(p->Accessibles.begin(), p->Accessibles.end(), e);
      return e ? static_cast<int>(it - p->Accessibles.begin()) : -1;
    };
    EXPECT_EQ(indice(p->GetGrundyMax()), c.max);
    EXPECT_EQ(indice(p->GetGrundyNul()), c.nul);
  }
}

std::shared_ptr<const Arith::Naturel> Nombre(std::vector<std::int64_t> fact,
                                             std::vector<std::int64_t> expo) {
  auto n = std::make_shared<Arith::Naturel>(1);
  n->fact = platform::Ints(fact);
  n->expo = platform::Ints(expo);
  n->nfact = static_cast<std::int64_t>(fact.size());
  for (std::size_t i = 0; i < fact.size(); ++i)
    for (std::int64_t e = 0; e < expo[i]; ++e) n->Val *= fact[i];
  return n;
}

const EtatJeuInterdit& I(const EtatPtr& e) {
  return static_cast<const EtatJeuInterdit&>(*e);
}

std::vector<std::vector<std::int64_t>> Successeurs(const EtatJeuInterdit& e) {
  std::vector<std::vector<std::int64_t>> out;
  for (const auto& s : e.Accessibles) out.push_back(I(s).Div);
  return out;
}

std::shared_ptr<EtatJeuInterdit> Apres(std::shared_ptr<const Arith::Naturel> n,
                                       std::vector<std::int64_t> nommes) {
  std::shared_ptr<EtatJeuInterdit> e = std::make_shared<EtatJeuInterdit>(n);
  for (auto a : nommes) e = e->CreerEtataccessible(a);
  return e;
}

TEST(EtatJeuInterdit, ListsTheDivisorsInTheLatticesAxisOrder) {
  const struct {
    std::shared_ptr<const Arith::Naturel> n;
    std::vector<std::int64_t> ordre;
  } cases[] = {{Nombre({2, 3}, {2, 1}), {1, 3, 2, 6, 4, 12}},
               {Nombre({2, 3, 5}, {1, 1, 1}), {1, 5, 3, 15, 2, 10, 6, 30}},
               {Nombre({2, 5, 3}, {2, 1, 1}), {1, 3, 5, 15, 2, 6, 10, 30, 4, 12, 20, 60}}};
  for (const auto& c : cases) {
    EtatJeuInterdit debut(c.n);
    debut.ListerAccessibles();
    std::vector<std::vector<std::int64_t>> attendu;
    for (auto d : c.ordre) attendu.push_back({d});
    EXPECT_EQ(Successeurs(debut), attendu);
  }
}

TEST(EtatJeuInterdit, NamesOnlyWhatDividesNothingNamed) {
  auto douze = Nombre({2, 3}, {2, 1});
  const struct {
    std::vector<std::int64_t> nommes;
    std::vector<std::vector<std::int64_t>> successeurs;
  } cases[] = {{{1}, {{3}, {2}, {6}, {4}, {12}}},
               {{4}, {{3, 4}, {4, 6}, {12}}},
               {{2, 3}, {{6}, {3, 4}, {12}}},
               {{12}, {}}};
  for (const auto& c : cases) {
    auto e = Apres(douze, c.nommes);
    e->ListerAccessibles();
    EXPECT_EQ(Successeurs(*e), c.successeurs);
  }
  EXPECT_TRUE(Apres(douze, {2, 3})->Equal(*Apres(douze, {3, 2})));
  EXPECT_EQ(Apres(douze, {6, 4})->Div, (std::vector<std::int64_t>{4, 6}));
  EXPECT_EQ(Apres(douze, {4, 6, 12})->Div, (std::vector<std::int64_t>{12}));
  EXPECT_EQ(Apres(douze, {4, 3})->Complement(*Apres(douze, {4})), 3);
  EXPECT_EQ(Apres(douze, {12})->Complement(*Apres(douze, {3, 4})), 12);
  EXPECT_EQ(Apres(douze, {4})->Complement(*Apres(douze, {4})), 0);

  auto deuxTrois = Apres(douze, {2, 3});
  deuxTrois->ListerAccessibles();
  EXPECT_EQ(I(deuxTrois->Update(6)).Div, (std::vector<std::int64_t>{6}));
  EXPECT_EQ(deuxTrois->Update(2), nullptr);
  EXPECT_EQ(I(deuxTrois->Update(3)).Div, (std::vector<std::int64_t>{3, 4}));

  EtatJeuInterdit debut(douze);
  EXPECT_TRUE(debut.Valable(1));
  EXPECT_FALSE(debut.Valable(-1));
  EXPECT_FALSE(Apres(douze, {3})->Valable(1));
  EXPECT_TRUE(Apres(douze, {4, 6})->Valable(12));
  EXPECT_FALSE(Apres(douze, {12})->Valable(12));
}

TEST(ExplorerEtats, MergesEqualPositionsAndGivesEachItsValue) {
  auto douze = Nombre({2, 3}, {2, 1});
  std::vector<EtatPtr> etats{std::make_shared<EtatJeuInterdit>(douze)};
  Torvex::ExplorerEtats(etats, [](EtatJeu& e) { e.ListerAccessibles(); });
  ASSERT_EQ(etats.size(), 10u);
  const std::map<std::vector<std::int64_t>, std::int64_t> valeurs = {
      {{}, 4},  {{1}, 0},   {{3}, 2},    {{2}, 3},    {{6}, 1},
      {{4}, 2}, {{12}, -1}, {{2, 3}, 0}, {{3, 4}, 1}, {{4, 6}, 0}};
  for (const auto& e : etats) EXPECT_EQ(e->GetGrundy(), valeurs.at(I(e).Div)) << I(e).Div.size();
  std::vector<std::int64_t> debut;
  for (const auto& s : etats[0]->Accessibles) debut.push_back(s->GetGrundy());
  EXPECT_EQ(debut, (std::vector<std::int64_t>{0, 2, 3, 1, 2, -1}));
  // (2, 3) is reached from (2) and from (3): one node with two parents.
  EXPECT_EQ(I(etats[0]->Accessibles[1]).Update(2), I(etats[0]->Accessibles[2]).Update(3));
}

/// The graph built by comparing every new position with every position built, in order.
std::vector<EtatPtr> ConstruireParBalayage(std::shared_ptr<const Arith::Naturel> n) {
  std::vector<EtatPtr> etats{std::make_shared<EtatJeuInterdit>(n)};
  std::size_t first = 0, last = 1;
  while (first < last) {
    for (std::size_t i = first; i < last; ++i) {
      auto& p = etats[i];
      p->ListerAccessibles();
      for (auto& s : p->Accessibles) {
        bool trouve = false;
        for (std::size_t k = 0; k < etats.size(); ++k)
          if (I(s).Equal(I(etats[k]))) {
            s = etats[k];
            trouve = true;
          }
        if (!trouve) etats.push_back(s);
      }
    }
    first = last;
    last = etats.size();
  }
  return etats;
}

TEST(ExplorerEtats, MergingThroughTheIndexKeepsTheOrderOfAPlainScan) {
  for (auto n : {Nombre({2, 3}, {2, 1}), Nombre({2, 5, 3}, {2, 1, 1}), Nombre({2, 3, 5}, {4, 2, 1}),
                 Nombre({2, 5, 3}, {6, 1, 1})}) {
    const auto attendu = ConstruireParBalayage(n);
    std::vector<EtatPtr> etats{std::make_shared<EtatJeuInterdit>(n)};
    Torvex::ExplorerEtats(etats, [](EtatJeu& e) { e.ListerAccessibles(); });
    ASSERT_EQ(etats.size(), attendu.size()) << n->Val;
    std::map<const EtatJeu*, std::size_t> rang, rangAttendu;
    for (std::size_t i = 0; i < etats.size(); ++i) {
      rang[etats[i].get()] = i;
      rangAttendu[attendu[i].get()] = i;
    }
    for (std::size_t i = 0; i < etats.size(); ++i) {
      ASSERT_EQ(I(etats[i]).Div, I(attendu[i]).Div);
      ASSERT_EQ(etats[i]->Accessibles.size(), attendu[i]->Accessibles.size());
      for (std::size_t j = 0; j < etats[i]->Accessibles.size(); ++j)
        ASSERT_EQ(rang.at(etats[i]->Accessibles[j].get()),
                  rangAttendu.at(attendu[i]->Accessibles[j].get()));
    }
    if (n->Val == 720) {
      EXPECT_EQ(etats.size(), 1176u);
    }
  }
}

}  // namespace

// Pictures of the three games for the eye, at the screen size of the test program; written only
// when TORVEX_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "games/grundy/jeu_interdit.h"
#include "games/grundy/jeu_juniper.h"
#include "lattice/jeu_comp_tre.h"
#include "support/player.h"

namespace {

std::string Dossier() {
  const char* d = std::getenv("TORVEX_SHOTS");
  return d ? d : "";
}

void Photo(player::Player& p, const std::string& nom) {
  p.game()->Refresh(true);
  const std::string chemin = Dossier() + "/" + nom + "-" + std::to_string(App().wwidth) + "x" +
                             std::to_string(App().hheight) + ".png";
  EXPECT_TRUE(p.screenshot(*p.game(), chemin)) << chemin;
}

void Cliquer(player::Player& p, const Shapes::BasicPoint& c) {
  p.click(std::lround(c.x), std::lround(c.y));
}

TEST(Shots, LatticeGame) {
  if (Dossier().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  player::Player p(8);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Compléter un treillis"}));
  for (const std::string taille : {"1", "2", "3"}) {
    ASSERT_TRUE(p.pick({"Dimension du treillis", taille}));
    Photo(p, "comptre-" + taille + "-start");
    p.pushButton(1);
    p.pushButton(1);
    p.pushButton(1);
    Photo(p, "comptre-" + taille + "-revealed");
  }
  auto g = std::dynamic_pointer_cast<Torvex::JeuCompTre>(App().currentjeu);
  p.hover(0);
  p.type(0, std::to_string(g->cible.Val));
  ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
  Photo(p, "comptre-3-solved");
}

TEST(Shots, ForbiddenNumber) {
  if (Dossier().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  player::Player p(8);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le nombre interdit"}));
  for (std::int64_t n : {768, 1000, 960, 720, 900}) {
    auto g = std::make_shared<Torvex::JeuInterdit>(n);
    App().currentjeu = g;
    Photo(p, "interdit-" + std::to_string(n) + "-start");
    const auto& t = *g->T;
    Cliquer(p, t.Noeuds->Bu(1, 0, 0));
    Photo(p, "interdit-" + std::to_string(n) + "-played");
  }
  // Played out: one game won, one lost.
  for (const auto& [n, coups] :
       {std::pair<std::int64_t, std::vector<std::int64_t>>{12, {1, 3, 4}}, {12, {6}}}) {
    auto g = std::make_shared<Torvex::JeuInterdit>(n);
    App().currentjeu = g;
    for (auto a : coups) {
      const auto& t = *g->T;
      for (std::int64_t i = 0; i <= t.tdim(0); ++i)
        for (std::int64_t j = 0; j <= t.tdim(1); ++j)
          if (t.CalculerDiviseur(i, j, 0) == a) Cliquer(p, t.Noeuds->Bu(i, j, 0));
    }
    Photo(p, "interdit-12-" + g->TexteStatut()->Text.substr(0, 4));
  }
}

TEST(Shots, JuniperGreen) {
  if (Dossier().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  player::Player p(8);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  auto g = std::make_shared<Torvex::JeuJuniper>(20);
  App().currentjeu = g;
  Photo(p, "juniper-20-start");
  for (std::int64_t n : {12, 3}) Cliquer(p, g->G1->Di(n - 1)->center);
  Photo(p, "juniper-20-played");
  for (const auto& [nmax, coups] :
       {std::pair<std::int64_t, std::vector<std::int64_t>>{6, {6, 4, 5}}, {8, {2, 8, 3}}}) {
    auto h = std::make_shared<Torvex::JeuJuniper>(nmax);
    App().currentjeu = h;
    for (auto n : coups) Cliquer(p, h->G1->Di(n - 1)->center);
    Photo(p, "juniper-" + std::to_string(nmax) + "-end");
  }
}

}  // namespace

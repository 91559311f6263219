// Both logic puzzles played through the game window, on the screen this program runs on: the
// player reads what is shown, works the answer out, clicks it in and reads the verdict.
#include <gtest/gtest.h>

#include <QWidget>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "games/logic/figures_ret.h"
#include "games/logic/jeu_hexa.h"
#include "games/logic/jeu_ret.h"
#include "games/logic/retournements.h"
#include "games/logic/zone_visible.h"
#include "shapes/hexagone.h"
#include "support/ink.h"
#include "support/player.h"

using Torvex::JeuHexa;
using Torvex::JeuRet;
namespace Ret = Torvex::Ret;

namespace {

constexpr std::uint32_t kGris = 0x808080, kOrange = 0xFF8000, kBlanc = 0xFFFFFF;

template <class J>
std::shared_ptr<J> Courant() {
  return std::dynamic_pointer_cast<J>(App().currentjeu);
}

void Cliquer(player::Player& p, const Shapes::BasicPoint& c, int fois = 1) {
  for (int k = 0; k < fois; ++k)
    p.click(static_cast<std::int64_t>(std::lround(c.x)),
            static_cast<std::int64_t>(std::lround(c.y)));
}

struct Taille {
  const char* item;
  std::int64_t code;
  std::uint64_t graine;
};
constexpr Taille kHexa[] = {
    {"Grille 2-3-2", 3, 11}, {"Grille 2-3-4-3-2", 4, 12}, {"Grille 3-4-5-4-3", 5, 13}};
constexpr Taille kRet[] = {{"Triangle", 3, 21}, {"Quadrilatère", 4, 22}, {"Pentagone", 5, 23}};

std::shared_ptr<JeuHexa> OuvrirHexa(player::Player& p, const char* item) {
  EXPECT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  EXPECT_TRUE(p.pick({"Taille", item}));
  return Courant<JeuHexa>();
}

std::shared_ptr<JeuRet> OuvrirRet(player::Player& p, const char* item) {
  EXPECT_TRUE(p.pick({"Torvex Logiques", "Retournements"}));
  EXPECT_TRUE(p.pick({"Forme", item}));
  return Courant<JeuRet>();
}

/// What the hexagon board shows: the numbers of the left board and, from the click squares'
/// centres, which cells touch (centres one cell width apart), in click-square order.
struct PlateauVu {
  std::vector<std::int64_t> nombres;
  std::vector<std::uint32_t> voisins;
  std::vector<Shapes::BasicPoint> centres;
  double cot = 0;
};

PlateauVu LirePlateau(const JeuHexa& j) {
  PlateauVu v;
  for (std::int64_t i = 0; i < j.jmax.size(); ++i)
    for (std::int64_t c = 0; c <= j.jmax(i); ++c) v.nombres.push_back(j.nomb(i, c));
  const auto& b = *j.Buts;
  for (std::int64_t k = 0; k < b.Cardinal; ++k) v.centres.push_back(b.bp0(k));
  const double largeurCase = v.centres[0].Distance(v.centres[1]);
  v.voisins.assign(v.centres.size(), 0);
  for (std::size_t a = 0; a < v.centres.size(); ++a)
    for (std::size_t c = 0; c < v.centres.size(); ++c)
      if (v.centres[a].Distance(v.centres[c]) < 1.01 * largeurCase) v.voisins[a] |= 1u << c;
  v.cot = j.cot;
  return v;
}

/// Every colouring (bit k: cell k orange) whose counts are the numbers shown.
std::vector<std::uint32_t> Solutions(const PlateauVu& v) {
  std::vector<std::uint32_t> s;
  const std::size_t n = v.centres.size();
  for (std::uint32_t m = 0; m < (1u << n); ++m) {
    bool ok = true;
    for (std::size_t k = 0; ok && k < n; ++k) ok = std::popcount(m & v.voisins[k]) == v.nombres[k];
    if (ok) s.push_back(m);
  }
  return s;
}

/// A point of a right-board cell outside its click square, where its colour shows.
std::pair<int, int> PointDeCouleur(const PlateauVu& v, std::size_t k) {
  return {static_cast<int>(v.centres[k].x), static_cast<int>(v.centres[k].y - v.cot / 2)};
}
/// A point inside the click square, clear of the recounted number written there.
std::pair<int, int> PointDuCarre(const PlateauVu& v, std::size_t k) {
  return {static_cast<int>(v.centres[k].x - 10), static_cast<int>(v.centres[k].y + 11)};
}

/// From white, one click makes a cell grey and two make it orange.
void Colorier(player::Player& p, const PlateauVu& v, std::uint32_t m) {
  for (std::size_t k = 0; k < v.centres.size(); ++k) Cliquer(p, v.centres[k], (m >> k & 1) ? 2 : 1);
}

std::string Ecran() {
  return std::to_string(App().wwidth) + "x" + std::to_string(App().hheight);
}

}  // namespace

TEST(HexagonesJoue, SolvesEachSizeFromTheNumbersShown) {
  for (const auto& t : kHexa) {
    SCOPED_TRACE(t.item);
    player::Player p(t.graine);
    auto jeu = OuvrirHexa(p, t.item);
    ASSERT_TRUE(jeu);
    EXPECT_TRUE(p.checked({"Taille", t.item}));
    EXPECT_EQ(jeu->taille, t.code);
    EXPECT_TRUE(p.enabled({"Jeu", "Valider"}));
    const PlateauVu v = LirePlateau(*jeu);
    ASSERT_EQ(v.centres.size(), static_cast<std::size_t>(t.code == 3 ? 7 : t.code == 4 ? 14 : 19));
    auto& w = *p.game();

    // A board with white cells is refused and changes nothing.
    Cliquer(p, v.centres[0]);
    EXPECT_EQ(p.pixels(w, {PointDeCouleur(v, 0)})[0], kGris);
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Il ne peut pas subsister de cases blanches !");
    EXPECT_FALSE(jeu->sol1 || jeu->sol2 || jeu->drapvalid);

    const auto solutions = Solutions(v);
    ASSERT_FALSE(solutions.empty());
    const std::size_t essais = std::min<std::size_t>(solutions.size(), 4);
    int exactes = 0;
    for (std::size_t s = 0; s < essais; ++s) {
      ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
      EXPECT_EQ(p.pixels(w, {PointDeCouleur(v, 0)})[0], kBlanc);
      Colorier(p, v, solutions[s]);
      std::vector<std::pair<int, int>> points;
      for (std::size_t k = 0; k < v.centres.size(); ++k) points.push_back(PointDeCouleur(v, k));
      const auto vus = p.pixels(w, points);
      for (std::size_t k = 0; k < v.centres.size(); ++k)
        EXPECT_EQ(vus[k], (solutions[s] >> k & 1) ? kOrange : kGris) << "cell " << k;
      // While the verdict is shown the squares give way to the recounted numbers.
      bool vu = false;
      p.onDialog = [&](const player::Dialog&) {
        vu = true;
        EXPECT_TRUE(jeu->drapvalid);
        EXPECT_EQ(p.pixels(w, {PointDuCarre(v, 0)})[0], (solutions[s] & 1) ? kOrange : kGris);
        for (std::int64_t i = 0; i < jeu->jmax.size(); ++i)
          for (std::int64_t j = 0; j <= jeu->jmax(i); ++j)
            EXPECT_EQ(jeu->prop(i, j), jeu->nomb(i, j));
      };
      ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
      p.onDialog = nullptr;
      EXPECT_TRUE(vu);
      const std::string verdict = p.dialogTexts();
      if (verdict == "Félicitations, tout est correct") {
        ++exactes;
        EXPECT_TRUE(jeu->sol1);
      } else {
        EXPECT_EQ(verdict,
                  "Félicitations, votre solution est correcte et différente de la mienne!");
        EXPECT_FALSE(jeu->sol1);
      }
      EXPECT_TRUE(jeu->sol2);
      EXPECT_FALSE(jeu->drapvalid);
      EXPECT_EQ(p.pixels(w, {PointDuCarre(v, 0)})[0], kBlanc) << "the squares are back";
    }
    EXPECT_LE(exactes, 1);
    if (essais == solutions.size()) {
      EXPECT_EQ(exactes, 1) << "the hidden colouring is a solution";
    }

    // One cell away from a solution breaks the counts around it.
    ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
    Colorier(p, v, solutions[0]);
    Cliquer(p, v.centres[0], (solutions[0] & 1) ? 2 : 1);
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Désolé, la solution n'est pas correcte");
    EXPECT_FALSE(jeu->sol2);

    // "Recommencer" after a verdict: the same numbers, every cell white, the verdict cleared.
    const auto nombres = v.nombres;
    ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
    EXPECT_FALSE(jeu->sol1 || jeu->sol2 || jeu->drapvalid);
    EXPECT_EQ(LirePlateau(*jeu).nombres, nombres);
    EXPECT_EQ(jeu->casesvides(), static_cast<std::int64_t>(v.centres.size()));
  }
}

TEST(HexagonesJoue, OnlyTheClickSquaresAct) {
  player::Player p(5);
  auto jeu = OuvrirHexa(p, "Grille 2-3-2");
  ASSERT_TRUE(jeu);
  const PlateauVu v = LirePlateau(*jeu);
  const auto c = v.centres[3];
  p.click(static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y - v.cot / 2));
  EXPECT_EQ(jeu->casesvides(), 7) << "inside the cell, outside its square";
  Cliquer(p, c, 3);
  EXPECT_EQ(jeu->casesvides(), 7) << "three clicks bring the cell back to white";
  Cliquer(p, c, 2);
  EXPECT_EQ(jeu->datah(1, 1), 1);
  // The game window's hidden answer buttons would reach the same cells by index.
  p.answerButton(0);
  EXPECT_EQ(jeu->datah(0, 0), 2);
}

TEST(HexagonesJoue, NewWithoutASizeTakesTheSmallestBoard) {
  player::Player p(3);
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  EXPECT_FALSE(App().currentjeu);
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto jeu = Courant<JeuHexa>();
  ASSERT_TRUE(jeu);
  EXPECT_EQ(App().Taille, 3);
  EXPECT_EQ(jeu->Buts->Cardinal, 7);
  EXPECT_TRUE(p.checked({"Taille", "Grille 2-3-2"}));
  EXPECT_FALSE(p.checked({"Taille", "Grille 2-3-4-3-2"}));
}

namespace {

/// The medals as drawn: the player's figure, then each target picture, each as the set of its
/// red medals, read from the pixels at the medals' centres.
std::vector<Ret::Rouges> LireMedailles(player::Player& p, const JeuRet& j) {
  p.game()->Refresh(true);
  std::vector<std::vector<std::pair<int, int>>> figures(1);
  for (std::int64_t i = 0; i <= j.Nmax; ++i)
    figures[0].emplace_back(static_cast<int>(j.x(i)), static_cast<int>(j.y(i)));
  for (const auto& o : Ret::OriginesCibles(j.taille, j.largeur, j.hauteur)) {
    const auto m = Ret::MedaillesFigure(j.taille, o.a, o.b, o.c);
    figures.emplace_back();
    for (std::size_t i = 0; i < m.x.size(); ++i)
      figures.back().emplace_back(static_cast<int>(m.x[i]), static_cast<int>(m.y[i]));
  }
  std::vector<std::pair<int, int>> tous;
  for (const auto& f : figures) tous.insert(tous.end(), f.begin(), f.end());
  const auto vus = p.pixels(*p.game(), tous);
  std::vector<Ret::Rouges> out;
  std::size_t n = 0;
  for (const auto& f : figures) {
    Ret::Rouges r = 0;
    for (std::size_t i = 0; i < f.size(); ++i, ++n) {
      EXPECT_TRUE(vus[n] == Ret::kRouge || vus[n] == Ret::kBleu) << std::hex << vus[n];
      if (vus[n] == Ret::kRouge) r |= Ret::Rouges{1} << i;
    }
    out.push_back(r);
  }
  return out;
}

// The lines of each figure, as the rules give them: the medals each action square turns over.
const std::vector<std::vector<Ret::Rouges>> kLignesAttendues = {
    {Ret::R({0, 1, 2}), Ret::R({2, 4, 5}), Ret::R({0, 3, 5})},
    {Ret::R({0, 1, 2}), Ret::R({3, 4, 5}), Ret::R({6, 7, 8}), Ret::R({0, 3, 6}), Ret::R({1, 4, 7}),
     Ret::R({2, 5, 8}), Ret::R({0, 4, 8}), Ret::R({2, 4, 6})},
    {Ret::R({0, 1, 5}), Ret::R({1, 2, 6}), Ret::R({2, 3, 7}), Ret::R({3, 4, 8}), Ret::R({4, 0, 9}),
     Ret::R({3, 5, 10}), Ret::R({4, 6, 10}), Ret::R({0, 7, 10}), Ret::R({1, 8, 10}),
     Ret::R({2, 9, 10})}};

}  // namespace

TEST(RetournementsJoue, BuildsTheReachableTargetAndHearsEachVerdict) {
  for (const auto& t : kRet) {
    SCOPED_TRACE(t.item);
    player::Player p(t.graine);
    auto jeu = OuvrirRet(p, t.item);
    ASSERT_TRUE(jeu);
    EXPECT_TRUE(p.checked({"Forme", t.item}));
    EXPECT_FALSE(p.enabled({"Jeu", "Valider"}));
    EXPECT_FALSE(p.enabled({"Jeu", "Recommencer"}));
    const auto& buts = *jeu->Buts;
    const std::int64_t nbut = jeu->nbut, nsol = jeu->Nsol;
    ASSERT_EQ(buts.Cardinal, nbut + nsol);
    for (std::int64_t i = 0; i < buts.Cardinal; ++i)
      EXPECT_EQ(buts.snl(i)->Text, i < nbut ? "" : std::to_string(i - nbut + 1));

    auto vu = LireMedailles(p, *jeu);
    ASSERT_EQ(vu.size(), static_cast<std::size_t>(nsol + 1));
    const std::vector<Ret::Rouges> cibles(vu.begin() + 1, vu.end());

    // Each action square turns over the three medals of its line; twice gives the figure back.
    std::vector<Ret::Rouges> lignes;
    for (std::int64_t i = 0; i < nbut; ++i) {
      const Ret::Rouges avant = LireMedailles(p, *jeu)[0];
      Cliquer(p, buts.bp0(i));
      const Ret::Rouges apres = LireMedailles(p, *jeu)[0];
      lignes.push_back(avant ^ apres);
      Cliquer(p, buts.bp0(i));
      EXPECT_EQ(LireMedailles(p, *jeu)[0], avant);
    }
    EXPECT_EQ(lignes, kLignesAttendues[static_cast<std::size_t>(t.code - 3)]);
    EXPECT_TRUE(p.dialogTexts().empty());

    // The one target that combinations of lines reach from the start, and how.
    const Ret::Rouges depart = vu[0];
    int atteintes = 0;
    std::int64_t cible = 0;
    std::uint32_t chemin = 0;
    for (std::size_t k = 0; k < cibles.size(); ++k)
      for (std::uint32_t s = 0; s < (1u << nbut); ++s) {
        Ret::Rouges m = depart;
        for (std::int64_t i = 0; i < nbut; ++i)
          if (s >> i & 1) m ^= lignes[static_cast<std::size_t>(i)];
        if (m == cibles[k]) {
          ++atteintes;
          cible = static_cast<std::int64_t>(k) + 1;
          chemin = s;
          break;
        }
      }
    ASSERT_EQ(atteintes, 1);
    const auto repondre = [&](std::int64_t k) { Cliquer(p, buts.bp0(nbut + k - 1)); };

    repondre(cible);
    EXPECT_EQ(p.dialogTexts(), depart == cibles[static_cast<std::size_t>(cible - 1)]
                                   ? "Félicitations, tout est correct"
                                   : "Désolé, la solution n'est pas correcte");
    for (std::int64_t i = 0; i < nbut; ++i)
      if (chemin >> i & 1) Cliquer(p, buts.bp0(i));
    EXPECT_EQ(LireMedailles(p, *jeu)[0], cibles[static_cast<std::size_t>(cible - 1)]);
    const std::int64_t autre = cible == 1 ? 2 : 1;
    repondre(autre);
    EXPECT_EQ(p.dialogTexts(), "Vous avez construit la solution n° " + std::to_string(cible) +
                                   "\net vous avez sélectionné la solution n° " +
                                   std::to_string(autre) + " !");
    repondre(cible);
    EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct");
    EXPECT_TRUE(jeu->sol1 && jeu->sol2);
    EXPECT_EQ(jeu->Numsol, cible);

    // One line away from a target is no target; the number found last stays.
    Cliquer(p, buts.bp0(0));
    repondre(cible);
    EXPECT_EQ(p.dialogTexts(), "Désolé, la solution n'est pas correcte");
    EXPECT_FALSE(jeu->sol2);
    EXPECT_EQ(jeu->Numsol, cible);

    // A press on no square changes nothing; the target pictures never change.
    const Ret::Rouges figure = LireMedailles(p, *jeu)[0];
    p.click(2, 2);
    vu = LireMedailles(p, *jeu);
    EXPECT_EQ(vu[0], figure);
    EXPECT_EQ(std::vector<Ret::Rouges>(vu.begin() + 1, vu.end()), cibles);
    EXPECT_TRUE(p.dialogTexts().empty());
  }
}

// An index past the click squares, or below them, acts on nothing and only repaints.
TEST(LogiquesJoue, IndicesOutsideTheSquaresChangeNothing) {
  player::Player p(6);
  auto ret = OuvrirRet(p, "Quadrilatère");
  ASSERT_TRUE(ret);
  const auto avant = LireMedailles(p, *ret);
  for (std::int64_t n : {std::int64_t{-1}, ret->nbut + ret->Nsol, std::int64_t{99}})
    ret->ExecuterActionBut(n);
  EXPECT_EQ(LireMedailles(p, *ret), avant);
  EXPECT_EQ(p.dialogTexts(), "");

  player::Player q(6);
  auto hexa = OuvrirHexa(q, "Grille 2-3-2");
  ASSERT_TRUE(hexa);
  for (std::int64_t n : {std::int64_t{-1}, std::int64_t{7}, std::int64_t{30}})
    hexa->ExecuterActionBut(n);
  EXPECT_EQ(hexa->casesvides(), 7);
}

// A start equal to a target is kept as drawn, and answering it at once wins.
TEST(RetournementsJoue, AStartAlreadyOnATargetIsAnsweredAtOnce) {
  for (std::uint64_t graine = 1; graine < 400; ++graine) {
    player::Player p(graine);
    auto jeu = OuvrirRet(p, "Triangle");
    ASSERT_TRUE(jeu);
    const auto vu = LireMedailles(p, *jeu);
    for (std::size_t k = 1; k < vu.size(); ++k)
      if (vu[0] == vu[k]) {
        Cliquer(p, jeu->Buts->bp0(jeu->nbut + static_cast<std::int64_t>(k) - 1));
        EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct");
        return;
      }
  }
  FAIL() << "no start on a target among the seeds tried";
}

// "Règles du Jeu" opens each puzzle's own help document, which is there and is RTF.
TEST(LogiquesAide, OpensEachPuzzlesHelpDocument) {
  const struct {
    const char* jeu;
    const char* document;
  } cases[] = {{"Hexagones", "AideHexas.rtf"}, {"Retournements", "AideJeuRet.rtf"}};
  for (const auto& c : cases) {
    player::Player p(1);
    ASSERT_TRUE(p.pick({"Torvex Logiques", c.jeu}));
    ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
    EXPECT_EQ(p.dialogTexts(), "");
    ASSERT_EQ(p.opened.size(), 1u);
    const std::filesystem::path chemin(p.opened[0]);
    EXPECT_EQ(chemin.filename(), c.document);
    std::ifstream f(chemin);
    std::string debut(5, ' ');
    f.read(debut.data(), 5);
    EXPECT_EQ(debut, "{\\rtf");
  }
}

namespace {

/// What the player reads or presses, as it is drawn, measured against the drawing area: which
/// pieces reach outside it, and which medal pixels a click square paints over.
struct Mesure {
  std::vector<std::string> dehors;
  std::vector<std::string> couverts;
};

/// The box of half sides (dx, dy) around c lies in the drawing area w × h, edges included.
bool Dedans(const Shapes::BasicPoint& c, double dx, double dy, double w, double h) {
  return c.x - dx >= 0 && c.y - dy >= 0 && c.x + dx <= w && c.y + dy <= h;
}

std::string Ou(const Shapes::BasicPoint& c) {
  return std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y));
}

/// Click squares whole in view and none on another.
void MesurerCarres(const Shapes::SetOfSquares& buts, double ww, double wh, Mesure& m) {
  for (std::int64_t i = 0; i < buts.Cardinal; ++i) {
    const auto& q = *buts.Qu(i);
    const double demi = (q.cot + q.BorderWidth) / 2;
    if (!Dedans(q.center, demi, demi, ww, wh))
      m.dehors.push_back("square " + std::to_string(i) + " at " + Ou(q.center));
    for (std::int64_t k = 0; k < i; ++k)
      if (std::abs(q.center.x - buts.bp0(k).x) < 2 * demi &&
          std::abs(q.center.y - buts.bp0(k).y) < 2 * demi)
        m.couverts.push_back("square " + std::to_string(i) + " on square " + std::to_string(k));
  }
}

/// Every cell of both boards, from the hexagon's own box with the left board's wider border,
/// and every click square; near the bottom vertex of every right-board cell, still white, the
/// fill shows.
Mesure MesurerHexa(player::Player& p, const JeuHexa& j) {
  Mesure m;
  auto& w = *p.game();
  const auto ww = static_cast<double>(w.Width()), wh = static_cast<double>(w.Height());
  Shapes::Hexagone cellule(j.cot);
  cellule.BorderWidth = 1.5;
  const platform::Box b = cellule.placedBox();
  const double dx = std::max(-b.left, b.right), dy = std::max(-b.top, b.bottom);
  const double gauche = static_cast<double>(j.depb - j.depa);
  std::vector<std::pair<int, int>> sondes;
  for (std::int64_t k = 0; k < j.Buts->Cardinal; ++k) {
    const auto c = j.Buts->bp0(k);
    if (!Dedans(c, dx, dy, ww, wh)) m.dehors.push_back("right cell " + std::to_string(k));
    if (!Dedans({c.x - gauche, c.y}, dx, dy, ww, wh))
      m.dehors.push_back("left cell " + std::to_string(k));
    sondes.emplace_back(static_cast<int>(c.x), static_cast<int>(c.y + j.cot - 3));
  }
  const auto vus = p.pixels(w, sondes);
  for (std::size_t k = 0; k < vus.size(); ++k)
    if (vus[k] != kBlanc) m.dehors.push_back("bottom of right cell " + std::to_string(k));
  MesurerCarres(*j.Buts, ww, wh, m);
  return m;
}

/// Every medal and every click square whole in view, no two squares overlapping; and every
/// pixel of every medal the same with and without the squares.
Mesure MesurerRet(player::Player& p, JeuRet& j) {
  Mesure m;
  auto& w = *p.game();
  const auto ww = static_cast<double>(w.Width()), wh = static_cast<double>(w.Height());
  p.game()->Refresh(true);
  std::vector<Shapes::BasicPoint> medailles;
  for (std::int64_t i = 0; i <= j.Nmax; ++i)
    medailles.emplace_back(static_cast<double>(j.x(i)), static_cast<double>(j.y(i)));
  for (const auto& o : Ret::OriginesCibles(j.taille, j.largeur, j.hauteur)) {
    const auto f = Ret::MedaillesFigure(j.taille, o.a, o.b, o.c);
    for (std::size_t i = 0; i < f.x.size(); ++i)
      medailles.emplace_back(static_cast<double>(f.x[i]), static_cast<double>(f.y[i]));
  }
  const double rayon = (j.D->Width + j.D->BorderWidth) / 2;
  for (const auto& c : medailles)
    if (!Dedans(c, rayon, rayon, ww, wh)) m.dehors.push_back("medal at " + Ou(c));
  MesurerCarres(*j.Buts, ww, wh, m);
  // The pixels that lie wholly within a medal's ink: all four corners inside its rim.
  std::vector<std::pair<int, int>> points;
  const auto r = static_cast<int>(rayon);
  for (const auto& c : medailles)
    for (int dy = -r - 1; dy <= r; ++dy)
      for (int dx = -r - 1; dx <= r; ++dx)
        if (std::hypot(std::max(std::abs(dx), std::abs(dx + 1)),
                       std::max(std::abs(dy), std::abs(dy + 1))) <= rayon)
          points.emplace_back(static_cast<int>(c.x) + dx, static_cast<int>(c.y) + dy);
  const auto avec = p.pixels(w, points);
  const auto carres = std::exchange(j.Buts, nullptr);
  const auto sans = p.pixels(w, points);
  j.Buts = carres;
  for (std::size_t k = 0; k < points.size(); ++k)
    if (avec[k] != sans[k]) {
      m.couverts.push_back("medal pixel " + std::to_string(points[k].first) + "," +
                           std::to_string(points[k].second));
    }
  return m;
}

/// Opens the puzzle (Retournements or Hexagones) of that size and measures it, in the drawing
/// area of the maximised game window made smaller by `rogner` beforehand: lower, as a desktop
/// panel makes it, or smaller still, as a window manager leaves a window it did not maximise.
Mesure OuvrirEtMesurer(player::Player& p, bool jeuRet, const Taille& t,
                       const std::function<void(QWidget&)>& rogner,
                       std::shared_ptr<Torvex::Jeu>& jeu) {
  Mesure m;
  EXPECT_TRUE(p.pick({"Torvex Logiques", jeuRet ? "Retournements" : "Hexagones"}));
  rogner(*p.game()->surface());
  p.settle();
  EXPECT_TRUE(p.pick({jeuRet ? "Forme" : "Taille", t.item}));
  if (jeuRet) {
    auto ret = Courant<JeuRet>();
    if (ret) m = MesurerRet(p, *ret);
    jeu = ret;
  } else {
    auto hexa = Courant<JeuHexa>();
    if (hexa) m = MesurerHexa(p, *hexa);
    jeu = hexa;
  }
  return m;
}

}  // namespace

// Everything the player reads or presses lies whole in the game window and nothing covers a
// medal or a square, in the maximised window and in one that a desktop panel makes 40 pixels
// lower. The stated width holds wherever it fits. What is drawn keeps a few rows clear of the
// drawing area's first and last rows, and the pair of hexagon boards stands in the middle.
TEST(LogiquesEcran, EverythingShownIsWholeInTheWindowAndUncovered) {
  constexpr int kDegagement = 3;
  for (const int panneau : {0, 40})
    for (int jeuRet = 0; jeuRet < 2; ++jeuRet)
      for (const auto& t : jeuRet ? kRet : kHexa) {
        player::Player p(t.graine);
        SCOPED_TRACE(std::string(t.item) + " " + Ecran() + " panel " + std::to_string(panneau));
        std::int64_t hauteurMax = 0;
        std::shared_ptr<Torvex::Jeu> jeu;
        const Mesure m = OuvrirEtMesurer(
            p, jeuRet != 0, t,
            [&](QWidget& s) {
              hauteurMax = s.height();
              if (panneau) s.setMaximumHeight(s.height() - panneau);
            },
            jeu);
        ASSERT_TRUE(jeu);
        EXPECT_EQ(p.game()->Height(), hauteurMax - panneau);
        EXPECT_EQ(m.dehors, std::vector<std::string>{});
        EXPECT_EQ(m.couverts, std::vector<std::string>{});
        EXPECT_LE(jeu->largeur, App().wwidth);
        EXPECT_EQ(jeu->hauteur, App().hheight);
        QWidget& s = *p.game()->surface();
        const play::Clear c =
            play::ClearAround(play::Ink(s, WorkWindow::kVert), s.width(), s.height());
        EXPECT_GE(c.top, kDegagement);
        EXPECT_GE(c.bottom, kDegagement);
        if (!jeuRet) {
          // At the stated width the pair stands in the middle of the screen, of which the
          // window may lack a few columns; narrowed, in the middle of the window.
          const int droite = jeu->largeur < App().wwidth
                                 ? c.right
                                 : static_cast<int>(App().wwidth) - s.width() + c.right;
          EXPECT_NEAR(c.left, droite, 2)
              << "left and right margins " << c.left << " and " << c.right << " in the window";
        }
      }
}

// A window that did not maximise, as small as it can be made: a puzzle that fits at some width
// is drawn whole at the widest such width; one that fits at none keeps the stated layout rather
// than piling up at the left edge. The player's medals stand at half the screen's height
// whatever the width, so below that line no medal puzzle fits.
TEST(LogiquesEcran, AWindowThatDidNotMaximiseFitsTheBoardOrKeepsTheStatedLayout) {
  for (int jeuRet = 0; jeuRet < 2; ++jeuRet)
    for (const auto& t : jeuRet ? kRet : kHexa) {
      player::Player p(t.graine);
      SCOPED_TRACE(std::string(t.item) + " " + Ecran());
      std::shared_ptr<Torvex::Jeu> jeu;
      const Mesure m = OuvrirEtMesurer(
          p, jeuRet != 0, t, [](QWidget& s) { s.setMaximumSize(604, 387); }, jeu);
      ASSERT_TRUE(jeu);
      const bool entier = m.dehors.empty() && m.couverts.empty();
      EXPECT_TRUE(entier || jeu->largeur == App().wwidth) << "laid out at " << jeu->largeur;
      if (jeuRet && p.game()->Height() < App().hheight / 2 + 17) {
        EXPECT_EQ(jeu->largeur, App().wwidth);
      }
    }
}

TEST(LogiquesEcran, StatedPlacesOnA1920By1080Screen) {
  player::Player p(4);
  if (App().wwidth != 1920 || App().hheight != 1080) GTEST_SKIP() << "another screen";
  auto ret = OuvrirRet(p, "Pentagone");
  ASSERT_TRUE(ret);
  // The stated places, and the medal that squares 1, 2, 3, 5 and 6 would reach there: those
  // move a few pixels away from it, the others stay.
  const struct {
    double x, y;
    int medaille;
  } attendu[10] = {{289, 540, -1},   {635, 570, 1},     {762.2, 259, 2},   {504, 29.2, 3},
                   {210.8, 205, -1}, {480, 570, 5},     {716.2, 404.6, 6}, {634, 111, -1},
                   {324, 112, -1},   {233.8, 404.6, -1}};
  p.game()->Refresh(true);
  EXPECT_EQ(ret->x(2), 739);
  EXPECT_EQ(ret->y(3), 47);
  for (int i = 0; i < 10; ++i) {
    const auto& a = attendu[i];
    const Shapes::BasicPoint c = ret->Buts->bp0(i), stated{a.x, a.y};
    if (a.medaille < 0) {
      EXPECT_NEAR(c.x, a.x, 0.01) << i;
      EXPECT_NEAR(c.y, a.y, 0.01) << i;
    } else {
      const Shapes::BasicPoint m(static_cast<double>(ret->x(a.medaille)),
                                 static_cast<double>(ret->y(a.medaille)));
      EXPECT_GT(c.Distance(m), stated.Distance(m)) << i;
      EXPECT_LT(c.Distance(stated), 6) << i;
    }
  }
  player::Player q(4);
  auto hexa = OuvrirHexa(q, "Grille 2-3-2");
  ASSERT_TRUE(hexa);
  EXPECT_EQ(hexa->depa, 400);
  EXPECT_EQ(hexa->depb, 1360);
  EXPECT_DOUBLE_EQ(hexa->Depy, 270);
}

TEST(LogiquesEcran, Screenshots) {
  const char* dossier = std::getenv("TORVEX_SHOTS");
  if (!dossier) GTEST_SKIP() << "TORVEX_SHOTS names no folder";
  const std::string base = std::string(dossier) + "/";
  for (const auto& t : kHexa) {
    player::Player p(t.graine);
    auto jeu = OuvrirHexa(p, t.item);
    ASSERT_TRUE(jeu);
    const PlateauVu v = LirePlateau(*jeu);
    Colorier(p, v, Solutions(v)[0]);
    const std::string nom = base + "hexa-" + std::to_string(t.code) + "-" + Ecran();
    p.screenshot(*p.game(), nom + ".png");
    p.onDialog = [&](const player::Dialog&) { p.screenshot(*p.game(), nom + "-verdict.png"); };
    p.pick({"Jeu", "Valider"});
    p.onDialog = nullptr;
  }
  for (const auto& t : kRet) {
    player::Player p(t.graine);
    ASSERT_TRUE(OuvrirRet(p, t.item));
    p.screenshot(*p.game(), base + "ret-" + std::to_string(t.code) + "-" + Ecran() + ".png");
  }
}

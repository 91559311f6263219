#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "games/grundy/etat_jeu_juniper.h"
#include "games/grundy/jeu_juniper.h"
#include "support/player.h"

namespace {

using Torvex::EtatJeuJuniper;
using Torvex::JeuJuniper;
using Torvex::RegleJuniper;

std::shared_ptr<const RegleJuniper> Regle(std::int64_t nmax) {
  auto r = std::make_shared<RegleJuniper>();
  r->Nmax = nmax;
  for (std::int64_t p = 2; p <= nmax; ++p) {
    bool premier = true;
    for (std::int64_t d = 2; d * d <= p; ++d) premier = premier && p % d != 0;
    if (premier) r->Prem.push_back(p);
  }
  return r;
}

std::shared_ptr<EtatJeuJuniper> Apres(std::int64_t nmax, std::vector<std::int64_t> joues) {
  auto e = std::make_shared<EtatJeuJuniper>(Regle(nmax), nmax);
  for (auto n : joues) e = e->CreerEtatAccessible(n);
  return e;
}

const EtatJeuJuniper& J(const Torvex::EtatPtr& e) {
  return static_cast<const EtatJeuJuniper&>(*e);
}

std::vector<std::int64_t> Derniers(const EtatJeuJuniper& e) {
  std::vector<std::int64_t> out;
  for (const auto& s : e.Accessibles) out.push_back(J(s).Last);
  return out;
}

TEST(EtatJeuJuniper, StartsWithAnEvenNumberThenFollowsDivisorsAndMultiples) {
  auto debut = Apres(7, {});
  EXPECT_EQ(debut->Last, -1);
  EXPECT_EQ(debut->Lasttrue, -1);
  EXPECT_EQ(debut->GetGrundy(), 0);
  EXPECT_TRUE(debut->valable(4));
  for (std::int64_t n : {3, 0, -1, 8}) EXPECT_FALSE(debut->valable(n)) << n;
  debut->ListerAccessibles();
  debut->ListerAccessibles();  // nothing new
  EXPECT_EQ(Derniers(*debut), (std::vector<std::int64_t>{2, 4, 6}));

  auto six = Apres(20, {6});
  for (std::int64_t n : {1, 3, 12}) EXPECT_TRUE(six->valable(n)) << n;
  for (std::int64_t n : {6, 4, 9}) EXPECT_FALSE(six->valable(n)) << n;
  six->ListerAccessibles();
  EXPECT_EQ(Derniers(*six), (std::vector<std::int64_t>{1, 2, 3, 12, 18}));
  std::vector<std::int64_t> presets, valeurs;
  for (const auto& s : six->Accessibles) {
    presets.push_back(s->Grun);
    valeurs.push_back(s->GetGrundy());
  }
  EXPECT_EQ(presets, (std::vector<std::int64_t>{1, -1, -1, -1, -1}));
  EXPECT_EQ(valeurs, (std::vector<std::int64_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(six->GetGrundy(), 2);
  EXPECT_EQ(J(six->GetGrundyNul()).Last, 2);
  EXPECT_EQ(J(six->GetGrundyMax()).Last, 1);
  EXPECT_EQ(J(six->GetGrundyMin()).Last, 2);

  auto dix = Apres(13, {10});
  dix->ListerAccessibles();
  EXPECT_EQ(Derniers(*dix), (std::vector<std::int64_t>{1, 2, 5}));
  EXPECT_EQ(dix->Accessibles[0]->Grun, 1);
  EXPECT_EQ(dix->Accessibles[1]->Grun, -1);
  EXPECT_EQ(dix->Accessibles[2]->Grun, 0);  // 5's only multiple, 10, is played

  auto un = Apres(16, {4, 1});
  un->LimiterAccessibles();
  EXPECT_EQ(Derniers(*un), (std::vector<std::int64_t>{13}));
  auto tous = Apres(16, {4, 1});
  tous->ListerAccessibles();
  EXPECT_EQ(tous->Accessibles.size(), 14u);

  auto e = Apres(20, {6, 3});
  EXPECT_EQ(e->Last, 3);
  EXPECT_EQ(e->Lasttrue, 6);
  EXPECT_FALSE(Apres(20, {12, 6, 2})->Equal(*Apres(20, {12, 4, 2})));
  EXPECT_TRUE(Apres(20, {12, 6, 2})->Equal(*Apres(20, {12, 6, 2})));
  EXPECT_EQ(e->Update(5), nullptr);
  EXPECT_EQ(e->GetEtat({}), nullptr);
  EXPECT_EQ(Apres(7, {}).get()->GetGrundyMin(), nullptr);
}

TEST(PlacerEtoile, PutsThePrimesOnACircleAndCompositesOnTheirLargestPrimesRay) {
  std::vector<double> angles;
  const auto pos = Torvex::PlacerEtoile(20, Regle(20)->Prem, {576, 432}, 99.5, angles);
  const struct {
    std::int64_t n;
    double x, y;
  } cases[] = {{1, 576, 432},     {2, 726, 432},     {4, 825.5, 432},   {8, 925, 432},
               {3, 682.1, 538.1}, {9, 963.5, 819.5}, {5, 682.1, 325.9}, {15, 893.1, 114.9},
               {7, 576, 582},     {11, 576, 282},    {19, 426, 432}};
  for (const auto& c : cases) {
    EXPECT_NEAR(pos(c.n - 1).x, c.x, 0.1) << c.n;
    EXPECT_NEAR(pos(c.n - 1).y, c.y, 0.1) << c.n;
  }
  ASSERT_EQ(angles.size(), 8u);
  EXPECT_NEAR(angles[3] * 180 / M_PI, 90, 1e-6);
  EXPECT_NEAR(angles[4] * 180 / M_PI, -90, 1e-6);
}

TEST(TirerNmax, NeverRepeatsTheLastGame) {
  platform::Random r(9);
  std::int64_t ancien = -1;
  for (int i = 0; i < 200; ++i) {
    const std::int64_t n = Torvex::TirerNmax(ancien, r);
    EXPECT_NE(n, ancien);
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 20);
    ancien = n;
  }
}

/// A game played without a window: each number of the player goes through the game's own
/// mouse handlers at its disc, and the computer answers.
class Match {
 public:
  explicit Match(std::int64_t nmax) : g(std::make_shared<JeuJuniper>(nmax)), nmax_(nmax) {}

  /// False when the game refuses the number.
  bool Jouer(std::int64_t n) {
    const auto c = g->G1->Di(n - 1)->center;
    if (!g->MouseDown(std::lround(c.x), std::lround(c.y))) return false;
    joues.push_back(n);
    g->MouseUp(0, 0);
    if (g->Jo == 1 && g->Suivant) joues.push_back(g->Prop);
    return true;
  }
  /// The numbers that may follow, by the rule alone.
  [[nodiscard]] std::vector<std::int64_t> Legaux() const {
    std::vector<std::int64_t> out;
    for (std::int64_t n = 1; n <= nmax_; ++n) {
      bool libre = std::find(joues.begin(), joues.end(), n) == joues.end();
      bool lie = joues.empty() ? n % 2 == 0 : (n % joues.back() == 0 || joues.back() % n == 0);
      if (libre && lie) out.push_back(n);
    }
    return out;
  }

  std::shared_ptr<JeuJuniper> g;
  std::vector<std::int64_t> joues;  // both sides, in order

 private:
  std::int64_t nmax_;
};

struct Bilan {
  long lignes = 0, gagnees = 0;
  std::vector<std::int64_t> uneGagnee, unePerdue;  // the player's numbers
};

/// Every line of play: every choice of the player against the computer's replies.
void Explorer(std::int64_t nmax, std::vector<std::int64_t>& coups, Bilan& bilan) {
  Match m(nmax);
  for (auto n : coups) ASSERT_TRUE(m.Jouer(n));
  // Every number played, the computer's too, was legal when played.
  for (std::size_t i = 0; i < m.joues.size(); ++i) {
    const auto n = m.joues[i];
    ASSERT_TRUE(std::find(m.joues.begin(), m.joues.begin() + static_cast<long>(i), n) ==
                m.joues.begin() + static_cast<long>(i));
    if (i == 0) {
      ASSERT_EQ(n % 2, 0);
    } else {
      ASSERT_TRUE(n % m.joues[i - 1] == 0 || m.joues[i - 1] % n == 0);
    }
  }
  const auto legaux = m.Legaux();
  if (Torvex::finished) {
    ASSERT_TRUE(legaux.empty());
    const bool joueurDernier = m.joues.size() % 2 == 1;
    ASSERT_EQ(m.g->TexteStatut()->Text, joueurDernier ? "Vous avez gagné" : "Ordi a gagné !!");
    ++bilan.lignes;
    if (joueurDernier) {
      ++bilan.gagnees;
      if (bilan.uneGagnee.empty()) bilan.uneGagnee = coups;
    } else if (bilan.unePerdue.empty()) {
      bilan.unePerdue = coups;
    }
    return;
  }
  ASSERT_FALSE(legaux.empty());
  ASSERT_EQ(m.g->TexteStatut()->Text,
            coups.empty() ? "A vous de jouer" : "Ordi a joué, à votre tour!");
  for (auto n : legaux) {
    coups.push_back(n);
    Explorer(nmax, coups, bilan);
    coups.pop_back();
  }
}

TEST(JeuJuniper, EveryLineFromFiveToTwentyEndsWithTheRightWinner) {
  player::Player p;
  for (std::int64_t nmax = 5; nmax <= 20; ++nmax) {
    std::vector<std::int64_t> coups;
    Bilan bilan;
    Explorer(nmax, coups, bilan);
    std::printf("Nmax %lld: %ld lines, %ld won\n", static_cast<long long>(nmax), bilan.lignes,
                bilan.gagnees);
    EXPECT_GT(bilan.lignes, 0);
  }
}

/// The player's numbers of a first line that ends as asked, or nothing.
bool ChercherLigne(std::int64_t nmax, bool gagner, std::vector<std::int64_t>& coups) {
  Match m(nmax);
  for (auto n : coups) m.Jouer(n);
  if (Torvex::finished) return (m.joues.size() % 2 == 1) == gagner;
  for (auto n : m.Legaux()) {
    coups.push_back(n);
    if (ChercherLigne(nmax, gagner, coups)) return true;
    coups.pop_back();
  }
  return false;
}

TEST(JeuJuniper, AnswersAsItsRuleSays) {
  player::Player p;
  const struct {
    std::int64_t nmax;
    std::vector<std::int64_t> joueur, attendu;  // attendu: both sides
    const char* statut;
  } cases[] = {
      {20, {2}, {2, 4}, "Ordi a joué, à votre tour!"},
      {20, {4}, {4, 2}, "Ordi a joué, à votre tour!"},
      {12, {10}, {10, 2}, "Ordi a joué, à votre tour!"},
      {20, {2, 1}, {2, 4, 1, 19}, "Ordi a gagné !!"},
      {16, {2, 1}, {2, 4, 1, 13}, "Ordi a gagné !!"},
      {10, {2, 1}, {2, 4, 1, 7}, "Ordi a gagné !!"},
      {6, {2, 1}, {2, 4, 1, 5}, "Ordi a gagné !!"},
      {6, {6, 4, 5}, {6, 2, 4, 1, 5}, "Vous avez gagné"},
      {8, {2, 8, 3}, {2, 4, 8, 1, 3, 6}, "Ordi a gagné !!"},
      {8, {2, 8, 7}, {2, 4, 8, 1, 7}, "Vous avez gagné"},
  };
  for (const auto& c : cases) {
    Match m(c.nmax);
    for (auto n : c.joueur) ASSERT_TRUE(m.Jouer(n)) << n;
    EXPECT_EQ(m.joues, c.attendu) << c.nmax;
    EXPECT_EQ(m.g->TexteStatut()->Text, c.statut) << c.nmax;
  }
  Match m(8);
  EXPECT_FALSE(m.Jouer(3));  // odd first number
  EXPECT_TRUE(m.joues.empty());
  ASSERT_TRUE(m.Jouer(2));
  EXPECT_FALSE(m.Jouer(2));  // named already
  EXPECT_FALSE(m.Jouer(7));
}

std::shared_ptr<JeuJuniper> Partie() {
  return std::dynamic_pointer_cast<JeuJuniper>(App().currentjeu);
}

void Cliquer(player::Player& p, const JeuJuniper& g, std::int64_t n) {
  const auto c = g.G1->Di(n - 1)->center;
  p.click(std::lround(c.x), std::lround(c.y));
}

std::vector<platform::Color> Couleurs(const JeuJuniper& g) {
  std::vector<platform::Color> out;
  for (const auto& d : g.G1->Di) out.push_back(d->FillColor);
  return out;
}

TEST(JeuJuniper, IsWonAndLostThroughRealClicks) {
  std::map<std::int64_t, std::vector<std::int64_t>> gagnees, perdues;
  {
    player::Player p;
    for (std::int64_t nmax = 6; nmax <= 20; ++nmax) {
      ASSERT_TRUE(ChercherLigne(nmax, true, gagnees[nmax]));
      ASSERT_TRUE(ChercherLigne(nmax, false, perdues[nmax]));
    }
  }
  for (bool gagner : {true, false}) {
    player::Player p(gagner ? 2 : 4);
    ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
    EXPECT_EQ(p.menuBar(), (std::vector<std::string>{"Jeu", "Règles du Jeu"}));
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    while (Partie()->G1->Cardinal < 6) ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    auto g = Partie();
    const std::int64_t nmax = g->G1->Cardinal;
    EXPECT_EQ(g->TexteStatut()->Text, "A vous de jouer");
    // At the start the even numbers are white, the odd ones green.
    for (std::int64_t n = 1; n <= nmax; ++n)
      EXPECT_EQ(g->G1->Di(n - 1)->FillColor, n % 2 == 0 ? 0xFFFFFFu : 0x00D000u) << n;
    p.click(3, 3);      // on no disc
    Cliquer(p, *g, 1);  // odd
    EXPECT_EQ(g->G1->Di(0)->FillColor, 0x00D000u);
    for (auto n : (gagner ? gagnees : perdues)[nmax]) {
      Cliquer(p, *g, n);
      EXPECT_EQ(g->G1->Di(n - 1)->FillColor, 0xFFFF00u) << n;
      EXPECT_EQ(g->DRes->stm->Text, std::to_string(g->Prop));
    }
    const std::string resultat = gagner ? "Vous avez gagné" : "Ordi a gagné !!";
    EXPECT_EQ(g->TexteStatut()->Text, resultat) << nmax;
    EXPECT_TRUE(Torvex::finished);
    const auto avant = Couleurs(*g);
    for (std::int64_t n = 1; n <= nmax; ++n) Cliquer(p, *g, n);
    p.game()->Refresh(true);
    EXPECT_EQ(g->TexteStatut()->Text, resultat);
    EXPECT_EQ(Couleurs(*g), avant);
    EXPECT_EQ(p.dialogTexts(), "");
  }
}

/// Picks "Nouveau" until the largest number is nmax.
std::shared_ptr<JeuJuniper> NouveauJusqua(player::Player& p, std::int64_t nmax) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(p.pick({"Jeu", "Nouveau"}));
    if (Partie()->G1->Cardinal == nmax) return Partie();
  }
  ADD_FAILURE() << "no game up to " << nmax;
  return nullptr;
}

// As the help says: every "Nouveau" draws a largest number other than the last game's, also
// when another game was played in between.
TEST(JeuJuniper, EachNewGameHasAnotherLargestNumberThanTheLastOne) {
  player::Player p(5);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  std::int64_t avant = -1;
  for (int partie = 0; partie < 40; ++partie) {
    if (partie == 20) {
      ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
      ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le nombre interdit"}));
      ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"},
                         MainWindow::existing().get()));
    }
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    const std::int64_t nmax = Partie()->G1->Cardinal;
    EXPECT_NE(nmax, avant) << "game " << partie;
    EXPECT_GE(nmax, 5);
    EXPECT_LE(nmax, 20);
    avant = nmax;
  }
}

// At 1366 × 768 with 16 as the largest number, 4 and 8 stand 67 pixels apart on the ray of 2:
// a press on neither disc, 29.5 pixels from 8 and 37.5 from 4, lies in both zones and plays 4,
// the first in number order, though 8 is nearer.
TEST(JeuJuniper, APressBetweenTwoDiscsPlaysTheFirstInNumberOrderNotTheNearest) {
  player::Player p(3);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  auto g = NouveauJusqua(p, 16);
  ASSERT_TRUE(g);
  const Shapes::BasicPoint quatre = g->G1->Di(3)->center, huit = g->G1->Di(7)->center;
  ASSERT_DOUBLE_EQ(quatre.y, huit.y);
  const Shapes::BasicPoint press(std::round(huit.x - 29.5), huit.y);
  EXPECT_LT(press.Distance(huit), press.Distance(quatre));
  EXPECT_GT(press.Distance(huit), 22);    // off the drawing of 8, outline included
  EXPECT_LT(press.Distance(quatre), 40);  // in the zone of 4, a disc's width around its centre
  p.click(std::lround(press.x), std::lround(press.y));
  EXPECT_EQ(g->G1->Di(3)->FillColor, 0xFFFF00u);
  EXPECT_NE(g->G1->Di(7)->FillColor, 0xFFFF00u);
}

// A refused press changes nothing, on the board or in its figures, then or at any later
// repaint: before the first move a press on the green or on an odd number, after it a press on
// the green, on a number named already or on one that does not follow. The last-move disc
// appears with the first number played.
TEST(JeuJuniper, ARefusedPressChangesNothingThenOrLater) {
  player::Player p(3);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Le jeu de Juniper Green"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto g = Partie();
  auto& w = *p.game();
  QWidget& surface = *w.surface();
  const auto c = g->DRes->center;
  // The disc stands on the box's right edge: its right half lies on the green.
  const int x = static_cast<int>(c.x) + 14, y = static_cast<int>(c.y);
  const auto refuser = [&](std::int64_t px, std::int64_t py, const std::string& quoi) {
    SCOPED_TRACE(quoi);
    const QImage avant = surface.grab().toImage();
    const auto couleurs = Couleurs(*g);
    const std::string dernier = g->DRes->stm->Text, statut = g->TexteStatut()->Text;
    const auto prop = g->Prop;
    p.click(px, py);
    EXPECT_EQ(Couleurs(*g), couleurs);
    EXPECT_EQ(g->DRes->stm->Text, dernier);
    EXPECT_EQ(g->TexteStatut()->Text, statut);
    EXPECT_EQ(g->Prop, prop);
    // A later repaint, as when another window has passed over the board.
    w.Refresh(true);
    EXPECT_TRUE(surface.grab().toImage() == avant) << "the board changed";
  };
  const auto centre = [&](std::int64_t n) { return g->G1->Di(n - 1)->center; };
  EXPECT_EQ(p.pixel(w, x, y), 0x00D000u);
  refuser(3, 3, "on the green, before the first move");
  for (std::int64_t n : {1, 3})
    refuser(std::lround(centre(n).x), std::lround(centre(n).y), "odd first number");
  EXPECT_EQ(p.pixel(w, x, y), 0x00D000u);  // still no last-move disc
  EXPECT_EQ(g->TexteStatut()->Text, "A vous de jouer");

  Cliquer(p, *g, 2);
  ASSERT_EQ(g->G1->Di(1)->FillColor, 0xFFFF00u);
  EXPECT_NE(g->DRes->stm->Text, "");
  EXPECT_EQ(g->TexteStatut()->Text, "Ordi a joué, à votre tour!");
  EXPECT_EQ(p.pixel(w, x, y), 0xFF0000u);  // the computer's move, in its colour
  refuser(3, 3, "on the green, after a move");
  refuser(std::lround(centre(2).x), std::lround(centre(2).y), "named already");
  std::int64_t horsJeu = 0;
  for (std::int64_t n = 1; n <= g->Nmax && horsJeu == 0; ++n)
    if (g->G1->Di(n - 1)->FillColor == 0x00D000u) horsJeu = n;
  ASSERT_NE(horsJeu, 0);
  refuser(std::lround(centre(horsJeu).x), std::lround(centre(horsJeu).y),
          std::to_string(horsJeu) + " does not follow");
}

TEST(JeuJuniper, StacksTheLastMoveBoxAboveTheStatusBox) {
  player::Player p;
  JeuJuniper g(20);
  const auto x = static_cast<double>(App().wwidth - 300);
  EXPECT_EQ(g.Col[0], 0xFFFF00u);
  EXPECT_EQ(g.Col[1], 0xFF0000u);
  EXPECT_EQ(g.R1->X, x);
  EXPECT_EQ(g.R1->Y, static_cast<double>(g.h0 - 30));
  EXPECT_EQ(g.R2->X, x);
  EXPECT_EQ(g.R2->Y, static_cast<double>(g.h0 - 80));
  EXPECT_EQ(g.DRes->center.x, x + 160);
  EXPECT_EQ(g.DRes->center.y, g.R2->Y);
  EXPECT_EQ(g.ssres->Text, "Dernier coup joué :");
  EXPECT_EQ(g.ssres->X, x);
  EXPECT_EQ(g.ssres->Y, g.R2->Y + 10);
  // Number 1 at the centre, 2 on the circle to its right, 4 one step further out.
  const auto& c = g.G1->Di(0)->center;
  EXPECT_DOUBLE_EQ(c.x, static_cast<double>(g.largeur) * 0.3);
  EXPECT_DOUBLE_EQ(c.y, static_cast<double>(g.hauteur) * 0.4);
  const double D = (static_cast<double>(g.largeur) * 0.7 - 150) / 12;
  EXPECT_NEAR(g.G1->Di(1)->center.x, c.x + 150, 1e-9);
  EXPECT_NEAR(g.G1->Di(3)->center.x, c.x + 150 + D, 1e-9);
}

}  // namespace

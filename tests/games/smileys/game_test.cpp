// The Smiley triplets played from the menus with the mouse, the answer buttons and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "menus/menus.h"
#include "smileys_play.h"

namespace {

using namespace smileys_test;

/// The notice box as the player sees it: white where it is drawn, the green ground elsewhere.
bool NoticeVisible(player::Player& p, const JeuSmileys& jeu) {
  const auto& r = *jeu.RR(3);
  return p.pixel(*p.game(), static_cast<int>(r.X - r.Width / 2 + 6), static_cast<int>(r.Y)) ==
         0xFFFFFF;
}

/// Lays the given codes on the board places (-1: an empty place), as a deal would.
void Disposer(JeuSmileys& jeu, const std::vector<std::int64_t>& codes) {
  for (std::int64_t i = 0; i < 12; ++i) {
    const std::int64_t c = i < static_cast<std::int64_t>(codes.size()) ? codes[i] : -1;
    if (c < 0) {
      jeu.Smileys(i) = nullptr;
      jeu.G1->sm(i) = nullptr;
      continue;
    }
    jeu.code(i) = c;
    jeu.Smileys(i) = std::make_shared<Shapes::Smiley>(c);
    jeu.G1->Garnir(jeu.Smileys(i), i);
  }
}

/// Every place shows exactly the card the game would judge there, on the place's centre.
void ExpectPlacesShowTheirOwnCards(const JeuSmileys& jeu) {
  for (std::int64_t i = 0; i < 12; ++i) {
    if (!jeu.Smileys(i)) continue;
    bool selectionnee = false;
    for (std::int64_t k = 0; k < jeu.caselibre; ++k) selectionnee |= jeu.ori(k) == i;
    if (selectionnee) continue;
    auto vue = CarteSur(jeu, i);
    ASSERT_TRUE(vue) << "place " << i;
    EXPECT_EQ(CodeVu(*vue), jeu.code(i)) << "place " << i;
  }
}

TEST(Smileys, ALevelIsUsedAsTheTwoItemMenuAllows) {
  const struct {
    std::int64_t avant, niveau, garde;  // the level played, the code app keeps
    const char* coche;
    std::int64_t cartes, codeMax;
  } cases[] = {
      {0, 3, 3, "Facile", 27, 26}, {5, 4, 5, "Difficile", 81, 80}, {4, 4, 4, "Difficile", 81, 80}};
  for (const auto& c : cases) {
    player::Player p(7);
    ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
    App().niveau = c.avant;
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    auto jeu = Jeu();
    ASSERT_TRUE(jeu);
    EXPECT_EQ(jeu->Niveau, c.niveau);
    EXPECT_EQ(App().niveau, c.garde);
    EXPECT_EQ(jeu->ncartes, c.cartes);
    EXPECT_TRUE(p.checked({"Niveau", c.coche})) << c.avant;
    const auto codes = Plateau(*jeu);
    EXPECT_EQ(std::set<std::int64_t>(codes.begin(), codes.end()).size(), 12u);
    for (auto code : codes) {
      EXPECT_GE(code, 0);
      EXPECT_LE(code, c.codeMax);
    }
    const std::string premier = jeu->Jou(jeu->Jo) + " jouera en premier lieu ";
    EXPECT_EQ(p.dialogTexts(), premier);  // and no "Pas de timer"
    EXPECT_TRUE(p.game()->Timer1().Enabled());
    // The clock restarted; on a busy machine a few real ticks may already have landed.
    EXPECT_LT(p.game()->ProgressBar1().Value(), 20);
    EXPECT_EQ(jeu->avis(0), "Au tour de " + jeu->Jou(jeu->Jo));
    EXPECT_EQ(jeu->avis(1), "Score de A : 0");
    EXPECT_EQ(jeu->avis(2), "Score de B : 0");
    EXPECT_EQ(jeu->RR(0)->FillColor, jeu->Jo == 0 ? 0xFF0000u : 0xFFFF00u);
    EXPECT_FALSE(NoticeVisible(p, *jeu));
    EXPECT_FALSE(p.enabled({"Jeu", "Valider"}));
  }
}

TEST(Smileys, OnlyACardOnTheBoardAndNotYetChosenMovesToTheSelection) {
  player::Player p(11);
  auto jeu = Demarrer(p, "Facile");
  ASSERT_TRUE(jeu);
  const auto codes = Plateau(*jeu);
  const auto& g = *jeu->G1;
  p.click(static_cast<std::int64_t>(g.bp0(0).x + g.Re(0)->Width / 2 + 2),
          static_cast<std::int64_t>(g.bp0(0).y));  // the gap between places 0 and 1
  CliquerPlace(p, *jeu, 12);                       // a selection place
  EXPECT_TRUE(Selection(*jeu).empty());
  CliquerPlace(p, *jeu, 4);
  CliquerPlace(p, *jeu, 4);
  EXPECT_EQ(Selection(*jeu), (std::vector<std::int64_t>{codes[4]}));
  EXPECT_FALSE(CarteSur(*jeu, 4));  // the board place looks empty
  CliquerPlace(p, *jeu, 9);
  CliquerPlace(p, *jeu, 2);
  CliquerPlace(p, *jeu, 3);  // the row is full
  EXPECT_EQ(Selection(*jeu), (std::vector<std::int64_t>{codes[4], codes[9], codes[2]}));
  EXPECT_TRUE(CarteSur(*jeu, 3));
  p.answerButton(1);  // "Annuler"
  EXPECT_TRUE(Selection(*jeu).empty());
  EXPECT_EQ(Plateau(*jeu), codes);
  for (std::int64_t i : {4, 9, 2}) EXPECT_EQ(CarteSur(*jeu, i)->Y, g.bp0(i).y);  // on the centre
  p.answerButton(1);  // nothing to put back
  EXPECT_EQ(Plateau(*jeu), codes);
  EXPECT_TRUE(p.dialogTexts().find("Debug") == std::string::npos);
}

TEST(Smileys, CancellingPutsBackOnlyTheCardsNowSelected) {
  // Places 0 and 1, "Annuler", place 5 twice, "Annuler": every card lies on its own place.
  player::Player p(5);
  auto jeu = Demarrer(p, "Difficile");
  ASSERT_TRUE(jeu);
  const auto codes = Plateau(*jeu);
  CliquerPlace(p, *jeu, 0);
  CliquerPlace(p, *jeu, 1);
  p.answerButton(1);
  CliquerPlace(p, *jeu, 5);
  CliquerPlace(p, *jeu, 5);
  EXPECT_EQ(Selection(*jeu), (std::vector<std::int64_t>{codes[5]}));
  p.answerButton(1);
  EXPECT_EQ(Plateau(*jeu), codes);
  EXPECT_TRUE(Selection(*jeu).empty());
  ExpectPlacesShowTheirOwnCards(*jeu);
  // A triplet then gathered is judged by the cards it shows.
  const auto t = TripletsVus(*jeu);
  ASSERT_FALSE(t.empty());
  Proposer(p, *jeu, t.front());
  EXPECT_EQ(jeu->sc(jeu->Jo), 1);
}

TEST(Smileys, AWrongTripletCostsAPointAndTheNoticeStaysUntilThePlayerActs) {
  player::Player p(2);
  auto jeu = Demarrer(p, "Difficile");
  ASSERT_TRUE(jeu);
  const auto codes = Plateau(*jeu);
  const std::int64_t premier = jeu->Jo;
  const std::string lettre = jeu->Jou(premier);
  p.tick(200);
  Proposer(p, *jeu, FauxTriplet(*jeu));
  EXPECT_EQ(jeu->avis(1 + premier), "Score de " + lettre + " : -1");
  EXPECT_EQ(jeu->Jo, 1 - premier);
  EXPECT_EQ(jeu->avis(0), "Au tour de " + jeu->Jou(1 - premier));
  EXPECT_EQ(jeu->RR(0)->FillColor, premier == 0 ? 0xFFFF00u : 0xFF0000u);
  EXPECT_EQ(Plateau(*jeu), codes);  // the cards went back
  EXPECT_TRUE(p.game()->Timer1().Enabled());
  EXPECT_EQ(p.game()->ProgressBar1().Value(), 0);
  EXPECT_EQ(jeu->ssp(3)->Text, "Changement de joueur !");
  for (int k = 0; k < 5; ++k) {
    p.tick(40);  // each tick repaints the turn bar
    EXPECT_TRUE(NoticeVisible(p, *jeu));
  }
  CliquerPlace(p, *jeu, 0);
  EXPECT_FALSE(NoticeVisible(p, *jeu));
  EXPECT_EQ(p.dialogTexts(), lettre + " jouera en premier lieu ");
}

TEST(Smileys, ARightTripletScoresRefillsInSelectionOrderAndRestartsTheTurn) {
  player::Player p(4);
  auto jeu = Demarrer(p, "Facile");
  ASSERT_TRUE(jeu);
  const auto t = TripletsVus(*jeu);
  ASSERT_FALSE(t.empty());
  const std::int64_t joueur = jeu->Jo;
  const Torvex::Triplet ordre = {t[0][2], t[0][0], t[0][1]};
  p.tick(300);
  Proposer(p, *jeu, ordre);
  EXPECT_EQ(jeu->sc(joueur), 1);
  EXPECT_EQ(jeu->avis(1 + joueur), "Score de " + jeu->Jou(joueur) + " : 1");
  EXPECT_EQ(jeu->Jo, joueur);
  EXPECT_EQ(jeu->ncartes, 24);
  EXPECT_EQ(p.game()->ProgressBar1().Value(), 0);
  EXPECT_TRUE(p.game()->Timer1().Enabled());
  EXPECT_TRUE(Selection(*jeu).empty());
  EXPECT_FALSE(NoticeVisible(p, *jeu));
  // The three new cards, drawn in the order of the selection, lie on the centres of the places.
  for (auto place : ordre) {
    auto carte = CarteSur(*jeu, place);
    ASSERT_TRUE(carte);
    EXPECT_EQ(carte->Y, jeu->G1->bp0(place).y);
    EXPECT_EQ(carte, jeu->Smileys(place));
  }
  const auto codes = Plateau(*jeu);
  EXPECT_EQ(std::set<std::int64_t>(codes.begin(), codes.end()).size(), 12u);
}

TEST(Smileys, AnEasyGameIsPlayedToItsLastCard) {
  player::Player p(1);
  auto jeu = Demarrer(p, "Facile");
  ASSERT_TRUE(jeu);
  p.dialogTexts();
  std::set<std::int64_t> vus;
  const std::int64_t joueur = jeu->Jo;
  for (int tour = 0; tour < 9; ++tour) {
    const auto codes = Plateau(*jeu);
    const auto enJeu = std::count_if(codes.begin(), codes.end(), [](auto c) { return c >= 0; });
    EXPECT_EQ(enJeu, std::min<std::int64_t>(12, 27 - 3 * tour)) << tour;
    for (auto c : codes)
      if (c >= 0) vus.insert(c);
    const auto t = TripletsVus(*jeu);
    ASSERT_FALSE(t.empty()) << "turn " << tour;
    Proposer(p, *jeu, t.front());
  }
  EXPECT_EQ(vus.size(), 27u);  // every easy card was dealt once
  EXPECT_EQ(jeu->sc(joueur), 9);
  EXPECT_TRUE(jeu->fini);
  EXPECT_EQ(jeu->ssp(3)->Text, "Le jeu est terminé");
  EXPECT_TRUE(NoticeVisible(p, *jeu));
  EXPECT_EQ(p.dialogTexts(), "");
  EXPECT_FALSE(p.game()->Timer1().Enabled());
  p.answerButton(0);
  p.answerButton(2);
  EXPECT_EQ(jeu->sc(joueur), 9);
  EXPECT_EQ(p.dialogTexts(), "");
}

TEST(Smileys, TwoPassesInARowOneByTheClockShowAMissedTriplet) {
  player::Player p(6);
  auto jeu = Demarrer(p, "Difficile");
  ASSERT_TRUE(jeu);
  p.dialogTexts();
  const auto codes = Plateau(*jeu);
  const auto t = TripletsVus(*jeu);
  ASSERT_GE(t.size(), 2u);
  const std::int64_t premier = jeu->Jo;
  p.answerButton(0);  // "Passer"
  EXPECT_EQ(jeu->Jo, 1 - premier);
  EXPECT_FALSE(jeu->fini);
  // The other player picks the second card of the first triplet, then lets the clock run out.
  CliquerPlace(p, *jeu, t[0][1]);
  p.tick(900);  // the real clock may add a few ticks of its own
  EXPECT_FALSE(jeu->fini);
  p.tick(100);
  EXPECT_TRUE(jeu->fini);
  EXPECT_EQ(p.dialogTexts(),
            std::to_string(t.size()) + " triplets n'ont pas été trouvés.\nEn voici un");
  EXPECT_EQ(Selection(*jeu),
            (std::vector<std::int64_t>{codes[t[0][0]], codes[t[0][1]], codes[t[0][2]]}));
  EXPECT_EQ(jeu->ssp(3)->Text, "Le jeu est terminé");
  EXPECT_FALSE(p.game()->Timer1().Enabled());
  // Nothing more can be picked, passed or judged.
  CliquerPlace(p, *jeu, 0);
  p.answerButton(1);
  p.answerButton(0);
  EXPECT_EQ(Selection(*jeu).size(), 3u);
  EXPECT_EQ(p.dialogTexts(), "");
}

TEST(Smileys, TheEndOfTheGameSaysHowManyTripletsWereLeft) {
  const struct {
    std::vector<std::int64_t> plateau;
    std::string message;
    std::vector<std::int64_t> montre;
  } cases[] = {
      {{0, 1, 3, 4, 9, 10, 12, 13, -1, -1, -1, -1},
       "Il n'y avait en effet plus aucun triplet à trouver.",
       {}},
      {{0, 1, 2, 3, 4, 9, 10, 12, 13, -1, -1, -1},
       "Un triplet n'a pas été trouvé.\nLe voici",
       {0, 1, 2}},
      {{29, 1, 25, 69, 70, 80, 51, 65, 44, 45, 58, 34},
       "5 triplets n'ont pas été trouvés.\nEn voici un",
       {}},
  };
  for (const auto& c : cases) {
    player::Player p(8);
    auto jeu = Demarrer(p, "Difficile");
    ASSERT_TRUE(jeu);
    Disposer(*jeu, c.plateau);
    p.dialogTexts();
    auto montre = c.montre;
    if (montre.empty() && c.message[0] == '5') {
      const auto t = TripletsVus(*jeu);
      ASSERT_EQ(t.size(), 5u);
      for (auto place : t.front()) montre.push_back(c.plateau[place]);
    }
    CliquerPlace(p, *jeu, 0);
    p.answerButton(0);
    p.answerButton(0);
    EXPECT_EQ(p.dialogTexts(), c.message);
    EXPECT_EQ(Selection(*jeu), montre);
    EXPECT_TRUE(jeu->fini);
  }
}

TEST(Smileys, ValidatingFewerThanThreeCardsMakesTheNextPassAFirstOne) {
  player::Player p(9);
  auto jeu = Demarrer(p, "Facile");
  ASSERT_TRUE(jeu);
  p.dialogTexts();
  const std::int64_t premier = jeu->Jo;
  p.answerButton(0);
  CliquerPlace(p, *jeu, 0);
  CliquerPlace(p, *jeu, 1);
  p.answerButton(2);  // nothing judged, no message
  EXPECT_EQ(jeu->Jo, 1 - premier);
  EXPECT_EQ(Selection(*jeu).size(), 2u);
  p.answerButton(0);
  EXPECT_FALSE(jeu->fini);
  EXPECT_EQ(jeu->Jo, premier);
  EXPECT_TRUE(Selection(*jeu).empty());
  EXPECT_EQ(jeu->sc(0) + jeu->sc(1), 0);
  EXPECT_EQ(p.dialogTexts(), "");
  jeu->ExecuterActionBut(3);  // no such button
  EXPECT_EQ(jeu->Jo, premier);
  EXPECT_TRUE(jeu->pass);
}

TEST(Smileys, AReleaseAfterTheClockEndedTheGameChangesNothing) {
  // The press picks a card; before its release the clock ends the game and shows a triplet.
  player::Player p(6);
  auto jeu = Demarrer(p, "Difficile");
  ASSERT_TRUE(jeu);
  ASSERT_FALSE(TripletsVus(*jeu).empty());
  p.answerButton(0);
  p.dialogTexts();
  const auto& c = jeu->G1->bp0(11);
  p.press(static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y));
  p.tick(1000);
  const auto montre = Selection(*jeu);
  ASSERT_EQ(montre.size(), 3u);
  p.release(static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y));
  EXPECT_EQ(Selection(*jeu), montre);
  EXPECT_EQ(p.dialogTexts().find("Debug"), std::string::npos);
}

}  // namespace

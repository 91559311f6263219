// The Smiley triplets under a real window manager, with a desktop panel on each side of the
// screen in turn and with none: before the first deal, in play, after a pass (the notice of a
// change of player) and at the end, the turn box, the two scores, the notice, the answer buttons,
// the turn bar and the card places are measured as drawn (the buttons and the bar as the window
// places them). Each stands whole inside the drawing area, clear of its edges and of the menu
// bar, and no two overlap, but for the borders that the turn and score boxes share and the
// answer buttons' own stated overlap. With TORVEX_SHOTS naming a folder, a picture of the whole
// screen, panel included, is written at each step.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "mesures.h"
#include "support/dock.h"

namespace {

using namespace smileys_test;

constexpr int kPanneau = 40;

/// A picture of the whole screen, panel included, when TORVEX_SHOTS names a folder.
void Photo(const std::string& nom) {
  const char* dossier = std::getenv("TORVEX_SHOTS");
  if (!dossier || !*dossier) return;
  QApplication::processEvents();
  const QImage img = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  EXPECT_TRUE(img.save(QString::fromStdString(std::string(dossier) + "/" + nom + ".png")));
}

class SmileysPanneaux : public testing::TestWithParam<play::Side> {};

TEST_P(SmileysPanneaux, EveryPartStaysWholeAndApartFromTheDealToTheEnd) {
  const play::Side cote = GetParam();
  const play::Dock dock(cote, kPanneau);
  ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
  const QRect libre = play::FreeAreaWith(cote, kPanneau);
  const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
  const std::string photo = "smileys-x11-" + std::to_string(ecran.width()) + "x" +
                            std::to_string(ecran.height()) + "-" + play::Word(cote);

  player::Player p(3);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
  auto w = p.game();
  const std::string immobile = play::WaitUntilStill(*w, libre);
  ASSERT_TRUE(immobile.empty()) << "the game window did not come to stand still: " << immobile;
  QWidget& surface = *w->surface();
  p.settle();
  {
    SCOPED_TRACE("before the first deal");
    const QRect barre = Place(w->ProgressBar1(), surface);
    for (std::int64_t i = 0; i < 3; ++i) EXPECT_TRUE(Place(w->RepBut(i), surface).isEmpty());
    ExpectEntieresEtSeparees({{"turn bar", barre}}, surface, play::BorderTaken(libre, surface));
    ExpectBarreAuDessusDuBas(barre, surface);
    ExpectBarreDessinee(surface, barre);
    Photo(photo + "-1-before");
  }

  ASSERT_TRUE(p.pick({"Niveau", "Difficile"}));
  auto jeu = Jeu();
  ASSERT_TRUE(jeu);
  const auto mesurer = [&](const std::string& etat) {
    SCOPED_TRACE(etat);
    const auto parties = Mesurer(*jeu, *w, surface);
    ExpectEntieresEtSeparees(parties, surface, play::BorderTaken(libre, surface));
    ExpectBarreAuDessusDuBas(parties.back().r, surface);
    ExpectBarreDessinee(surface, parties.back().r);
    Photo(photo + "-" + etat);
  };
  // Three cards in the selection places.
  for (std::int64_t i : {0, 7, 11}) CliquerPlace(p, *jeu, i);
  ASSERT_EQ(jeu->caselibre, 3);
  mesurer("2-play");
  p.answerButton(0);
  ASSERT_TRUE(jeu->Jochange);
  EXPECT_EQ(jeu->ssp(JeuSmileys::kAvisNotice)->Text, "Changement de joueur !");
  mesurer("3-pass");
  p.answerButton(0);
  ASSERT_TRUE(jeu->fini);
  EXPECT_EQ(jeu->ssp(JeuSmileys::kAvisNotice)->Text, "Le jeu est terminé");
  mesurer("4-end");
}

INSTANTIATE_TEST_SUITE_P(, SmileysPanneaux,
                         testing::Values(play::Side::None, play::Side::Bottom, play::Side::Top,
                                         play::Side::Left, play::Side::Right),
                         [](const testing::TestParamInfo<play::Side>& i) {
                           return std::string(play::Word(i.param));
                         });

}  // namespace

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
#include <string>
#include <vector>

#include "host/jeu.h"
#include "host/work_window.h"
#include "smileys_play.h"
#include "support/dock.h"
#include "support/ink.h"

namespace {

using namespace smileys_test;

constexpr int kPanneau = 40;
constexpr int kDegage = static_cast<int>(Torvex::Jeu::kDegagement);
/// The rows that the turn bar keeps clear of the window's bottom edge.
constexpr int kSousBarre = static_cast<int>(Torvex::Jeu::kDessousFenetre);
/// The rows that two stacked status boxes share: their common border.
constexpr int kBordCommun = 3;
/// The rows by which each answer button covers the next one, as the layout states them.
constexpr int kRecouvrementBoutons = 10;

struct Partie {
  std::string nom;
  QRect r;
};

/// Where a control of the game window stands on its drawing area, as the toolkit placed it
/// (an empty rectangle when it is hidden).
QRect Place(const platform::Control& c, QWidget& surface) {
  QWidget* w = c.widget();
  if (!w || !w->isVisible()) return {};
  return {w->mapTo(&surface, QPoint(0, 0)), w->size()};
}

void Photo(const std::string& nom) {
  const char* dossier = std::getenv("TORVEX_SHOTS");
  if (!dossier || !*dossier) return;
  QApplication::processEvents();
  const QImage img = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  EXPECT_TRUE(img.save(QString::fromStdString(std::string(dossier) + "/" + nom + ".png")));
}

/// The turn bar as drawn along its middle row: both ends of its frame where the bar stands.
void ExpectBarreDessinee(QWidget& surface, const QRect& barre) {
  const QImage vu = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int ligne = barre.center().y();
  int gauche = vu.width(), droite = -1;
  for (int x = 0; x < vu.width(); ++x)
    if ((vu.pixel(x, ligne) & 0xFFFFFF) != WorkWindow::kVert) {
      gauche = std::min(gauche, x);
      droite = std::max(droite, x);
    }
  EXPECT_EQ(gauche, barre.left()) << "the bar's left end as drawn";
  EXPECT_EQ(droite, barre.right()) << "the bar's right end as drawn";
}

/// Each part inside the drawing area and clear of its edges; no two of them overlapping, but
/// stacked status boxes on their common border and the answer buttons as stated.
void ExpectEntieresEtSeparees(const std::vector<Partie>& parties, QWidget& surface) {
  const QRect dedans(kDegage, kDegage, surface.width() - 2 * kDegage,
                     surface.height() - 2 * kDegage);
  for (const auto& p : parties) {
    EXPECT_FALSE(p.r.isEmpty()) << p.nom << " does not show";
    EXPECT_TRUE(dedans.contains(p.r))
        << p.nom << " at " << p.r.left() << "," << p.r.top() << " to " << p.r.right() << ","
        << p.r.bottom() << " in a drawing area of " << surface.width() << "x" << surface.height();
  }
  const auto tolere = [](const std::string& a, const std::string& b, const QRect& x) {
    const auto paire = [&](const char* u, const char* v) {
      return (a == u && b == v) || (a == v && b == u);
    };
    if (paire("Au tour de", "Score de A") || paire("Score de A", "Score de B"))
      return x.height() <= kBordCommun;
    if (paire("Passer", "Annuler") || paire("Annuler", "Valider"))
      return x.height() <= kRecouvrementBoutons;
    return false;
  };
  for (std::size_t i = 0; i < parties.size(); ++i)
    for (std::size_t j = i + 1; j < parties.size(); ++j) {
      const QRect x = parties[i].r & parties[j].r;
      if (x.isEmpty()) continue;
      EXPECT_TRUE(tolere(parties[i].nom, parties[j].nom, x))
          << parties[i].nom << " and " << parties[j].nom << " overlap on " << x.width() << "x"
          << x.height() << " pixels at " << x.left() << "," << x.top();
    }
}

/// What the game shows now, measured: the card places, the status boxes (the notice when it
/// shows), the answer buttons and the turn bar. The status texts and the cards stand inside
/// their boxes and places.
std::vector<Partie> Mesurer(const JeuSmileys& jeu, WorkWindow& w, QWidget& surface) {
  const int L = surface.width(), H = surface.height();
  std::vector<Partie> parties;
  for (std::int64_t i = 0; i < jeu.G1->Cardinal; ++i)
    parties.push_back({"place " + std::to_string(i), play::Ink(*jeu.G1->Re(i), L, H)});
  for (std::int64_t i = 0; i < jeu.G1->Cardinal; ++i) {
    const auto& carte = jeu.G1->sm(i);
    // A selected card still referred to by its board place is drawn on its selection place.
    if (!carte || (i < JeuSmileys::kPlacesPlateau && CarteSur(jeu, i) != carte)) continue;
    const QRect place = play::Ink(*jeu.G1->Re(i), L, H);
    const QRect vue = play::Ink(*carte, L, H);
    EXPECT_TRUE(place.contains(vue))
        << "the card on place " << i << " spans " << vue.top() << " to " << vue.bottom()
        << ", the place " << place.top() << " to " << place.bottom();
  }
  const char* noms[] = {"Au tour de", "Score de A", "Score de B", "notice"};
  const bool notice = jeu.Jochange || jeu.fini;
  for (std::int64_t k = 0; k < (notice ? 4 : 3); ++k) {
    const QRect boite = play::Ink(*jeu.RR(k), L, H);
    parties.push_back({noms[k], boite});
    const QRect texte = play::Ink(*jeu.ssp(k), L, H);
    EXPECT_TRUE(
        boite.adjusted(kBordCommun, kBordCommun, -kBordCommun, -kBordCommun).contains(texte))
        << "the text \"" << jeu.ssp(k)->Text << "\" inside its box";
  }
  for (std::int64_t i = 0; i < 3; ++i)
    parties.push_back({w.RepBut(i).Caption(), Place(w.RepBut(i), surface)});
  parties.push_back({"turn bar", Place(w.ProgressBar1(), surface)});
  return parties;
}

void ExpectBarreAuDessusDuBas(const QRect& barre, QWidget& surface) {
  EXPECT_GE(surface.height() - 1 - barre.bottom(), kSousBarre) << "rows clear below the turn bar";
}

class SmileysPanneaux : public testing::TestWithParam<play::Side> {};

TEST_P(SmileysPanneaux, EveryPartStaysWholeAndApartFromTheDealToTheEnd) {
  const play::Side cote = GetParam();
  const play::Dock dock(cote, kPanneau);
  ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
  const QRect libre = play::FreeAreaWith(cote, kPanneau);
  const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
  const std::string photo = "smileys-x11-" + std::to_string(ecran.width()) + "x" +
                            std::to_string(ecran.height()) + "-" +
                            (cote == play::Side::None     ? "none"
                             : cote == play::Side::Bottom ? "bottom"
                             : cote == play::Side::Top    ? "top"
                             : cote == play::Side::Left   ? "left"
                                                          : "right");

  player::Player p(3);
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
  auto w = p.game();
  ASSERT_TRUE(play::WaitUntil([&] { return w->widget()->frameGeometry() == libre; }))
      << "the game window did not come to stand over the free area";
  QWidget& surface = *w->surface();
  p.settle();
  {
    SCOPED_TRACE("before the first deal");
    const QRect barre = Place(w->ProgressBar1(), surface);
    for (std::int64_t i = 0; i < 3; ++i) EXPECT_TRUE(Place(w->RepBut(i), surface).isEmpty());
    ExpectEntieresEtSeparees({{"turn bar", barre}}, surface);
    ExpectBarreAuDessusDuBas(barre, surface);
    ExpectBarreDessinee(surface, barre);
    Photo(photo + "-1-before");
  }

  ASSERT_TRUE(p.pick({"Niveau", "Difficile"}));
  auto jeu = Jeu();
  ASSERT_TRUE(jeu);
  // Three cards in the selection places.
  for (std::int64_t i : {0, 7, 11}) CliquerPlace(p, *jeu, i);
  ASSERT_EQ(jeu->caselibre, 3);
  {
    SCOPED_TRACE("in play");
    const auto parties = Mesurer(*jeu, *w, surface);
    ExpectEntieresEtSeparees(parties, surface);
    ExpectBarreAuDessusDuBas(parties.back().r, surface);
    ExpectBarreDessinee(surface, parties.back().r);
    Photo(photo + "-2-play");
  }

  p.answerButton(0);
  ASSERT_TRUE(jeu->Jochange);
  {
    SCOPED_TRACE("after a pass");
    EXPECT_EQ(jeu->ssp(JeuSmileys::kAvisNotice)->Text, "Changement de joueur !");
    const auto parties = Mesurer(*jeu, *w, surface);
    ExpectEntieresEtSeparees(parties, surface);
    ExpectBarreAuDessusDuBas(parties.back().r, surface);
    Photo(photo + "-3-pass");
  }

  p.answerButton(0);
  ASSERT_TRUE(jeu->fini);
  {
    SCOPED_TRACE("at the end");
    EXPECT_EQ(jeu->ssp(JeuSmileys::kAvisNotice)->Text, "Le jeu est terminé");
    const auto parties = Mesurer(*jeu, *w, surface);
    ExpectEntieresEtSeparees(parties, surface);
    ExpectBarreAuDessusDuBas(parties.back().r, surface);
    Photo(photo + "-4-end");
  }
}

INSTANTIATE_TEST_SUITE_P(, SmileysPanneaux,
                         testing::Values(play::Side::None, play::Side::Bottom, play::Side::Top,
                                         play::Side::Left, play::Side::Right),
                         [](const testing::TestParamInfo<play::Side>& i) {
                           switch (i.param) {
                             case play::Side::None:
                               return std::string("NoPanel");
                             case play::Side::Bottom:
                               return std::string("Bottom");
                             case play::Side::Top:
                               return std::string("Top");
                             case play::Side::Left:
                               return std::string("Left");
                             case play::Side::Right:
                               return std::string("Right");
                           }
                           return std::string();
                         });

}  // namespace

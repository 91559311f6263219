// Measures of the Smiley triplets board as the player sees it, shared by the screen tests: the
// parts that must stand whole and apart (card places, status boxes, answer buttons, turn bar),
// the places drawn and the controls where the toolkit placed them.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "host/jeu.h"
#include "host/work_window.h"
#include "smileys_play.h"
#include "support/ink.h"

namespace smileys_test {

inline constexpr int kDegage = static_cast<int>(Torvex::Jeu::kDegagement);
/// The rows that the turn bar keeps clear of the window's bottom edge.
inline constexpr int kSousBarre = static_cast<int>(Torvex::Jeu::kDessousFenetre);
/// The rows that two stacked status boxes share: their common border.
inline constexpr int kBordCommun = 3;
/// The rows by which each answer button covers the next one, as the layout states them.
inline constexpr int kRecouvrementBoutons = 10;

struct Partie {
  std::string nom;
  QRect r;
};

/// Where a control of the game window stands on its drawing area, as the toolkit placed it
/// (an empty rectangle when it is hidden).
inline QRect Place(const platform::Control& c, QWidget& surface) {
  QWidget* w = c.widget();
  if (!w || !w->isVisible()) return {};
  return {w->mapTo(&surface, QPoint(0, 0)), w->size()};
}

/// The turn bar as drawn along its middle row: both ends of its frame where the bar stands (on
/// a screen of two device pixels to the pixel, the pixel that holds each device pixel).
inline void ExpectBarreDessinee(QWidget& surface, const QRect& barre) {
  const QImage vu = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double dpr = vu.devicePixelRatio();
  const int ligne = static_cast<int>(barre.center().y() * dpr);
  int gauche = surface.width(), droite = -1;
  for (int x = 0; x < vu.width(); ++x)
    if ((vu.pixel(x, ligne) & 0xFFFFFF) != WorkWindow::kVert) {
      gauche = std::min(gauche, static_cast<int>(x / dpr));
      droite = std::max(droite, static_cast<int>(x / dpr));
    }
  EXPECT_EQ(gauche, barre.left()) << "the bar's left end as drawn";
  EXPECT_EQ(droite, barre.right()) << "the bar's right end as drawn";
}

/// Each part inside the drawing area and clear of its edges; no two of them overlapping, but
/// stacked status boxes on their common border and the answer buttons as stated. `bordure` is
/// what a window manager's border takes off the right of the room that the board was laid out
/// for, which the margin there may give up.
inline void ExpectEntieresEtSeparees(const std::vector<Partie>& parties, QWidget& surface,
                                     int bordure = 0) {
  const QRect dedans(kDegage, kDegage, surface.width() - 2 * kDegage + bordure,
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
inline std::vector<Partie> Mesurer(const JeuSmileys& jeu, WorkWindow& w, QWidget& surface) {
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

inline void ExpectBarreAuDessusDuBas(const QRect& barre, QWidget& surface) {
  EXPECT_GE(surface.height() - 1 - barre.bottom(), kSousBarre) << "rows clear below the turn bar";
}

}  // namespace smileys_test

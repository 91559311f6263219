// Every board of the grid games, and what the player sees of it measured on the window it stands
// in: the ink of each figure and the real geometry of each control. The screen tests check that
// every part is whole, inside the drawing area clear of its edges and of the menu bar, apart from
// the others, and that a click on a field lands in that field.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "games/grid/jeu_deco.h"
#include "games/grid/jeu_gril.h"
#include "host/jeu.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "platform/text.h"
#include "support/ink.h"
#include "support/player.h"

namespace plateau {

/// One board: a game of the table at one of its sizes and one of its levels.
struct Plateau {
  std::string jeu;  // the item of the main window's menu
  std::string menuTaille, taille;
  std::string menuNiveau, niveau;
};

inline std::string Nom(const Plateau& b) {
  return b.jeu + (b.taille.empty() ? "" : ", " + b.taille) +
         (b.niveau.empty() ? "" : ", " + b.niveau);
}

/// Every size by every level of the grid games, from the table of games.
inline std::vector<Plateau> Plateaux() {
  std::vector<Plateau> tous;
  for (const auto& def : Torvex::kJeux) {
    const std::string_view id = def.id;
    if (id != "JeuDecoP" && id != "JeuDecoS" && id != "JeuMurS" && id != "JeuMurP" &&
        id != "JeuMoy" && id != "JeuGril")
      continue;
    const auto items = [](const Torvex::MenuJeu& m) {
      std::vector<std::string> v;
      for (int i = 0; i < m.count; ++i) v.emplace_back(m.items[static_cast<std::size_t>(i)]);
      if (v.empty()) v.emplace_back();
      return v;
    };
    for (const auto& t : items(def.tailles))
      for (const auto& n : items(def.niveaux))
        tous.push_back({std::string(def.texteMenu), std::string(def.tailles.titre), t,
                        std::string(def.niveaux.titre), n});
  }
  return tous;
}

/// Opens the board in a new game window and deals a new puzzle.
inline bool Ouvrir(player::Player& p, const Plateau& b) {
  if (!p.pick({"Torvex Arithmétiques", b.jeu})) return false;
  if (!b.taille.empty() && !p.pick({b.menuTaille, b.taille})) return false;
  if (!b.niveau.empty() && !p.pick({b.menuNiveau, b.niveau})) return false;
  return p.pick({"Jeu", "Nouveau"}) && App().currentjeu != nullptr;
}

/// A part of the board as the player sees it, in the drawing area's pixels.
struct Partie {
  std::string nom;
  QRect r;
  const QWidget* widget = nullptr;  // a control's own widget
};

/// Where the control's widget stands in the drawing area, as the toolkit has placed it.
inline QRect Place(const platform::Control& c, const platform::Window& w) {
  const QWidget* widget = c.widget();
  return {widget->mapTo(w.surface(), QPoint(0, 0)), widget->size()};
}

/// The visible controls of the game window: entry fields and push buttons.
inline std::vector<Partie> Controles(WorkWindow& w) {
  std::vector<Partie> v;
  for (std::int64_t k = 0; k < 16; ++k)
    if (w.EditF(k).Visible())
      v.push_back({"field " + std::to_string(k), Place(w.EditF(k), w), w.EditF(k).widget()});
  for (auto* b : {&w.PushButton1(), &w.PushButton2()})
    if (b->Visible()) v.push_back({"button " + b->Caption(), Place(*b, w), b->widget()});
  return v;
}

/// The figures that the current game draws on its own, each measured alone.
inline std::vector<Partie> Figures(int width, int height) {
  std::vector<Partie> v;
  const auto ajouter = [&](const std::string& nom, const platform::Shape& s) {
    v.push_back({nom, play::Ink(s, width, height)});
  };
  if (auto d = std::dynamic_pointer_cast<Torvex::JeuDeco>(App().currentjeu)) {
    ajouter("rule", *d->consigne);
    ajouter("letter grid", *d->grilleLettres);
    ajouter("row results", *d->resultatsLignes);
    ajouter("column results", *d->resultatsColonnes);
    ajouter("answer grid", *d->grilleReponses);
    for (std::size_t k = 0; k < d->etiquettes.size(); ++k)
      ajouter(d->etiquettes[k]->Text, *d->etiquettes[k]);
  } else if (auto g = std::dynamic_pointer_cast<Torvex::JeuGril>(App().currentjeu)) {
    ajouter("grid", *g->grille);
  }
  return v;
}

/// Checks the board shown now in the game window.
inline void Verifier(WorkWindow& w) {
  QWidget* surface = w.surface();
  // A window manager may frame the window anew a moment after it stood still: the size it then
  // gives the drawing area reaches the program with the events that follow.
  QTest::qWaitFor([&] { return surface->width() == w.Width() && surface->height() == w.Height(); },
                  5000);
  const int W = surface->width(), H = surface->height();
  ASSERT_GT(W, 0);
  ASSERT_EQ(W, w.Width());
  ASSERT_EQ(H, w.Height());
  const int d = static_cast<int>(Torvex::Jeu::kDegagement);
  const QRect clair(d, d, W - 2 * d, H - 2 * d);

  // All that is drawn, and every control, clear of the edges and of the menu bar above.
  const QRect encre = play::Ink(*surface, WorkWindow::kVert);
  EXPECT_TRUE(clair.contains(encre))
      << "ink from (" << encre.left() << ", " << encre.top() << ") to (" << encre.right() << ", "
      << encre.bottom() << ") on a drawing area of " << W << " x " << H;

  std::vector<Partie> parties = Figures(W, H);
  for (const auto& f : parties) {
    EXPECT_FALSE(f.r.isEmpty()) << f.nom << " shows nothing";
    EXPECT_TRUE(clair.contains(f.r))
        << f.nom << " from x " << f.r.left() << " to " << f.r.right() << ", y " << f.r.top()
        << " to " << f.r.bottom() << " on " << W << " x " << H;
  }
  const std::vector<Partie> controles = Controles(w);
  for (const auto& c : controles) {
    EXPECT_TRUE(clair.contains(c.r))
        << c.nom << " from x " << c.r.left() << " to " << c.r.right() << ", y " << c.r.top()
        << " to " << c.r.bottom() << " on " << W << " x " << H;
    // What stands at the control's centre is the control: a click there lands in it.
    const QWidget* touche = surface->childAt(c.r.center());
    EXPECT_TRUE(touche && (touche == c.widget || c.widget->isAncestorOf(touche))) << c.nom;
  }
  parties.insert(parties.end(), controles.begin(), controles.end());
  for (std::size_t i = 0; i < parties.size(); ++i)
    for (std::size_t j = i + 1; j < parties.size(); ++j)
      EXPECT_FALSE(parties[i].r.intersects(parties[j].r))
          << parties[i].nom << " (x " << parties[i].r.left() << " to " << parties[i].r.right()
          << ", y " << parties[i].r.top() << " to " << parties[i].r.bottom() << ") and "
          << parties[j].nom << " (x " << parties[j].r.left() << " to " << parties[j].r.right()
          << ", y " << parties[j].r.top() << " to " << parties[j].r.bottom() << ") overlap";
}

}  // namespace plateau

// The two games laid out on the screen that the test program runs on: everything the player reads
// or presses is in view, nothing overlaps, every number fits its cell. With TORVEX_SHOTS naming
// a folder, pictures of every board are written there for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/hw2.h"
#include "games/grid/jeu_deco.h"
#include "games/grid/jeu_gril.h"
#include "games/grid/jeu_moy.h"
#include "platform/shapes2d.h"
#include "support/player.h"

namespace {

struct Boite {
  double x, y, w, h;
};

Boite De(const platform::Control& c) {
  return {static_cast<double>(c.Left()), static_cast<double>(c.Top()),
          static_cast<double>(c.Width()), static_cast<double>(c.Height())};
}

bool Dedans(const Boite& b, double w, double h) {
  return b.x >= 0 && b.y >= 0 && b.x + b.w <= w && b.y + b.h <= h;
}

bool Chevauche(const Boite& a, const Boite& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

double Largeur(const std::string& texte, double taille, bool gras) {
  platform::TextShape t;
  t.TextFont = "Helvetica";
  t.TextSize = taille;
  t.Bold = gras;
  t.Text = texte;
  return t.textWidth();
}

std::string Ecran() {
  return std::to_string(App().wwidth) + "x" + std::to_string(App().hheight);
}

const char* Dossier() {
  const char* d = std::getenv("TORVEX_SHOTS");
  return d && *d ? d : nullptr;
}

const char* kTailles[] = {"1-3-1", "2-4-4-2"};
const char* kNiveauxMoy[] = {"Entiers", "Fractions", "Décimaux"};

TEST(EcranMoy, EveryFieldIsInViewApartAndWideEnoughForItsNumber) {
  for (const char* taille : kTailles)
    for (const char* niveau : kNiveauxMoy)
      for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << taille << " " << niveau << " seed " << seed);
        player::Player p(seed);
        ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Moyennes arithmétiques"}));
        ASSERT_TRUE(p.pick({"Taille", taille}));
        ASSERT_TRUE(p.pick({"Type de nombres", niveau}));
        auto w = p.game();
        const double ww = static_cast<double>(w->Width()), wh = static_cast<double>(w->Height());
        std::vector<Boite> boites;
        for (std::int64_t k = 0; k < 16; ++k) {
          const auto& f = w->EditF(k);
          if (!f.Visible()) continue;
          const Boite b = De(f);
          EXPECT_TRUE(Dedans(b, ww, wh)) << "field " << k;
          for (const auto& autre : boites) EXPECT_FALSE(Chevauche(b, autre)) << "field " << k;
          boites.push_back(b);
          // The widest value of the level, and this field's own text.
          for (const std::string& t : {std::string("20,0000_"), std::string("479/24"), f.Text()})
            EXPECT_LE(Largeur(t, f.TextSize(), true), b.w - 4) << t;
          EXPECT_GE(b.h, f.TextSize() * 1.2);
        }
        if (const char* d = Dossier(); d && seed == 1)
          p.screenshot(*w,
                       std::string(d) + "/moy-" + taille + "-" + niveau + "-" + Ecran() + ".png");
      }
}

TEST(EcranDeco, TheFieldsStayInViewAndTheWidestResultFitsItsCell) {
  // Five times 10 in one line: the widest result a board can show.
  const struct {
    const char* jeu;
    const char* niveau;
    const char* plusLarge;
  } jeux[] = {{"Décodage de produits", "Inconnues de 0 à 10", "100000"},
              {"Décodage de sommes", "Système quelconque", "-50"}};
  // A real desktop takes this much of the screen's height for its title, menu and task bars.
  constexpr double kBordsEcran = 100;
  for (const auto& j : jeux) {
    SCOPED_TRACE(j.jeu);
    player::Player p(1);
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", j.jeu}));
    ASSERT_TRUE(p.pick({"Niveau", j.niveau}));
    ASSERT_TRUE(p.pick({"Taille", "5x5"}));
    auto jeu = std::dynamic_pointer_cast<Torvex::JeuDeco>(App().currentjeu);
    ASSERT_TRUE(jeu);
    auto w = p.game();
    const double ww = static_cast<double>(w->Width());
    const double wh = static_cast<double>(App().freeHeight()) - kBordsEcran;
    for (std::int64_t k = 0; k < 4; ++k) {
      const Boite b = De(w->EditF(k));
      EXPECT_TRUE(Dedans(b, ww, wh)) << "field " << k << " bottom " << b.y + b.h;
    }
    for (const auto& label : {jeu->resultatsColonnes->snl(0), jeu->resultatsLignes->snl(0)})
      EXPECT_LE(Largeur(j.plusLarge, label->TextSize, true), jeu->cot - 2);
  }
}

TEST(EcranGril, TheGridTheFieldsAndTheButtonsAreInViewApartAndFitTheirTexts) {
  for (const char* niveau : {"Grille de largeur 20", "Grille de largeur aléatoire"})
    for (std::uint64_t seed : {1u, 2u}) {
      SCOPED_TRACE(testing::Message() << niveau << " seed " << seed);
      player::Player p(seed);
      ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
      ASSERT_TRUE(p.pick({"Niveau", niveau}));
      ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      auto jeu = std::dynamic_pointer_cast<Torvex::JeuGril>(App().currentjeu);
      ASSERT_TRUE(jeu);
      auto w = p.game();
      const double ww = static_cast<double>(w->Width()), wh = static_cast<double>(w->Height());
      const auto& g = *jeu->grille;
      const Boite grille{g.bp0.x, g.bp0.y, 10 * g.cot, 10 * g.cot};
      EXPECT_TRUE(Dedans(grille, ww, wh));
      std::vector<Boite> boites{grille};
      for (auto* c : std::vector<const platform::Control*>{&w->EditF(0), &w->EditF(1),
                                                           &w->PushButton1(), &w->PushButton2()}) {
        EXPECT_TRUE(c->Visible());
        const Boite b = De(*c);
        EXPECT_TRUE(Dedans(b, ww, wh));
        for (const auto& autre : boites) EXPECT_FALSE(Chevauche(b, autre));
        boites.push_back(b);
      }
      for (auto* b : {&w->PushButton1(), &w->PushButton2()})
        EXPECT_LE(Largeur(b->Caption(), b->TextSize(), false) + 8, static_cast<double>(b->Width()))
            << b->Caption();
      EXPECT_LE(Largeur("99", w->EditF(0).TextSize(), true) + 4,
                static_cast<double>(w->EditF(0).Width()));

      p.pushButton(1);
      // The largest number of the window fits its cell.
      EXPECT_LE(Largeur(g.sn(9, 9)->Text, g.sn(9, 9)->TextSize, true), g.cot - 2);
      EXPECT_LE(Largeur("999", g.sn(9, 9)->TextSize, true), g.cot - 2);

      if (const char* d = Dossier(); d && seed == 1) {
        const std::string base = std::string(d) + "/gril-" + std::to_string(jeu->Niveau) + "-";
        p.click(5, 5);
        p.pick({"Jeu", "Recommencer"});
        p.screenshot(*w, base + "cache-" + Ecran() + ".png");
        p.pushButton(1);
        p.screenshot(*w, base + "nombres-" + Ecran() + ".png");
        p.pushButton(2);
        p.type(0, "5");
        p.screenshot(*w, base + "recolorie-" + Ecran() + ".png");
        p.pick({"Règles du Jeu", "Afficher"});
        if (auto hw = App().hw1) p.screenshot(*hw, std::string(d) + "/figures-" + Ecran() + ".png");
      }
    }
}

}  // namespace

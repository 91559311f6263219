#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/grid/jeu_mur.h"
#include "games/grid/jeu_mur_puzzle.h"
#include "platform/text.h"
#include "support/player.h"

namespace {

using Torvex::JeuMur;
using namespace Torvex::Mur;

/// A wall as rows of bricks from the bottom up; 0 marks a brick with no number yet.
using Rangs = std::vector<std::vector<std::int64_t>>;

std::int64_t Op(bool produits, std::int64_t x, std::int64_t y) {
  return produits ? x * y : x + y;
}

/// Fills in, one operation at a time, every brick that follows from the known ones; false when
/// some brick stays unknown. Written apart from the game's own deduction.
bool Completer(Rangs& m, bool produits) {
  for (bool encore = true; encore;) {
    encore = false;
    for (std::size_t r = 1; r < m.size(); ++r)
      for (std::size_t p = 0; p < m[r].size(); ++p) {
        auto &h = m[r][p], &g = m[r - 1][p], &d = m[r - 1][p + 1];
        const int connus = (h != 0) + (g != 0) + (d != 0);
        if (connus != 2) continue;
        if (h == 0)
          h = Op(produits, g, d);
        else if (g == 0)
          g = produits ? h / d : h - d;
        else
          d = produits ? h / g : h - g;
        encore = true;
      }
  }
  for (const auto& rang : m)
    if (std::ranges::count(rang, 0) > 0) return false;
  return true;
}

/// The number of bottom rows from a to b whose walls agree with every given brick; the bottom
/// bricks given are kept, the others run over a to b.
int CompterMurs(const Rangs& donnes, bool produits, std::int64_t a, std::int64_t b) {
  const std::size_t t = donnes.size();
  std::vector<std::size_t> libres;
  std::array<std::int64_t, 5> bas{};
  for (std::size_t p = 0; p < t; ++p) {
    bas[p] = donnes[0][p] != 0 ? donnes[0][p] : a;
    if (donnes[0][p] == 0) libres.push_back(p);
  }
  int trouves = 0;
  for (;;) {
    std::array<std::int64_t, 5> rang = bas;
    bool ok = true;
    for (std::size_t r = 1; r < t && ok; ++r)
      for (std::size_t p = 0; p + r < t && ok; ++p) {
        rang[p] = Op(produits, rang[p], rang[p + 1]);
        ok = donnes[r][p] == 0 || donnes[r][p] == rang[p];
      }
    trouves += ok;
    std::size_t k = 0;
    while (k < libres.size() && bas[libres[k]] == b) bas[libres[k++]] = a;
    if (k == libres.size()) return trouves;
    ++bas[libres[k]];
  }
}

TEST(MurPuzzle, TheGivenBricksLeadToOneWallOneOperationAtATime) {
  platform::Random r(3);
  for (const bool produits : {true, false})
    for (std::int64_t t = 3; t <= (produits ? 4 : 5); ++t)
      for (int essai = 0; essai < 40; ++essai) {
        const std::int64_t b = produits ? 8 : 15;
        const Puzzle z = Tirer(r, produits ? Operation::Produit : Operation::Somme, t, 1, b);
        Rangs donnes;
        int nbDonnees = 0;
        for (std::int64_t rang = 0; rang < t; ++rang) {
          donnes.emplace_back();
          for (std::int64_t p = 0; p < t - rang; ++p) {
            const std::int64_t k = Brique(t, rang, p);
            const bool d = z.donnee[static_cast<std::size_t>(k)];
            donnes.back().push_back(d ? z.valeurs(k) : 0);
            nbDonnees += d;
          }
        }
        for (std::int64_t p = 0; p < t; ++p) {
          EXPECT_GE(z.valeurs(p), 1);
          EXPECT_LE(z.valeurs(p), b);
        }
        EXPECT_EQ(nbDonnees, t);
        EXPECT_LE(std::ranges::count_if(donnes[0], [](std::int64_t x) { return x != 0; }), t / 2);
        EXPECT_EQ(CompterMurs(donnes, produits, 1, b), 1) << produits << " t=" << t;
        Rangs m = donnes;
        ASSERT_TRUE(Completer(m, produits));
        for (std::int64_t rang = 0; rang < t; ++rang)
          for (std::int64_t p = 0; p < t - rang; ++p)
            EXPECT_EQ(m[static_cast<std::size_t>(rang)][static_cast<std::size_t>(p)],
                      z.valeurs(Brique(t, rang, p)));
      }
}

TEST(MurPuzzle, JudgesAWallByItsOperation) {
  EXPECT_TRUE(Coherent(Operation::Somme, 3, platform::Ints{1, 2, 3, 3, 5, 8}));
  EXPECT_FALSE(Coherent(Operation::Somme, 3, platform::Ints{1, 2, 3, 3, 5, 9}));
  EXPECT_TRUE(Coherent(Operation::Produit, 3, platform::Ints{1, 2, 3, 2, 6, 12}));
  // Typed numbers so large that their product leaves 64 bits are simply wrong.
  const std::int64_t g = 4'000'000'000;
  EXPECT_FALSE(Coherent(Operation::Produit, 2, platform::Ints{g, g, 0}));
}

// The game, played through the menus and the keyboard ------------------------------------------

std::shared_ptr<JeuMur> Jeu() {
  return std::dynamic_pointer_cast<JeuMur>(App().currentjeu);
}

/// The wall as the fields show it: rows by height on the screen, bricks by their left edge.
struct Vu {
  Rangs valeurs;
  std::vector<std::vector<std::int64_t>> champs;
};

Vu Lire(player::Player& p) {
  std::map<std::int64_t, std::vector<std::pair<std::int64_t, std::int64_t>>, std::greater<>> rangs;
  for (std::int64_t k = 0; k < 16; ++k) {
    const auto& f = p.game()->EditF(k);
    if (f.Visible()) rangs[f.Top()].push_back({f.Left(), k});
  }
  Vu vu;
  for (auto& [top, briques] : rangs) {
    std::ranges::sort(briques);
    vu.valeurs.emplace_back();
    vu.champs.emplace_back();
    for (const auto& [left, k] : briques) {
      const auto& f = p.game()->EditF(k);
      vu.valeurs.back().push_back(f.ReadOnly() ? platform::ReadWholeNumber(f.Text()).value_or(0)
                                               : 0);
      vu.champs.back().push_back(k);
    }
  }
  return vu;
}

TEST(JeuMur, IsWonByTypingTheBricksThatFollowFromTheGivenOnes) {
  const struct {
    const char* jeu;
    const char* taille;
    bool produits;
  } parties[] = {{"Murs additifs", "3", false},
                 {"Murs additifs", "5", false},
                 {"Murs multiplicatifs", "4", true}};
  for (const auto& c : parties) {
    player::Player p(21);
    p.pick({"Torvex Arithmétiques", c.jeu});
    p.pick({"Taille", c.taille});
    ASSERT_TRUE(Jeu()) << c.jeu;
    Vu vu = Lire(p);
    const std::size_t t = vu.valeurs.size();
    EXPECT_EQ(t, static_cast<std::size_t>(Jeu()->taille));
    Rangs m = vu.valeurs;
    ASSERT_TRUE(Completer(m, c.produits)) << c.jeu << " " << c.taille;
    for (std::size_t r = 0; r < t; ++r)
      for (std::size_t q = 0; q < m[r].size(); ++q)
        if (vu.valeurs[r][q] == 0) {
          p.type(vu.champs[r][q], platform::Str(m[r][q]));
          p.pressReturn(vu.champs[r][q]);
        }
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct") << c.jeu << " " << c.taille;

    // One brick off by one, left empty, or right but not a whole number, loses; the right
    // number with a leading "+" or blanks around it is read.
    const std::int64_t k = vu.champs[t - 1][0];
    const std::string juste = platform::Str(m[t - 1][0]);
    if (vu.valeurs[t - 1][0] == 0) {
      for (const std::string& faux : {platform::Str(m[t - 1][0] + 1), std::string(), juste + ",0",
                                      juste + "a", juste + ".", "1e" + juste}) {
        p.clearField(k);
        p.type(k, faux);
        ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
        EXPECT_EQ(p.dialogTexts(), "Désolé, la solution n'est pas correcte") << '"' << faux << '"';
      }
      p.clearField(k);
      p.type(k, " +" + juste + " ");
      ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
      EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct");
    }
  }
}

TEST(JeuMur, ARepaintNeverChangesWhatThePlayerTyped) {
  player::Player p(2);
  p.pick({"Torvex Arithmétiques", "Murs additifs"});
  p.pick({"Taille", "4"});
  auto j = Jeu();
  ASSERT_TRUE(j);
  std::vector<std::int64_t> libres;
  for (std::int64_t k = 0; k < j->nbriques; ++k)
    if (!p.game()->EditF(k).ReadOnly()) libres.push_back(k);
  ASSERT_GE(libres.size(), 3U);
  p.type(libres[0], "200");  // above b: never stored whole, still shown
  p.pressReturn(libres[0]);
  p.type(libres[1], "1");  // being typed
  p.type(libres[2], "12");
  p.pressReturn(libres[2]);
  p.game()->Refresh(true);
  p.settle();
  EXPECT_EQ(p.game()->EditF(libres[0]).Text(), "200");
  EXPECT_EQ(p.game()->EditF(libres[1]).Text(), "1");
  EXPECT_EQ(p.game()->EditF(libres[2]).Text(), "12");
  EXPECT_EQ(j->data(libres[2]), 12);
  // Recommencer clears the entries and keeps the given bricks.
  std::vector<std::string> donnees;
  for (std::int64_t k = 0; k < j->nbriques; ++k) donnees.push_back(p.game()->EditF(k).Text());
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  for (std::int64_t k = 0; k < j->nbriques; ++k)
    EXPECT_EQ(p.game()->EditF(k).Text(),
              p.game()->EditF(k).ReadOnly() ? donnees[static_cast<std::size_t>(k)] : "");
}

TEST(JeuMur, ALeftoverSizeFiveIsPlayedAsFourInTheTwoSizeMenuAndKept) {
  player::Player p(9);
  p.pick({"Torvex Arithmétiques", "Murs additifs"});
  p.pick({"Taille", "5"});
  p.closeBox(*p.game());
  p.pick({"Torvex Arithmétiques", "Murs multiplicatifs"});
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto j = Jeu();
  ASSERT_TRUE(j);
  EXPECT_EQ(j->taille, 4);
  EXPECT_EQ(App().Taille, 5);  // for the next game with a third size
  // A new puzzle shows exactly its ten bricks, and none of the last wall's text.
  for (std::int64_t k = 0; k < 16; ++k) EXPECT_EQ(p.game()->EditF(k).Visible(), k < 10) << k;
  for (std::int64_t k = 10; k < 16; ++k) EXPECT_EQ(p.game()->EditF(k).Text(), "") << k;
  int donnees = 0;
  for (std::int64_t k = 0; k < 10; ++k) donnees += p.game()->EditF(k).ReadOnly();
  EXPECT_EQ(donnees, 4);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/grid/jeu_deco.h"
#include "games/grid/jeu_deco_puzzle.h"
#include "platform/text.h"
#include "shapes/vide.h"
#include "support/player.h"

namespace {

using Torvex::JeuDeco;
using namespace Torvex::Deco;

/// A puzzle as the player reads it: the letters, the results beside and below the grid.
struct Vu {
  std::vector<std::vector<int>> lettres;
  std::vector<std::int64_t> lig, col;
};

/// Every way of giving A to D different values from a to b that matches what is shown; written
/// apart from the game's own count.
std::vector<std::array<std::int64_t, 4>> Resoudre(const Vu& vu, bool produits, std::int64_t a,
                                                  std::int64_t b) {
  const std::size_t n = vu.lettres.size();
  std::vector<std::array<std::int64_t, 4>> sols;
  std::array<std::int64_t, 4> v{};
  const auto ligne = [&](std::size_t k) {
    std::int64_t r = produits ? 1 : 0;
    for (std::size_t m = 0; m < n; ++m) {
      const int l = k < n ? vu.lettres[k][m] : vu.lettres[m][k - n];
      r = produits ? r * v[static_cast<std::size_t>(l)] : r + v[static_cast<std::size_t>(l)];
    }
    return r;
  };
  const std::int64_t span = b - a + 1;
  for (std::int64_t code = 0; code < span * span * span * span; ++code) {
    std::int64_t c = code;
    for (auto& x : v) {
      x = a + c % span;
      c /= span;
    }
    if (v[0] == v[1] || v[0] == v[2] || v[0] == v[3] || v[1] == v[2] || v[1] == v[3] ||
        v[2] == v[3])
      continue;
    bool ok = true;
    for (std::size_t k = 0; k < n && ok; ++k)
      ok = ligne(k) == vu.lig[k] && ligne(n + k) == vu.col[k];
    if (ok) sols.push_back(v);
  }
  return sols;
}

Vu VuDe(const Puzzle& z) {
  Vu vu;
  for (std::int64_t i = 0; i < z.n; ++i) {
    vu.lettres.emplace_back();
    for (std::int64_t j = 0; j < z.n; ++j)
      vu.lettres.back().push_back(static_cast<int>(z.lettres(i, j)));
    vu.lig.push_back(z.lig(i));
    vu.col.push_back(z.col(i));
  }
  return vu;
}

/// The lines (rows, then columns) as sets of letters with their counts.
std::vector<std::array<int, 4>> Comptes(const Vu& vu) {
  const std::size_t n = vu.lettres.size();
  std::vector<std::array<int, 4>> c(2 * n, std::array<int, 4>{});
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      ++c[i][static_cast<std::size_t>(vu.lettres[i][j])];
      ++c[n + j][static_cast<std::size_t>(vu.lettres[i][j])];
    }
  return c;
}

int Distinctes(const std::array<int, 4>& c) {
  return static_cast<int>(std::count_if(c.begin(), c.end(), [](int x) { return x > 0; }));
}

bool UneLettreSeule(const Vu& vu) {
  for (const auto& c : Comptes(vu))
    if (Distinctes(c) == 1) return true;
  return false;
}

/// Two lines on the same two letters whose counts are not proportional.
bool PaireDeterminee(const Vu& vu) {
  const auto c = Comptes(vu);
  for (std::size_t p = 0; p < c.size(); ++p)
    for (std::size_t q = 0; q < c.size(); ++q) {
      if (p == q || Distinctes(c[p]) != 2 || Distinctes(c[q]) != 2) continue;
      std::vector<std::size_t> l;
      for (std::size_t k = 0; k < 4; ++k)
        if (c[p][k] > 0) l.push_back(k);
      if (c[q][l[0]] == 0 || c[q][l[1]] == 0) continue;
      if (c[p][l[0]] * c[q][l[1]] != c[p][l[1]] * c[q][l[0]]) return true;
    }
  return false;
}

TEST(DecoPuzzle, EveryDrawHasExactlyOneSolutionThatFollowsFromWhatIsShown) {
  platform::Random r(7);
  for (const bool produits : {true, false})
    for (std::int64_t n = 3; n <= 5; ++n)
      for (std::int64_t niveau = 3; niveau <= 5; ++niveau)
        for (int essai = 0; essai < 25; ++essai) {
          const Operation op = produits ? Operation::Produit : Operation::Somme;
          const Puzzle z = Tirer(r, op, n, niveau);
          const std::int64_t a = produits ? 5 - niveau : -10;  // 2, 1, 0 to 10; -10 to 10
          const Vu vu = VuDe(z);
          const auto sols = Resoudre(vu, produits, a, 10);
          ASSERT_EQ(sols.size(), 1U) << produits << " n=" << n << " niveau=" << niveau;
          EXPECT_EQ(sols[0], z.valeurs);
          for (int l = 0; l < 4; ++l) {
            bool vue = false;
            for (const auto& rang : vu.lettres) vue = vue || std::ranges::count(rang, l) > 0;
            EXPECT_TRUE(vue) << "letter " << l << " unused";
          }
          if (!produits) {
            EXPECT_EQ(UneLettreSeule(vu), niveau == 3);
            if (niveau >= 4) {
              EXPECT_EQ(PaireDeterminee(vu), niveau == 4);
            }
          }
        }
}

TEST(DecoPuzzle, AReminderNamesTheFaultOfAWholeNumberThatMoreDigitsCannotMend) {
  constexpr std::int64_t V = Shapes::kVide;
  const struct {
    std::string texte;
    Valeurs autres;
    Bornes bornes;
    Rappel attendu;
  } cas[] = {
      {"", {V, V, V}, {2, 10}, Rappel::Aucun},
      {"10", {V, V, V}, {2, 10}, Rappel::Aucun},
      {" 5 ", {V, V, V}, {2, 10}, Rappel::Aucun},
      {"07", {V, V, V}, {2, 10}, Rappel::Aucun},
      {"+3", {V, V, V}, {-10, 10}, Rappel::Aucun},
      {"-1", {V, V, V}, {-10, 10}, Rappel::Aucun},
      {"1", {V, V, V}, {2, 10}, Rappel::Attente},  // the 1 of 10
      {"0", {V, V, V}, {2, 10}, Rappel::Attente},  // the 0 of 07
      {"00", {7, 8, 9}, {2, 10}, Rappel::Attente},
      {"1", {1, V, V}, {1, 10}, Rappel::Attente},      // may still become 10
      {"-1", {-1, V, V}, {-10, 10}, Rappel::Attente},  // the -1 of -10
      {"-0", {0, V, V}, {-10, 10}, Rappel::Attente},   // the -0 of -07
      {"1", {10, V, V}, {2, 10}, Rappel::Bornes},      // 1 is out of range; 10 is held
      {"0", {V, V, V}, {1, 10}, Rappel::Attente},
      {"-0", {V, V, V}, {2, 10}, Rappel::Bornes},
      {"-3", {V, V, V}, {0, 10}, Rappel::Bornes},
      {"11", {V, V, V}, {0, 10}, Rappel::Bornes},
      {"-11", {V, V, V}, {-10, 10}, Rappel::Bornes},
      {"99999999999999999", {V, V, V}, {2, 10}, Rappel::Bornes},
      {"10", {V, 10, V}, {1, 10}, Rappel::Differentes},
      {"-10", {-10, V, V}, {-10, 10}, Rappel::Differentes},
      {"1", {1, 10, V}, {1, 10}, Rappel::Differentes},
      {"+", {V, V, V}, {-10, 10}, Rappel::PasUnNombre},
      {"-", {V, V, V}, {0, 10}, Rappel::PasUnNombre},
      {"8.", {V, V, V}, {2, 10}, Rappel::PasUnNombre},
      {"7x", {V, V, V}, {0, 10}, Rappel::PasUnNombre},
      {"2.5", {V, V, V}, {0, 10}, Rappel::PasUnNombre},
      {"1e1", {V, V, V}, {0, 10}, Rappel::PasUnNombre},
      {"abc", {V, V, V}, {0, 10}, Rappel::PasUnNombre},
      {"99999999999999999999", {V, V, V}, {2, 10}, Rappel::PasUnNombre},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Examiner(c.texte, c.autres, c.bornes), c.attendu) << '"' << c.texte << '"';
}

// The game, played through the menus and the keyboard ------------------------------------------

std::shared_ptr<JeuDeco> Jeu() {
  return std::dynamic_pointer_cast<JeuDeco>(App().currentjeu);
}

Vu Lire(const JeuDeco& j) {
  Vu vu;
  const std::int64_t n = j.grilleLettres->h + 1;
  for (std::int64_t i = 0; i < n; ++i) {
    vu.lettres.emplace_back();
    for (std::int64_t k = 0; k < n; ++k)
      vu.lettres.back().push_back(j.grilleLettres->sn(i, k)->Text.at(0) - 'A');
    vu.lig.push_back(
        platform::ReadWholeNumber(j.resultatsLignes->snl(i)->Text).value_or(Shapes::kVide));
    vu.col.push_back(
        platform::ReadWholeNumber(j.resultatsColonnes->snl(i)->Text).value_or(Shapes::kVide));
  }
  return vu;
}

std::string Reponse(const JeuDeco& j, std::int64_t i, std::int64_t k) {
  return j.grilleReponses->sn(i, k)->Text;
}

struct Partie {
  const char* jeu;
  const char* taille;
  const char* niveau;
  bool produits;
  std::int64_t a;
};

std::array<std::int64_t, 4> Ouvrir(player::Player& p, const Partie& c) {
  p.pick({"Torvex Arithmétiques", c.jeu});
  p.pick({"Niveau", c.niveau});
  p.pick({"Taille", c.taille});
  auto j = Jeu();
  if (!j) return {};
  const auto sols = Resoudre(Lire(*j), c.produits, c.a, 10);
  EXPECT_EQ(sols.size(), 1U);
  return sols.empty() ? std::array<std::int64_t, 4>{} : sols[0];
}

TEST(JeuDeco, IsWonByTypingTheValuesWorkedOutFromTheBoard) {
  const Partie parties[] = {
      {"Décodage de produits", "3x3", "Inconnues de 2 à 10", true, 2},
      {"Décodage de produits", "5x5", "Inconnues de 0 à 10", true, 0},
      {"Décodage de sommes", "4x4", "Sous-système 2 éq. 2 inc.", false, -10},
      {"Décodage de sommes", "5x5", "Système quelconque", false, -10},
  };
  for (const auto& c : parties) {
    player::Player p(11);
    const auto v = Ouvrir(p, c);
    auto j = Jeu();
    ASSERT_TRUE(j) << c.jeu;
    for (std::int64_t k = 0; k < 4; ++k) p.type(k, platform::Str(v[static_cast<std::size_t>(k)]));
    EXPECT_EQ(p.dialogTexts(), "") << "no reminder for allowed values";
    // The answer grid shows each letter's value.
    for (std::int64_t i = 0; i <= j->grilleLettres->h; ++i)
      for (std::int64_t k = 0; k <= j->grilleLettres->h; ++k)
        EXPECT_EQ(
            Reponse(*j, i, k),
            platform::Str(v[static_cast<std::size_t>(j->grilleLettres->sn(i, k)->Text[0] - 'A')]));
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct") << c.jeu << " " << c.taille;
  }
}

// A value typed with a leading "+" (a "-" for the negative sums) and blanks around it is read
// as it is typed, reminds nothing, and wins.
TEST(JeuDeco, AValueWithALeadingPlusAndBlanksIsReadAndWins) {
  const Partie parties[] = {
      {"Décodage de produits", "3x3", "Inconnues de 2 à 10", true, 2},
      {"Décodage de sommes", "3x3", "Sous-système 1 éq. 1 inc.", false, -10},
  };
  for (const auto& c : parties) {
    player::Player p(11);
    const auto v = Ouvrir(p, c);
    auto j = Jeu();
    ASSERT_TRUE(j) << c.jeu;
    for (std::int64_t k = 0; k < 4; ++k) {
      const std::int64_t x = v[static_cast<std::size_t>(k)];
      p.type(k, x < 0 ? " " + platform::Str(x) + " " : " +" + platform::Str(x) + " ");
      EXPECT_EQ(j->affiche[static_cast<std::size_t>(k)], x) << c.jeu;
    }
    EXPECT_EQ(p.dialogTexts(), "") << c.jeu;
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Félicitations, tout est correct") << c.jeu;
  }
}

TEST(JeuDeco, IsLostByAWrongAnEmptyOrAnUnreadableValue) {
  // Products from 0 to 10: an empty letter beside a 0 must not pass for a right line.
  const Partie c{"Décodage de produits", "3x3", "Inconnues de 0 à 10", true, 0};
  const struct {
    const char* quoi;
    int champ;
    std::string texte;  // "" leaves it empty; "swap" exchanges two values
  } essais[] = {{"swapped", 0, "swap"}, {"empty", 1, ""}, {"unreadable", 2, "x"}};
  for (const auto& e : essais) {
    player::Player p(5);
    auto v = Ouvrir(p, c);
    if (e.texte == "swap") std::swap(v[0], v[1]);
    for (std::int64_t k = 0; k < 4; ++k) {
      std::string t = platform::Str(v[static_cast<std::size_t>(k)]);
      if (k == e.champ && e.texte != "swap") t = e.texte == "" ? "" : t + e.texte;
      p.type(k, t);
    }
    p.takeDialogs();
    ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
    EXPECT_EQ(p.dialogTexts(), "Désolé, la solution n'est pas correcte") << e.quoi;
  }
  // Numbers far beyond the bounds: their products leave 64 bits, and still only lose.
  {
    player::Player q(5);
    Ouvrir(q, c);
    for (std::int64_t k = 0; k < 4; ++k) q.type(k, "99999999999" + platform::Str(k));
    q.takeDialogs();
    ASSERT_TRUE(q.pick({"Jeu", "Valider"}));
    EXPECT_EQ(q.dialogTexts(), "Désolé, la solution n'est pas correcte");
  }
  // Every letter empty: lines with the 0 would read 0 if an empty letter counted as a number.
  player::Player p(5);
  Ouvrir(p, c);
  ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
  EXPECT_EQ(p.dialogTexts(), "Désolé, la solution n'est pas correcte");
}

TEST(JeuDeco, RemindsTheRulesOnlyWhenTheTextCanNoLongerBecomeAnAllowedValue) {
  player::Player p(3);
  const auto v = Ouvrir(p, {"Décodage de produits", "3x3", "Inconnues de 2 à 10", true, 2});
  ASSERT_TRUE(Jeu());
  p.type(0, "1");
  EXPECT_EQ(p.dialogTexts(), "");
  p.clearField(0);
  EXPECT_EQ(p.dialogTexts(), "") << "an emptied field reminds nothing";
  p.type(0, "11");
  EXPECT_EQ(p.dialogTexts(), "Pour rappel : les inconnues doivent être comprises entre 2 et  10");
  p.clearField(0);
  p.type(0, platform::Str(v[0]));
  p.type(1, platform::Str(v[0]));
  EXPECT_EQ(p.dialogTexts(), "Les inconnues doivent être deux à deux différentes");
  // Recommencer clears the entries and the answer grid, and keeps the puzzle.
  const Vu avant = Lire(*Jeu());
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_EQ(p.dialogTexts(), "");
  for (std::int64_t k = 0; k < 4; ++k) EXPECT_EQ(p.game()->EditF(k).Text(), "");
  EXPECT_EQ(Reponse(*Jeu(), 0, 0), "");
  EXPECT_EQ(Lire(*Jeu()).lettres, avant.lettres);
  EXPECT_EQ(Lire(*Jeu()).lig, avant.lig);
}

TEST(JeuDeco, EachFaultRemindsOnceAndATextThatIsNoWholeNumberNever) {
  const std::string bornes = "Pour rappel : les inconnues doivent être comprises entre 2 et  10";
  const std::string differentes = "Les inconnues doivent être deux à deux différentes";
  player::Player p(3);
  Ouvrir(p, {"Décodage de produits", "3x3", "Inconnues de 2 à 10", true, 2});
  auto j = Jeu();
  ASSERT_TRUE(j);
  // Each text is typed one key at a time into an emptied field A; B holds what is given.
  const struct {
    const char* b;
    const char* a;
    std::string rappels;  // every box the keys of A give, joined by "|"
    std::int64_t montre;  // A's value in the answer grid
  } cas[] = {
      {"", "8.", "", Shapes::kVide},
      {"", "07", "", 7},
      {"", "abc", "", Shapes::kVide},
      {"", "-5", bornes, Shapes::kVide},  // "-" is no number yet; "-5" is one, out of range
      {"", "1111", bornes, Shapes::kVide},
      {"", "11a11", bornes, Shapes::kVide},
      {"10", "1", bornes, Shapes::kVide},  // 1 is out of range whoever holds 10
      {"10", "10", bornes + "|" + differentes, Shapes::kVide},
      {"10", "1000", bornes + "|" + differentes + "|" + bornes, Shapes::kVide},
      {"5", "5", differentes, Shapes::kVide},
      {"5", "6", "", 6},
  };
  for (const auto& c : cas) {
    p.clearField(0);
    p.clearField(1);
    p.type(1, c.b);
    EXPECT_EQ(p.dialogTexts(), "") << c.b;
    p.type(0, c.a);
    EXPECT_EQ(p.dialogTexts(), c.rappels) << c.a << " with B = " << c.b;
    EXPECT_EQ(j->affiche[0], c.montre) << c.a << " with B = " << c.b;
  }
  // An emptied field, or an allowed value, lets the same fault remind again.
  p.clearField(1);
  p.clearField(0);
  p.type(0, "11");
  p.clearField(0);
  p.type(0, "11");
  EXPECT_EQ(p.dialogTexts(), bornes + "|" + bornes);
  // A text that is no whole number, or one that more digits could still mend, does not end the
  // fault: the same reminder does not come back after it.
  for (const char* texte : {"11a", "11", "1", "11"}) p.paste(0, texte);
  EXPECT_EQ(p.dialogTexts(), "");
  // Blanks alone are an emptied field.
  for (const char* texte : {" ", "11"}) p.paste(0, texte);
  EXPECT_EQ(p.dialogTexts(), bornes);
}

TEST(JeuDeco, TheAnswerGridShowsALetterOnceItNoLongerClashes) {
  player::Player p(3);
  const auto v = Ouvrir(p, {"Décodage de produits", "3x3", "Inconnues de 2 à 10", true, 2});
  auto j = Jeu();
  ASSERT_TRUE(j);
  const auto cellule = [&](std::int64_t lettre) {
    for (std::int64_t i = 0; i <= j->grilleLettres->h; ++i)
      for (std::int64_t k = 0; k <= j->grilleLettres->h; ++k)
        if (j->grilleLettres->sn(i, k)->Text == std::string(1, static_cast<char>('A' + lettre)))
          return Reponse(*j, i, k);
    return std::string("(letter unused)");
  };
  p.type(0, platform::Str(v[1]));
  p.type(1, platform::Str(v[1]));
  EXPECT_EQ(p.dialogTexts(), "Les inconnues doivent être deux à deux différentes");
  EXPECT_EQ(cellule(1), "");
  p.clearField(0);
  p.type(0, platform::Str(v[0]));
  EXPECT_EQ(p.dialogTexts(), "");
  EXPECT_EQ(cellule(0), platform::Str(v[0]));
  EXPECT_EQ(cellule(1), platform::Str(v[1])) << "B's field shows a value no other letter holds";
}

TEST(JeuDeco, SumsIgnoreALoneMinusAndWaitForMinusTen) {
  player::Player p(4);
  Ouvrir(p, {"Décodage de sommes", "3x3", "Sous-système 1 éq. 1 inc.", false, -10});
  auto j = Jeu();
  ASSERT_TRUE(j);
  p.type(2, "-10");
  p.type(3, "-1");
  EXPECT_EQ(p.dialogTexts(), "");
  p.type(1, "11");
  EXPECT_EQ(p.dialogTexts(), "Pour rappel : les inconnues doivent être comprises entre -10 et  10");
  EXPECT_EQ(j->rep(3), -1);
  EXPECT_EQ(j->rep(1), 11);
  // A sign typed first is no number yet, and "+3" is 3.
  p.clearField(0);
  p.type(0, "+3");
  p.clearField(1);
  p.type(1, "-");
  EXPECT_EQ(p.dialogTexts(), "");
  EXPECT_EQ(j->affiche[0], 3);
}

TEST(JeuDeco, ANewPuzzleShowsOnlyItsFourFieldsAndNoneOfTheLastText) {
  player::Player p(8);
  p.pick({"Torvex Arithmétiques", "Murs additifs"});
  p.pick({"Taille", "5"});
  p.type(3, "42");
  p.closeBox(*p.game());
  Ouvrir(p, {"Décodage de sommes", "4x4", "Système quelconque", false, -10});
  p.type(0, "3");
  p.pick({"Taille", "5x5"});
  ASSERT_TRUE(Jeu());
  EXPECT_EQ(Jeu()->taille, 5);
  for (std::int64_t k = 0; k < 16; ++k) {
    EXPECT_EQ(p.game()->EditF(k).Visible(), k < 4) << k;
    EXPECT_EQ(p.game()->EditF(k).Text(), "") << k;
  }
  EXPECT_FALSE(p.game()->EditF(0).ReadOnly());
  EXPECT_TRUE(p.checked({"Taille", "5x5"}));
  EXPECT_TRUE(p.checked({"Niveau", "Système quelconque"}));
}

TEST(JeuDeco, EachGameOpensItsOwnHelpDocument) {
  const struct {
    const char* jeu;
    const char* aide;
  } jeux[] = {{"Décodage de produits", "AideDecoP.rtf"},
              {"Décodage de sommes", "AideDecoS.rtf"},
              {"Murs additifs", "AideMurS.rtf"},
              {"Murs multiplicatifs", "AideMurP.rtf"}};
  for (const auto& j : jeux) {
    player::Player p(1);
    p.pick({"Torvex Arithmétiques", j.jeu});
    ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
    EXPECT_EQ(p.dialogTexts(), "") << j.aide << " is missing";
    ASSERT_EQ(p.opened.size(), 1U);
    EXPECT_TRUE(p.opened[0].ends_with(j.aide)) << p.opened[0];
  }
}

}  // namespace
